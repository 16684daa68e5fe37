/*
 * Plays one dialog row on the panel: playFlow puts the characters and name plates in place, then
 * starts a routine that types the text piece by piece. The routine ends the flow itself after a
 * delay, or a tap ends it sooner; both ways meet in endFlow, which clears the typing state before
 * the base class calls the end handler. That handler may call playFlow on this same panel again,
 * so the writer handle and both time counters must be back to empty by then.
 */
#include "Scripts/Dialog/DefaultDialog.h"

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/Text.h"
#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogSystem.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Table/GuideTables.h"

namespace {
// A row with this prefab name leaves the slot as it is, so the character from an earlier row stays
// on screen.
constexpr const char* kKeepCharacter = "null";

void setName(Engine::Text* text, int stringId) {
    if (text) TextExtension::setText(*text, StringHelper::get(stringId));
}
// The line's characters as UTF-8 pieces, and its length in 16-bit units (a character past U+FFFF counts 2).
std::vector<std::string> charactersOf(const std::string& text, size_t& units) {
    std::vector<std::string> out;
    units = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the piece's length: 0xE2 >> 4 is 0xE, so three bytes are taken. A
        // byte that fits no pattern, such as a stray continuation byte, becomes a piece of one, so
        // the loop still moves on.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is shortened to the bytes that are left.
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return out;
}
void show(Engine::Object* object, bool active) {
    if (object) object->setActive(active);
}
void setState(DialogCharacter* character, DialogCharacter::eState state) {
    if (character) character->setState(state);
}
}  // namespace

DialogCharacter* DefaultDialog::leftCharacter() const { return m_leftCharacter.get(); }
DialogCharacter* DefaultDialog::rightCharacter() const { return m_rightCharacter.get(); }

void DefaultDialog::placeCharacter(Engine::Ref<DialogCharacter>& slot, Engine::Object* holder, const std::string& name,
                                   float scaleX) {
    if (name == kKeepCharacter) return;
    DialogCharacter* current = slot.get();
    // The same character in consecutive rows is kept, so it doesn't flash or restart from the
    // dimmed colour.
    if (current && current->resourceName == name) return;
    // The old character goes before the new one is made, so if instantiation fails the slot is
    // left empty and not pointing at the wrong character.
    disposeCharacter(slot);
    DialogSystem* system = DialogSystem::instance();
    const std::string path = (system ? system->characterPath : std::string("DialogCharacter/")) + name;
    DialogCharacter* character =
        ResourceManager::instance()->instantiate<DialogCharacter>(path, holder);
    if (!character) return;
    character->resourceName = name;
    character->initialize();
    // A scaleX of -1 mirrors the character; playFlow passes it for the right side so that one
    // prefab can serve both sides.
    character->object()->transform()->setLocalScale({scaleX, 1.0f, 1.0f});
    slot = character;
}

void DefaultDialog::disposeCharacter(Engine::Ref<DialogCharacter>& slot) {
    if (DialogCharacter* character = slot.get()) character->Dispose();
    slot.reset();
}

void DefaultDialog::playFlow(const DialogPlayData& playData) {
    // Must come first: the base call stores m_dialogFlowId, which the row lookup below and the
    // writer routine both read.
    Dialog::playFlow(playData);
    const DialogFlowRow* row = DialogSystem::flowRow(m_dialogFlowId);
    if (!row) return;
    if (row->characterActiveType != eDialogCharacterActive::None) {
        placeCharacter(m_leftCharacter, m_leftHolder.get() ? m_leftHolder->object() : nullptr, row->leftCharacterPrefabName, 1.0f);
        placeCharacter(m_rightCharacter, m_rightHolder.get() ? m_rightHolder->object() : nullptr, row->rightCharacterPrefabName, -1.0f);
        // Each side is tested against the opposite value, so a type that is neither None, Left nor
        // Right lights both sides.
        const bool left = row->characterActiveType != eDialogCharacterActive::Right;
        const bool right = row->characterActiveType != eDialogCharacterActive::Left;
        show(m_objLeftNamePanel.get(), left);
        show(m_textLeftName.get() ? m_textLeftName->object() : nullptr, left);
        show(m_objRightNamePanel.get(), right);
        show(m_textRightName.get() ? m_textRightName->object() : nullptr, right);
        if (left) setName(m_textLeftName.get(), row->leftCharacterNameId);
        if (right) setName(m_textRightName.get(), row->rightCharacterNameId);
        // The slots are read again here because placeCharacter may have replaced them or left them
        // empty; setState skips an empty one.
        setState(m_leftCharacter.get(), left ? DialogCharacter::eState::Active : DialogCharacter::eState::Deactive);
        setState(m_rightCharacter.get(), right ? DialogCharacter::eState::Active : DialogCharacter::eState::Deactive);
    } else {
        show(m_objLeftNamePanel.get(), false);
        show(m_textLeftName.get() ? m_textLeftName->object() : nullptr, false);
        show(m_objRightNamePanel.get(), false);
        show(m_textRightName.get() ? m_textRightName->object() : nullptr, false);
        // A row without characters also drops those kept from earlier rows, so a later row has to
        // name them again to bring them back.
        disposeCharacter(m_leftCharacter);
        disposeCharacter(m_rightCharacter);
    }
    if (!m_coWrite.running()) m_coWrite = startRoutine(coWriteSetences(Engine::Ref<DefaultDialog>(this)));
}

Engine::Routine DefaultDialog::coWriteSetences(Engine::Ref<DefaultDialog> self) {
    // The panel can be destroyed while the routine is suspended, so it is looked up through self
    // again after each wait and the first pointer is not used past the setup.
    DefaultDialog* dialog = self.get();
    if (!dialog) co_return;
    const DialogFlowRow* row = DialogSystem::flowRow(dialog->m_dialogFlowId);
    size_t units = 0;
    const std::vector<std::string> characters =
        charactersOf(row ? StringHelper::get(row->conversationStringId) : std::string(), units);
    DialogSystem* system = DialogSystem::instance();
    const float speed = system ? system->sentenceSpeed() : 0.02f;
    const float delay = system ? system->nextDialogDelaytime() : 1.0f;
    if (Engine::Text* t = dialog->m_textDialog.get()) TextExtension::setText(*t, std::string());
    // At 0.02 seconds a unit, a line of 50 units gives 1.0 second. An empty line gives 0, which
    // makes onClick ignore taps during the closing delay.
    dialog->m_totalWriteTime = speed * static_cast<float>(units);
    std::string shown;
    for (const std::string& c : characters) {
        shown += c;
        if (DefaultDialog* d = self.get(); d && d->m_textDialog.get()) TextExtension::setText(*d->m_textDialog.get(), shown);
        co_await Engine::waitForSeconds(speed);
        DefaultDialog* d = self.get();
        if (!d) co_return;
        // Adds the nominal step and not the measured frame time, so the skip ratio follows the
        // number of pieces shown.
        d->m_elapsedWriteTime += speed;
    }
    co_await Engine::waitForSeconds(delay);
    if (DefaultDialog* d = self.get()) d->endFlow();
}

void DefaultDialog::endFlow() {
    m_totalWriteTime = 0.0f;
    m_elapsedWriteTime = 0.0f;
    if (m_coWrite.running()) stopRoutine(m_coWrite);
    // Cleared before the base call, because playFlow starts a new writer only when this handle
    // isn't running.
    m_coWrite = {};
    Dialog::endFlow();
}

void DefaultDialog::onClick() {
    // The first test prevents a division by zero and also drops taps between lines, when endFlow
    // has reset the total. With a total of 1.0 second, a tap at 0.2 is ignored and one at 0.4 ends
    // the line.
    if (m_totalWriteTime > 0.0f && m_elapsedWriteTime / m_totalWriteTime > kSkipRatio) endFlow();
}

void DefaultDialog::Dispose(bool disposing) {
    if (disposing) {
        disposeCharacter(m_leftCharacter);
        disposeCharacter(m_rightCharacter);
    }
    Dialog::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<DefaultDialog> kTemplateFields =
    Engine::TemplateFields<DefaultDialog>("DefaultDialog")
        .field("m_leftHolder", &DefaultDialog::m_leftHolder)
        .field("m_rightHolder", &DefaultDialog::m_rightHolder)
        .field("m_objLeftNamePanel", &DefaultDialog::m_objLeftNamePanel)
        .field("m_objRightNamePanel", &DefaultDialog::m_objRightNamePanel)
        .field("m_textLeftName", &DefaultDialog::m_textLeftName)
        .field("m_textRightName", &DefaultDialog::m_textRightName)
        .field("m_textDialog", &DefaultDialog::m_textDialog)
        .method("onClick", &DefaultDialog::onClick);
}  // namespace
