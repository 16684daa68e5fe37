/*
 * Starts the cloud core as soon as the singleton is created and logs how that went. onCreated()
 * passes two callbacks to Initialize(), which lead back to OnSuccess() and OnError().
 */
#include "Scripts/Network/CloudServicesManager.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Engine/Services/CloudServicesCore.h"

void CloudServicesManager::onCreated() {
    MonoSingleton::onCreated();
    // The callbacks hold a Ref instead of a bare this and test it, so an answer that finds no
    // manager is skipped.
    Engine::Ref<CloudServicesManager> self(this);
    Initialize(
        [self] {
            if (auto* manager = self.get()) manager->OnSuccess();
        },
        [self](const std::string& message) {
            if (auto* manager = self.get()) manager->OnError(message);
        });
}

void CloudServicesManager::Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
    Engine::CloudServicesOptions options;
    options.environmentName = k_Environment;
    try {
        Engine::CloudServicesCore::initializeAsync(options, [onSuccess] {
            if (onSuccess) onSuccess();
        });
    } catch (const std::exception& e) {
        // Turns an exception thrown out of the initializeAsync call into an error callback, so it
        // does not escape onCreated().
        if (onError) onError(e.what());
    }
}

void CloudServicesManager::OnSuccess() { Corvex::Console::info("Cloud services core started"); }

void CloudServicesManager::OnError(const std::string& message) {
    Corvex::Console::error("Cloud services core failed to start: " + message);
}
