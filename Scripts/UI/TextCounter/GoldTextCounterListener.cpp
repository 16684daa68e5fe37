/*
 * Formats gold with longComma from two sources: the wallet on enabling, and the passed count while
 * a change is being animated.
 */
#include "Scripts/UI/TextCounter/GoldTextCounterListener.h"

#include <cmath>

#include "Engine/UI/Text.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/UI/TextCounter/TextCounterValue.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"

void GoldTextCounterListener::onEnable() {
    // Before the player model is loaded there is no wallet to read, so the text keeps what it had.
    if (!User::instance().isInitialized()) return;
    if (Engine::Text* t = text()) t->setText(ExtensionHelper::longComma(User::instance().userCurrency().gold()));
}

void GoldTextCounterListener::setCount(double count) {
    // The count arrives as a double and is made a 64-bit integer first.
    if (Engine::Text* t = text()) t->setText(ExtensionHelper::longComma(TextCounterValue::toInt64(count)));
}

namespace {
const Engine::TemplateFields<GoldTextCounterListener> kTemplateFields =
    Engine::TemplateFields<GoldTextCounterListener>("GoldTextCounterListener").base<TextCounterListener>();
}  // namespace
