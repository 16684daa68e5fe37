#include "Corvex/Corvex.h"

namespace Corvex {
const char* version() { return "0.1"; }
}
