/*
 * Fills the lists of the three profile pages and applies the player's icon or frame choice. The
 * icon and frame pages hand their list a callback at initialize; a picked item comes back through
 * it to onSelect, which writes the id into the shared UserProfile, saves it, refreshes the list
 * and raises a profile event. The grade page only displays, so it passes no callback. Each page
 * disposes its own list before the base panel.
 */
#include "Scripts/UI/Window/UIPVPUserProfileWindow/UIPVPUserProfilePanels.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"

namespace {
using Corvex::Console;
using Corvex::Events::EventManager;

// An empty reference is skipped, so a page whose list was not set in the template can still be
// disposed.
template <class L>
void disposeList(const Engine::Ref<L>& list) {
    if (L* l = list.get()) l->Dispose();
}

void raise(eUIProfileEvent type, int id) {
    EventManager::Invoke(EventManager::Allocate<UIProfileEventArgs>()->Config(type, id));
}
}  // namespace

// ---- Grades -----------------------------------------------------------------------------------------------

void UIPVPUserGradePanel::awake() {
    Console::check(!m_gradeLayoutGroup.empty(), "UIPVPUserGradePanel m_gradeLayoutGroup is null");
}

// The create data is a local passed by address, so it lives only until this function returns.
void UIPVPUserGradePanel::initialize() {
    Corvex::UIPanel::initialize();
    UILayoutGroupCreateData data;
    if (UIUserGradeLayoutGroup* list = m_gradeLayoutGroup.get()) list->initialize(&data);
}

void UIPVPUserGradePanel::Dispose(bool disposing) {
    if (disposing) disposeList(m_gradeLayoutGroup);
    Corvex::UIPanel::Dispose(disposing);
}

// ---- Icons ------------------------------------------------------------------------------------------------

void UIPVPUserIconPanel::awake() {
    Console::check(!m_iconLayoutGroup.empty(), "UIPVPUserIconPanel m_iconLayoutGroup is null");
}

void UIPVPUserIconPanel::initialize() {
    Corvex::UIPanel::initialize();
    UIUserIconLayoutGroupCreateData data;
    // The callback holds a Ref and resolves it on each call instead of capturing a bare this; when
    // it no longer resolves, the selection is ignored.
    Engine::Ref<UIPVPUserIconPanel> self(this);
    data.selectCallback = [self](UIUserIconLayoutGroupItem* item) {
        if (UIPVPUserIconPanel* panel = self.get()) panel->onSelect(item);
    };
    // The callback has to be in the data before this call, since the data is handed over here.
    if (UIUserIconLayoutGroup* list = m_iconLayoutGroup.get()) list->initialize(&data);
}

void UIPVPUserIconPanel::onSelect(UIUserIconLayoutGroupItem* item) {
    if (!item) return;
    UserProfile& profile = User::instance().userProfile();
    profile.userIconId = item->userIconId();
    // Saved at once: a choice that waited for the module's next save was lost when the game ended first.
    profile.saveData();
    // Refreshed after the id is stored, so the marks are redrawn against the new choice.
    if (UIUserIconLayoutGroup* list = m_iconLayoutGroup.get()) list->refresh();
    // Raised last, so a listener that reads the profile finds the id already stored and saved.
    raise(eUIProfileEvent::ChangeIcon, profile.userIconId);
}

void UIPVPUserIconPanel::Dispose(bool disposing) {
    // The list is released only on an explicit dispose; the base call below runs in both cases.
    if (disposing) disposeList(m_iconLayoutGroup);
    Corvex::UIPanel::Dispose(disposing);
}

// ---- Frames -----------------------------------------------------------------------------------------------

void UIPVPUserFramePanel::awake() {
    Console::check(!m_frameLayoutGroup.empty(), "UIPVPUserFramePanel m_frameLayoutGroup is null");
}

void UIPVPUserFramePanel::initialize() {
    Corvex::UIPanel::initialize();
    UIUserFrameLayoutGroupCreateData data;
    Engine::Ref<UIPVPUserFramePanel> self(this);
    data.selectCallback = [self](UIUserFrameLayoutGroupItem* item) {
        if (UIPVPUserFramePanel* panel = self.get()) panel->onSelect(item);
    };
    if (UIUserFrameLayoutGroup* list = m_frameLayoutGroup.get()) list->initialize(&data);
}

// Works in the same order as the icon page: store, save, refresh, then raise. Picking the frame
// already in use goes through all of it again.
void UIPVPUserFramePanel::onSelect(UIUserFrameLayoutGroupItem* item) {
    if (!item) return;
    UserProfile& profile = User::instance().userProfile();
    profile.userFrameId = item->userFrameId();
    profile.saveData();
    if (UIUserFrameLayoutGroup* list = m_frameLayoutGroup.get()) list->refresh();
    raise(eUIProfileEvent::ChangeFrame, profile.userFrameId);
}

// The list goes first, while the panel that owns the reference is still intact.
void UIPVPUserFramePanel::Dispose(bool disposing) {
    if (disposing) disposeList(m_frameLayoutGroup);
    Corvex::UIPanel::Dispose(disposing);
}

namespace {
// These objects register the list fields when the program starts, under the names given as
// strings; a renamed member needs its string checked against the template.
const auto kGradePanel = Engine::TemplateFields<UIPVPUserGradePanel>("UIPVPUserGradePanel")
                             .field("m_gradeLayoutGroup", &UIPVPUserGradePanel::m_gradeLayoutGroup);
const auto kIconPanel = Engine::TemplateFields<UIPVPUserIconPanel>("UIPVPUserIconPanel")
                            .field("m_iconLayoutGroup", &UIPVPUserIconPanel::m_iconLayoutGroup);
const auto kFramePanel = Engine::TemplateFields<UIPVPUserFramePanel>("UIPVPUserFramePanel")
                             .field("m_frameLayoutGroup", &UIPVPUserFramePanel::m_frameLayoutGroup);
}  // namespace
