#pragma once
// The two channels of the game's sound.
enum class SoundType : int { Bgm = 0, SE = 1 };
