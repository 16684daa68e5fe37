#pragma once
// The game's system message: a text with a close button (None), an Ok button (Ok), Yes and No (YesNo), or no
// button at all and a countdown in game time (Toast). The template binds the buttons; Yes and Ok close with
// the yes callback, No with the no callback, everything else (close button, outside touch, back key,
// countdown) with the close callback alone.
#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Services/MessageWindowCreateData.h"
#include "Scripts/UI/Window/UIGameWindow.h"

class UIMessageWindow : public UIGameWindow {
public:
    using eType = UIMessageWindowCreateData::eType;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void update() override;

    void onClickYes();
    void onClickNo();
    void onClickClose() { onClose(); }

    eType messageType() const { return m_messageType; }
    float closeToastDuration() const { return m_closeToastDuration; }
    bool isToastCounting() const { return m_toastCounting; }

    // Set by the template.
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Button> m_btnOk;
    Engine::Ref<Engine::Button> m_btnYes;
    Engine::Ref<Engine::Button> m_btnNo;
    Engine::Ref<Engine::Text> m_desc;

protected:
    // The message record inside the window manager's record, or none for any other record.
    static const UIMessageWindowCreateData* messageOf(const Corvex::UIWindowCreateData& createData);

private:
    void setLayout(eType type);
    void coCloseToast();

    eType m_messageType = eType::None;
    float m_closeToastDuration = 0.0f;
    std::function<void()> m_yesCallback;
    std::function<void()> m_noCallback;
    // The toast countdown: the game time it ends at, checked from the frame after it started.
    bool m_toastCounting = false;
    double m_toastEndTime = 0.0;
    long long m_toastStartFrame = 0;
};
