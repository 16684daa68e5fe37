#pragma once
// The outcome of a bite, as the fish decides it and the controller receives it.
enum class eFishingResult : int { None = 0, Success = 1, FailedByPower = 2, FailedByGrade = 3 };
