/*
 * Shows the quest in one of the player's slots and opens the book window on a click. Both
 * initialize() and refresh() end in showSlot(), which reads the user's quest data afresh, so the
 * item keeps nothing but its slot. awake() checks the template's fields, while the drawing code
 * still tolerates a missing text.
 */
#include "Scripts/UI/UIQuest/UIQuestMiniLayoutGroupItem.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/UI/UIQuest/BookWindowCreateData.h"
#include "Scripts/UI/UIQuest/UIQuestMiniLayoutGroupItemCreateData.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

// A 22-character name stays whole; one of 23 is cut to 21 characters plus "...".
std::string UIQuestMiniLayoutGroupItem::shortQuestName(const std::string& name) { return HudSupport::shorten(name, 22, 21); }

void UIQuestMiniLayoutGroupItem::awake() {
    Corvex::Console::check(m_textQuestName.get() != nullptr, "UIQuestMiniLayoutGroupItem: m_textQuestName is null");
    Corvex::Console::check(m_objQuestMark.get() != nullptr, "UIQuestMiniLayoutGroupItem: m_objQuestMark is null");
    Corvex::Console::check(m_objQuestCompleteMark.get() != nullptr,
                           "UIQuestMiniLayoutGroupItem: m_objQuestCompleteMark is null");
}

void UIQuestMiniLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    // Data of another type leaves the slot unchanged, Normal on a new item.
    if (auto* data = dynamic_cast<UIQuestMiniLayoutGroupItemCreateData*>(createData)) m_eQuestSlot = data->eQuestSlot();
    showSlot();
}

void UIQuestMiniLayoutGroupItem::refresh() { showSlot(); }

// The two marks are set from one flag, so they never show together. A quest id without a Quest row
// gives an empty name, which clears the text of the quest shown before.
void UIQuestMiniLayoutGroupItem::showSlot() {
    const UserQuest& quests = User::instance().userQuest();
    const bool done = quests.isCompleted(m_eQuestSlot);
    HudSupport::setActive(m_objQuestCompleteMark, done);
    HudSupport::setActive(m_objQuestMark, !done);
    const auto* row = HudSupport::row<QuestTable>(eTable::Quest, quests.getQuestId(m_eQuestSlot));
    if (m_textQuestName)
        TextExtension::setText(*m_textQuestName.get(), shortQuestName(row ? StringHelper::get(row->nameId) : std::string()));
}

void UIQuestMiniLayoutGroupItem::onClick() {
    // Clicks count only while the single game is idle; otherwise the book window does not open.
    if (!HudSupport::isSingleGameIdle()) return;
    GameUIManager* ui = HudSupport::ui();
    if (!ui) return;
    UIBookWindowCreateData data;
    data.tab = eBookTab::Quest;
    ui->openBookWindow(data);
}

namespace {
const Engine::TemplateFields<UIQuestMiniLayoutGroupItem> kTemplateFields =
    Engine::TemplateFields<UIQuestMiniLayoutGroupItem>("UIQuestMiniLayoutGroupItem")
        .field("m_textQuestName", &UIQuestMiniLayoutGroupItem::m_textQuestName)
        .field("m_objQuestMark", &UIQuestMiniLayoutGroupItem::m_objQuestMark)
        .field("m_objQuestCompleteMark", &UIQuestMiniLayoutGroupItem::m_objQuestCompleteMark)
        .method("onClick", &UIQuestMiniLayoutGroupItem::onClick);
}  // namespace
