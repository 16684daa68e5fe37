/*
 * Completes a step on the first tap or back key that comes after a short delay. initialize sets
 * the text and routes the block's clicks to onClick; begin starts a routine that raises
 * m_isDoneTapDelay and then polls the back key. onClick lowers that flag, plays an effect and
 * calls finish, which completes, fires the tap event and closes. A subclass can call startTapDelay
 * or finish from its own begin.
 */
#include "Scripts/Tutorial/TapTutorial.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/CanvasHelper.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Effect/UICommonEffect.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIWindowBlock.h"

void TapTutorial::awake() {
    Tutorial::awake();
    Corvex::Console::check(m_textDesc.get() != nullptr, "m_textDesc is null");
    Corvex::Console::check(m_block.get() != nullptr, "m_block is null");
}

void TapTutorial::initialize(const TutorialCreateData& createData) {
    Tutorial::initialize(createData);
    if (Engine::Text* text = m_textDesc.get()) {
        const int id = m_tutorialRow->descId;
        // An id of 0 or less empties the text, so no placeholder from the template is left
        // showing.
        TextExtension::setText(*text, id > 0 ? StringHelper::get(id) : std::string());
    }
    if (UIWindowBlock* block = m_block.get()) {
        Engine::Ref<TapTutorial> self(this);
        block->setOnClick([self] {
            if (TapTutorial* t = self.get()) t->onClick();
        });
    }
}

void TapTutorial::begin() { startTapDelay(); }

void TapTutorial::startTapDelay() { startRoutine(coTapDelay(Engine::Ref<TapTutorial>(this))); }

Engine::Routine TapTutorial::coTapDelay(Engine::Ref<TapTutorial> self) {
    co_await Engine::waitForSecondsRealtime(kTapDelay);
    if (TapTutorial* t = self.get()) t->m_isDoneTapDelay = true;
    else co_return;
    while (true) {
        co_await Engine::nextFrame();
        TapTutorial* t = self.get();
        // The flag doubles as a stop signal: once a tap has lowered it, the routine sees that on
        // its next frame and ends.
        if (!t || !t->m_isDoneTapDelay) co_return;
        if (Engine::Input::backKeyReleased() && !t->isOpenSkipWindow()) {
            t->onClick();
            co_return;
        }
    }
}

void TapTutorial::onClick() {
    if (!m_isDoneTapDelay || m_isOpenSkipWindow) return;
    m_isDoneTapDelay = false;
    GamePoolManager* pools = GamePoolManager::initialized() ? GamePoolManager::instance() : nullptr;
    // The effect is optional: without a pool manager or a pooled effect the step still finishes.
    if (auto* effect = pools ? pools->pop<UICommonEffect>(std::string(ePool::TapEffect)) : nullptr) {
        GameUIManager* windows = GameUIManager::initialized() ? GameUIManager::instance() : nullptr;
        Engine::Canvas* root = windows ? windows->getRootCanvas() : nullptr;
        effect->initialize(Corvex::CanvasHelper::mouseToScreenSpacePosition(root), {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    }
    finish();
}

void TapTutorial::finish() {
    // finish can be reached without onClick, as FocusTapTutorial does for a missing target, so it
    // lowers the flag itself.
    m_isDoneTapDelay = false;
    complete();
    // Listeners run when the step is already completed but has not yet begun to fade out.
    m_tapEvent.invoke();
    close();
}

void TapTutorial::Dispose(bool disposing) {
    if (disposing) {
        if (UIWindowBlock* block = m_block.get()) block->setOnClick(nullptr);
    }
    Tutorial::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<TapTutorial> kTemplateFields = Engine::TemplateFields<TapTutorial>("TapTutorial")
                                                                .base<Tutorial>()
                                                                .event("m_tapEvent", &TapTutorial::tapEvent)
                                                                .field("m_textDesc", &TapTutorial::m_textDesc)
                                                                .field("m_block", &TapTutorial::m_block)
                                                                .method("onClick", &TapTutorial::onClick);
}  // namespace
