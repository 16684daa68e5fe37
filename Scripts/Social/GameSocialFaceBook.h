#pragma once
// The social-network platform as the game would use it; it adds nothing to the framework's and is never
// created in the game.
#include "Corvex/Social/SocialFaceBook.h"

class GameSocialFaceBook : public Corvex::SocialFaceBook {};
