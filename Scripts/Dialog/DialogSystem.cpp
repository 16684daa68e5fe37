/*
 * Runs a conversation as a chain of table rows with one panel alive at a time. play starts a
 * routine that clears the old panel, fades in the letter box if asked and shows the first row;
 * from then on the panel drives the chain, since its end handler calls onEndFlow to pick the next
 * row. Every way out, including a missing row or a panel that can't be made, goes through end,
 * which is where isPlaying gets cleared. Callbacks and the routine hold a Ref to the system and
 * look it up again before use.
 */
#include "Scripts/Dialog/DialogSystem.h"

#include <exception>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Dialog/DefaultDialog.h"
#include "Scripts/Dialog/InHouseAdDialog.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"

void DialogSystem::onCreated() {
    MonoSingleton::onCreated();
    Corvex::Console::check(m_dialogCanvas.get() != nullptr, "m_dialogCanvas is null");
    Corvex::Console::check(m_cgLetterBox.get() != nullptr, "m_cgLetterBox is null");
}

const DialogFlowRow* DialogSystem::flowRow(int id) {
    const DialogFlowRow* row = nullptr;
    try {
        // A lookup that throws is turned into a null row, so callers have a single failure case to
        // handle.
        row = GameTableManager::instance().getRow<DialogFlowRow>(eTable::DialogFlow, id);
    } catch (const std::exception& e) {
        Corvex::Console::error("DialogSystem: the DialogFlow table is not loaded: {0}", std::string(e.what()));
        return nullptr;
    }
    if (!row) Corvex::Console::error("DialogSystem: DialogFlow row {0} is not found", id);
    return row;
}

Dialog* DialogSystem::currentDialog() const { return m_currentDialog.get(); }

void DialogSystem::play(int dialogFlowId, bool showLetterBox) {
    // Set before the routine starts, so callers see the conversation as playing during the letter
    // box fade too.
    isPlaying = true;
    startPlayRoutine(dialogFlowId, showLetterBox);
}

void DialogSystem::startPlayRoutine(int dialogFlowId, bool showLetterBox) {
    startRoutine(coPlay(Engine::Ref<DialogSystem>(this), dialogFlowId, showLetterBox));
}

Engine::Routine DialogSystem::coPlay(Engine::Ref<DialogSystem> self, int dialogFlowId, bool showLetterBox) {
    if (DialogSystem* system = self.get()) system->destroyCurrentDialog();
    if (showLetterBox) {
        DialogSystem* system = self.get();
        Engine::CanvasGroup* box = system ? system->m_cgLetterBox.get() : nullptr;
        if (box) {
            box->object()->setActive(true);
            // Starts from fully transparent, whatever alpha an earlier fade left behind.
            box->setAlpha(0.0f);
            Engine::Tweens::kill(box);
            Engine::Tween fade = Engine::Tweens::fade(box, 1.0f, kLetterBoxShowTime).setEase(Engine::Ease::Linear);
            while (fade.isActive() && !fade.isComplete()) co_await Engine::nextFrame();
        }
        // The pause applies even when there is no letter box object to fade. With a box, the first
        // panel appears about 1.25 seconds after the fade starts.
        co_await Engine::waitForSeconds(kLetterBoxShowWait);
    }
    if (DialogSystem* system = self.get()) system->showFirst(dialogFlowId);
}

void DialogSystem::showFirst(int dialogFlowId) {
    const DialogFlowRow* row = flowRow(dialogFlowId);
    if (!row) {
        // Nothing to show: the conversation closes as if it had ended.
        end();
        return;
    }
    Dialog* dialog = instantiateDialog(row->dialogType, row->dialogPrefabName);
    if (!dialog) {
        end();
        return;
    }
    m_currentDialog = dialog;
    Engine::Ref<DialogSystem> self(this);
    // The handler has to be in place before playFlow, because it is the panel's one way to report
    // that its line is over.
    dialog->initialize([self](Dialog* d) {
        if (DialogSystem* system = self.get()) system->onEndFlow(d);
    });
    dialog->playFlow(DialogPlayData{dialogFlowId});
}

Dialog* DialogSystem::instantiateDialog(eDialogType type, const std::string& name) {
    Engine::Canvas* canvas = m_dialogCanvas.get();
    Engine::Object* parent = canvas ? canvas->object() : nullptr;
    const std::string path = dialogPath + name;
    switch (type) {
        case eDialogType::Default: return ResourceManager::instance()->instantiate<DefaultDialog>(path, parent);
        case eDialogType::InHouseAd: return ResourceManager::instance()->instantiate<InHouseAdDialog>(path, parent);
    }
    // Reached for a table value outside the two cases above; callers treat the null result as the
    // end of the conversation.
    Corvex::Console::error("DialogSystem: unknown dialog type {0}", static_cast<int>(type));
    return nullptr;
}

void DialogSystem::onEndFlow(Dialog* dialog) {
    if (!dialog) return;
    const DialogFlowRow* row = flowRow(dialog->dialogFlowId());
    // With rows 10 -> 11 -> 0, the end of row 10 plays row 11, and the end of row 11 closes the
    // conversation.
    if (!row || row->nextId <= 0) {
        end();
        return;
    }
    const DialogFlowRow* next = flowRow(row->nextId);
    if (!next) {
        // A chain that names a missing row ends here rather than failing half-way.
        end();
        return;
    }
    Dialog* panel = dialog;
    // A panel is reused while the type stays the same. On a change the old one is destroyed first,
    // so dialog must not be touched after that; row and next belong to the table and stay usable.
    if (next->dialogType != row->dialogType) {
        destroyCurrentDialog();
        panel = instantiateDialog(next->dialogType, next->dialogPrefabName);
        if (!panel) {
            end();
            return;
        }
        Engine::Ref<DialogSystem> self(this);
        panel->initialize([self](Dialog* d) {
            if (DialogSystem* system = self.get()) system->onEndFlow(d);
        });
        m_currentDialog = panel;
    }
    panel->playFlow(DialogPlayData{row->nextId});
}

void DialogSystem::destroyCurrentDialog() {
    if (Dialog* dialog = m_currentDialog.get()) {
        // The object is fetched before Dispose, while the component is still whole, and is
        // destroyed afterwards.
        Engine::Object* object = dialog->object();
        dialog->Dispose();
        if (object) Engine::Object::destroy(object);
    }
    m_currentDialog.reset();
}

void DialogSystem::end() {
    destroyCurrentDialog();
    Engine::CanvasGroup* box = m_cgLetterBox.get();
    if (!box) {
        // With no box there is no fade whose completion could clear the flag, so it is cleared
        // here.
        isPlaying = false;
        return;
    }
    Engine::Tweens::kill(box);
    Engine::Ref<DialogSystem> self(this);
    Engine::Ref<Engine::CanvasGroup> boxRef(box);
    // The fade also runs for a conversation played without the letter box, so isPlaying stays true
    // for another 0.5 seconds there too.
    Engine::Tweens::fade(box, 0.0f, kLetterBoxHideTime).setEase(Engine::Ease::Linear).onComplete([self, boxRef] {
        // Box and system are checked separately, since either may be gone by the time the fade
        // completes.
        if (Engine::CanvasGroup* b = boxRef.get()) b->object()->setActive(false);
        if (DialogSystem* system = self.get()) system->isPlaying = false;
    });
}

namespace {
const Engine::TemplateFields<DialogSystem> kTemplateFields =
    Engine::TemplateFields<DialogSystem>("DialogSystem")
        .field("m_dialogCanvas", &DialogSystem::m_dialogCanvas)
        .field("m_cgLetterBox", &DialogSystem::m_cgLetterBox)
        .field("m_sentenceSpeed", &DialogSystem::m_sentenceSpeed)
        .field("m_nextDialogDelaytime", &DialogSystem::m_nextDialogDelaytime);
}  // namespace
