#pragma once
// The tests' and benches' own cipher pair, never the build's: the one place it is written.
#include "Scripts/Constant/GameCipherKey.h"

namespace TestSupport {

inline CipherKeyPair testKeys() {
    return {"q83vEjRWeJCrze8SNFZ4kKvN7xI0VniQq83vEjRWeJA=", "ABEiM0RVZneImaq7zN3u/w=="};
}

}  // namespace TestSupport
