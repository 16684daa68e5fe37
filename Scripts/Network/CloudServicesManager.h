#pragma once
// Starts the engine maker's cloud-services core once, with the "production" environment, when the
// manager is created.
#include <functional>
#include <string>

#include "Corvex/Pattern/MonoSingleton.h"

class CloudServicesManager : public Corvex::MonoSingleton<CloudServicesManager> {
public:
    static constexpr const char* k_Environment = "production";

    void onCreated() override;

    void Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);
    void OnSuccess();
    void OnError(const std::string& message);
};
