#pragma once
// The first scene of the app: screen and language settings, the log level, the notification channel and
// the analytics service; when the analytics check has answered, the sign-in layer and the logo scene.
#include "Scripts/Scenes/GameScene.h"

class StartScene : public GameScene {
public:
    void initialize() override;

private:
    static void onAnalyticsReady();
};
