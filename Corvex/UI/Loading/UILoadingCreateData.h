#pragma once
// The creation record of a loading screen.
#include <functional>
#include <memory>
#include <string>

#include "Corvex/UI/Loading/LoadingContainer.h"

namespace Corvex {

class UILoadingCreateData {
public:
    virtual ~UILoadingCreateData() = default;

    // Whether the screen hides and disposes itself after its last step.
    bool allowHide = true;
    std::shared_ptr<LoadingContainer> container = std::make_shared<LoadingContainer>();
    // Run once when the screen finishes.
    std::function<void()> doneCallback;
    // Run with the screen's name when it is disposed; the manager sets it.
    std::function<void(const std::string&)> disposeCallback;
};

}  // namespace Corvex
