#pragma once
// Open parameters of the PVP profile window; its defaults show the player's own profile.
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIPVPUserProfileWindowCreateData : public UIGameWindowCreateData {};
