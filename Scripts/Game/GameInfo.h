#pragma once
// The game library; areas are added under Scripts/.
const char* gameName();
