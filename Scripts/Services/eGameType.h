#pragma once
// The kind of the current game; None while no game is set.
enum class eGameType : int { None = 0, Single = 1, SingleEventMap = 2, PVP = 3 };
