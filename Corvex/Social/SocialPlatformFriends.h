#pragma once
// Kept for platforms that describe their friend lists; it carries nothing yet.
namespace Corvex {
class SocialPlatformFriends {};
}  // namespace Corvex
