#pragma once
// What a dialog panel is asked to play: one DialogFlow row.
struct DialogPlayData {
    int dialogFlowId = 0;
};
