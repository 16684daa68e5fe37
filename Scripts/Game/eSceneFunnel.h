#pragma once
// How the single-game scene was entered (carried by the single game's load record).
enum class eSceneFunnel : int { FirstOpen = 0, Aquarium = 1, Hatchery = 2, LoadMap = 3, Reload = 4, PVP = 5 };
