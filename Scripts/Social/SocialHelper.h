#pragma once
// The platform sign-in step that fills the player's display name: the signed-in user's name, or a guest
// name ("G-" and UtilGen::Name()) when the sign-in fails. The callback runs at once, before the sign-in
// answers.
#include <functional>

class SocialHelper {
public:
    static void runLoginWork(std::function<void()> callback);
};
