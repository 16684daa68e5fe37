#pragma once
// Stand-in for the engine maker's cloud-services core: started once with an environment name; the start
// completes through the service dispatcher one frame later. Tests can make the start throw.
#include <functional>
#include <string>

namespace Engine {

struct CloudServicesOptions {
    std::string environmentName;
};

class CloudServicesCore {
public:
    // Throws std::runtime_error at once when a failure was asked for; otherwise `completed` runs later.
    static void initializeAsync(const CloudServicesOptions& options, std::function<void()> completed);
    static bool isInitialized();
    static std::string environmentName();

    static void failNextStart(std::string message);  // empty: start normally
    static void reset();
};

}  // namespace Engine
