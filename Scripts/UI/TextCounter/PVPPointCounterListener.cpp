/*
 * Shows match points through intComma, taking them from the wallet on enabling and from the
 * running count during a change.
 */
#include "Scripts/UI/TextCounter/PVPPointCounterListener.h"

#include "Engine/UI/Text.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/UI/TextCounter/TextCounterValue.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"

// Leaves the text untouched while the player model is not loaded.
void PVPPointCounterListener::onEnable() {
    if (!User::instance().isInitialized()) return;
    if (Engine::Text* t = text()) t->setText(ExtensionHelper::intComma(User::instance().userCurrency().pvpPoint()));
}

void PVPPointCounterListener::setCount(double count) {
    // Points are 32-bit here, so a count of 3000000000 would show as 2147483647 instead of
    // wrapping.
    if (Engine::Text* t = text()) t->setText(ExtensionHelper::intComma(TextCounterValue::toInt32(count)));
}

namespace {
const Engine::TemplateFields<PVPPointCounterListener> kTemplateFields =
    Engine::TemplateFields<PVPPointCounterListener>("PVPPointCounterListener").base<TextCounterListener>();
}  // namespace
