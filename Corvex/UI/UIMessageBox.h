#pragma once
// A ready-made window with a title, a body and one centred OK button or OK and Cancel. Its buttons close the
// box and then run their callbacks, after the create data's close callback.
#include <functional>
#include <string>

#include "Corvex/UI/UIMessageBoxCreateData.h"
#include "Corvex/UI/UIWindow.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Corvex {

class UIMessageBox : public UIWindow {
public:
    using eType = eMessageBoxType;

    // Takes a UIMessageBoxCreateData; a plain window record opens an empty OK box.
    void initialize(UIWindowCreateData& createData) override;
    virtual void onOk();
    virtual void onCancel();
    // The label text of the OK / Cancel button (the centred OK keeps its template text).
    virtual void setOk(const std::string& str);
    virtual void setCancel(const std::string& str);
    void setStretchBg();

    eType type() const { return m_type; }

    // Set by the template.
    Engine::Ref<Engine::Object> m_bg;
    Engine::Ref<Engine::Object> m_okCenter;
    Engine::Ref<Engine::Object> m_ok;
    Engine::Ref<Engine::Object> m_cancel;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_body;

private:
    void setType(eType type);
    void setTitle(const std::string& str);
    void setBody(const std::string& str);

    std::function<void()> m_okCallback;
    std::function<void()> m_cancelCallback;
    eType m_type = eType::OkCenter;
};

}  // namespace Corvex
