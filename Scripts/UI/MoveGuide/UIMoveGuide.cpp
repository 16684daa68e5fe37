/*
 * Shows or hides the two direction arrows by the boat's position, and switches the whole guide off
 * once the user info says it has been shown.
 */
#include "Scripts/UI/MoveGuide/UIMoveGuide.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserTutorial.h"

namespace {
const Engine::TemplateFields<UIMoveGuide> kTemplateFields = Engine::TemplateFields<UIMoveGuide>("UIMoveGuide")
                                                                 .field("m_objRight", &UIMoveGuide::m_objRight)
                                                                 .field("m_objLeft", &UIMoveGuide::m_objLeft);
constexpr int kMainTutorial = 300;
}  // namespace

void UIMoveGuide::awake() {
    Corvex::Console::check(!m_objRight.empty(), "UIMoveGuide m_objRight is null");
    Corvex::Console::check(!m_objLeft.empty(), "UIMoveGuide m_objLeft is null");
}

void UIMoveGuide::refresh() {
    UserInfo& info = User::instance().userInfo();
    if (info.isShowedMoveGuide()) {
        ExtensionHelper::setActive(object(), false);
        return;
    }
    // Without a controller or player the arrows keep their state, and the shown flag is not set
    // either.
    SinglePlayerController* controller = HudSupport::singleController();
    Player* player = controller ? controller->player() : nullptr;
    if (!player) return;
    // Takes effect on the next refresh: this pass still updates the arrows, and the following one
    // hides the guide at the check above.
    if (User::instance().userTutorial().isCompleted(kMainTutorial)) info.setIsShowedMoveGuide(true);
    const float x = player->position().x;
    const float limit = controller->status().boatMoveLimit;
    // An arrow goes off only at its own end of the range. With a limit of 12, x = 0 shows just the
    // right arrow, x = 5 shows both and x = 12 just the left.
    bool left = true, right = true;
    if (x == 0.0f) left = false;
    else if (x == limit) right = false;
    ExtensionHelper::setActive(m_objLeft.get(), left);
    ExtensionHelper::setActive(m_objRight.get(), right);
}
