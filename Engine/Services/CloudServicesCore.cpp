/*
 * Marks the core as started from a posted task, so isInitialized() turns true when the dispatcher
 * runs it, not when initializeAsync returns. The flag and the texts sit behind one mutex.
 */
#include "Engine/Services/CloudServicesCore.h"

#include <mutex>
#include <stdexcept>

#include "Engine/Services/ServiceDispatcher.h"

namespace Engine {

namespace {
std::mutex s_mutex;
bool s_initialized = false;
std::string s_environment;
std::string s_failure;
}  // namespace

void CloudServicesCore::initializeAsync(const CloudServicesOptions& options, std::function<void()> completed) {
    {
        std::lock_guard lock(s_mutex);
        if (!s_failure.empty()) {
            const std::string message = s_failure;
            // Cleared before the throw, so one request fails one start; nothing is posted and the
            // next call goes through.
            s_failure.clear();
            throw std::runtime_error(message);
        }
    }
    const std::string environment = options.environmentName;
    ServiceDispatcher::post([environment, completed = std::move(completed)] {
        {
            std::lock_guard lock(s_mutex);
            s_initialized = true;
            s_environment = environment;
        }
        // Called after the lock is released, since a callback that asks isInitialized() would
        // otherwise deadlock on s_mutex.
        if (completed) completed();
    });
}

bool CloudServicesCore::isInitialized() {
    std::lock_guard lock(s_mutex);
    return s_initialized;
}

std::string CloudServicesCore::environmentName() {
    std::lock_guard lock(s_mutex);
    return s_environment;
}

void CloudServicesCore::failNextStart(std::string message) {
    std::lock_guard lock(s_mutex);
    s_failure = std::move(message);
}

void CloudServicesCore::reset() {
    std::lock_guard lock(s_mutex);
    s_initialized = false;
    s_environment.clear();
    s_failure.clear();
}

}  // namespace Engine
