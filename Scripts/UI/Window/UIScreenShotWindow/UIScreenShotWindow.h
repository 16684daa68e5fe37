#pragma once
// The picture the aquarium's screenshot took: shown with a flash, stored as a PNG in the data folder (an
// earlier one is replaced) and handed to the share sheet on request. The window owns the picture.
#include <functional>
#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/Window/UIGameWindow.h"
#include "Scripts/UI/Window/UIGameWindowCreateData.h"

class UIScreenShotWindowCreateData : public UIGameWindowCreateData {
public:
    std::shared_ptr<Engine::Texture2D> texScreenShot;  // 8-bit RGB, alpha always opaque
};

class UIScreenShotWindow : public UIGameWindow {
public:
    using UIGameWindow::onClose;
    static constexpr int kShotSound = 11014;
    static constexpr const char* kShareSubject = "Tidecrest";
    static constexpr float kBlinkTime = 0.4f;

    void awake() override;
    void initialize(Corvex::UIWindowCreateData& createData) override;
    void onClose(std::function<void()> lastCallback) override;
    void onShare();
    // The gallery has no place here: the button does nothing.
    void onSaveGallery() {}

    const Engine::Texture2D* texScreenShot() const { return m_texScreenShot.get(); }

    // Writes the picture as the screenshot file; false (logged "Fail CaptureScreenShot") when it could not.
    static bool writeScreenShot(const Engine::Texture2D& texture);

    // Set by the template.
    Engine::Ref<Engine::Object> m_objBlink;
    Engine::Ref<Engine::Image> m_imgFrame;
    Engine::Ref<Engine::Image> m_imgScreenShot;

private:
    std::shared_ptr<Engine::Texture2D> m_texScreenShot;
};
