#pragma once
// The two scene steps of a loading screen: a synchronous switch (done when the new scene's controller
// starts) and an asynchronous one (done when the load is).
#include "Corvex/UI/Loading/LoadingItem.h"

class GameLoadingItemLoadScene : public Corvex::LoadingItemLoadScene {
public:
    using LoadingItemLoadScene::LoadingItemLoadScene;
    void run(const ProgressCallback& callback) override;
};

class GameLoadingItemAsyncLoadScene : public Corvex::LoadingItemLoadScene {
public:
    using LoadingItemLoadScene::LoadingItemLoadScene;
    void run(const ProgressCallback& callback) override;
};
