#include "Engine/Services/RuntimePlatform.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<eRuntimePlatform> s_platform{eRuntimePlatform::LinuxPlayer};
}

eRuntimePlatform RuntimePlatform::current() { return s_platform.load(); }

void RuntimePlatform::setCurrent(eRuntimePlatform platform) { s_platform.store(platform); }

}  // namespace Engine
