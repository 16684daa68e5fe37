/*
 * Fills the window's one text with the fish count against the slot count of a single aquarium when
 * it opens; confirming loads the aquarium, cancelling just closes.
 */
#include "Scripts/UI/Window/UINeedSlotForEvolveWindow/UINeedSlotForEvolveWindow.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/Scene/Hatchery/HatcherySceneSupport.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"

namespace {
const Engine::TemplateFields<UINeedSlotForEvolveWindow> kTemplateFields =
    Engine::TemplateFields<UINeedSlotForEvolveWindow>("UINeedSlotForEvolveWindow")
        .base<UIGameWindow>()
        .field("m_textAquariumSlotCount", &UINeedSlotForEvolveWindow::m_textAquariumSlotCount)
        .method("onConfirm", &UINeedSlotForEvolveWindow::onConfirm)
        .method("onCancel", &UINeedSlotForEvolveWindow::onCancel);
// The one aquarium both counts are read from, so the two numbers belong together.
constexpr int kAquariumId = 1;
}  // namespace

void UINeedSlotForEvolveWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    User& user = User::instance();
    // Until the user data is ready the text keeps what the template gave it. With 12 fish in 12
    // slots, countText gets 12 and 12.
    if (!user.isInitialized()) return;
    if (Engine::Text* text = m_textAquariumSlotCount.get())
        text->setText(HudSupport::countText(user.userAquarium().getFishcount(kAquariumId),
                                            user.userAquarium().getSlotCount(kAquariumId)));
}

void UINeedSlotForEvolveWindow::onConfirm() { HatcherySceneSupport::loadAquarium(); }

void UINeedSlotForEvolveWindow::onCancel() { onClose(); }
