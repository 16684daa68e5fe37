#pragma once
// The open parameters of a message box.
#include <functional>
#include <string>

#include "Corvex/UI/UIWindowCreateData.h"

namespace Corvex {

enum class eMessageBoxType { OkCenter = 0, OkCancel = 1 };

class UIMessageBoxCreateData : public UIWindowCreateData {
public:
    std::string title;
    std::string body;
    std::function<void()> okCallback;
    std::function<void()> cancelCallback;
    eMessageBoxType type = eMessageBoxType::OkCenter;
};

}  // namespace Corvex
