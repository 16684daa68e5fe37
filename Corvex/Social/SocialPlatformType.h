#pragma once
// Kinds of social platform (SocialPlatform::ePlatform); stored as their integer values.
namespace Corvex {
enum class ePlatform : int { None = 0, Guest = 1, FaceBook = 2, Google = 3, Apple = 4, Twitter = 5, Line = 6 };
}  // namespace Corvex
