#pragma once
// What the player model reads of the field's summon manager: the Summon table id of the summon running
// now (0 while none runs). Fishing play installs its answer; until then no summon runs.
#include <functional>

class SummonServices {
public:
    using CurSummonedId = std::function<int()>;

    static int curSummonedId();
    // An empty function goes back to "no summon".
    static void install(CurSummonedId source);
};
