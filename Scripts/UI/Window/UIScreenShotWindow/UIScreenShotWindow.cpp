/*
 * Shows a picture handed over at opening, writes it to the screenshot path and shares it from
 * there. initialize keeps a shared hold on the texture, puts it on the image as a sprite and calls
 * writeScreenShot. onShare passes on the path and not the texture, so what it shares is the file
 * stored there. The hold is released in the end callback of onClose, which leaves the picture on
 * screen until the close is over.
 */
#include "Scripts/UI/Window/UIScreenShotWindow/UIScreenShotWindow.h"

#include <exception>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Services/AndroidBridge.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Constant/GameConstants.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
const Engine::TemplateFields<UIScreenShotWindow> kTemplateFields =
    Engine::TemplateFields<UIScreenShotWindow>("UIScreenShotWindow")
        .base<UIGameWindow>()
        .field("m_objBlink", &UIScreenShotWindow::m_objBlink)
        .field("m_imgFrame", &UIScreenShotWindow::m_imgFrame)
        .field("m_imgScreenShot", &UIScreenShotWindow::m_imgScreenShot)
        .method("onShare", &UIScreenShotWindow::onShare)
        .method("onSaveGallery", &UIScreenShotWindow::onSaveGallery);
}  // namespace

void UIScreenShotWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_objBlink.empty(), "UIScreenShotWindow m_objBlink is null");
    Console::check(!m_imgScreenShot.empty(), "UIScreenShotWindow m_imgScreenShot is null");
}

// Both failures are thrown as std::runtime_error and caught below, so they share one log line and
// one false with any other standard exception raised on the way.
bool UIScreenShotWindow::writeScreenShot(const Engine::Texture2D& texture) {
    try {
        const int w = texture.width();
        const int h = texture.height();
        const std::vector<Engine::Color32>& pixels = texture.pixels();
        // The loop below trusts width and height as indexes, so the pixel count must match them
        // exactly. The factors are widened to size_t first, since the product of two ints could
        // overflow.
        if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
            throw std::runtime_error("the picture has no pixels");
        // The texture's rows run bottom first, the file's top first.
        std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3u);
        size_t at = 0;
        // For a 2 by 2 picture y starts at 1, so pixels 2 and 3 fill bytes 0 to 5, then pixels 0
        // and 1 fill bytes 6 to 11. Alpha is dropped, three bytes a pixel.
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) {
                const Engine::Color32 c = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                rgb[at++] = c.r;
                rgb[at++] = c.g;
                rgb[at++] = c.b;
            }
        if (!Engine::PngFile::writeRgb(GameConstants::ScreenShotPath(), w, h, rgb))
            throw std::runtime_error("the file could not be written");
        return true;
    } catch (const std::exception& e) {
        Corvex::Console::error("Fail CaptureScreenShot {0}", e.what());
        return false;
    }
}

void UIScreenShotWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    auto* data = dynamic_cast<UIScreenShotWindowCreateData*>(&createData);
    // Other create data leaves the window without a picture: nothing is drawn or written, yet the
    // flash and the sound still come.
    m_texScreenShot = data ? data->texScreenShot : nullptr;
    if (m_texScreenShot) {
        if (Engine::Image* image = m_imgScreenShot.get())
            image->setSprite(Engine::Sprite::fromTexture("ScreenShot", m_texScreenShot, {0.5f, 0.5f}));
        // The result is not used: a failed write is logged inside and the picture is shown all the
        // same.
        writeScreenShot(*m_texScreenShot);
    }
    // The flash: shown at once, then it fades out by itself.
    if (Engine::Object* blink = m_objBlink.get()) {
        blink->setActive(true);
        TweenHelper::fadeCanvasGroup(blink, 1.0f, 0.0f, kBlinkTime, 0.0f, true);
    }
    GameServices::playSound({kShotSound, SoundType::SE, 0.0f, 0.0f, false, 3});
}

void UIScreenShotWindow::onShare() {
    Engine::AndroidBridge::shareFile(GameConstants::ScreenShotPath(), kShareSubject);
    GameServices::logEvent(eAnalyticsEvent::EventShareScreenShot);
}

void UIScreenShotWindow::onClose(std::function<void()> lastCallback) {
    // Hidden at once, so a flash that is still fading does not stay over the closing window.
    HudSupport::setActive(m_objBlink, false);
    Engine::Ref<UIScreenShotWindow> self(this);
    UIGameWindow::onClose([self, lastCallback = std::move(lastCallback)] {
        // The window may be gone when the close ends, so it is reached through the reference. The
        // image lets go of its sprite first, then the window of its texture.
        if (UIScreenShotWindow* w = self.get()) {
            if (Engine::Image* image = w->m_imgScreenShot.get()) image->setSprite(std::shared_ptr<Engine::Sprite>());
            w->m_texScreenShot.reset();
        }
        // Outside the window test, so the caller hears of the close either way. Calling an empty
        // std::function would throw.
        if (lastCallback) lastCallback();
    });
}
