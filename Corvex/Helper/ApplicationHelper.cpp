/*
 * Hands addresses to the Android bridge, a store page being a market address that carries the
 * package name.
 */
#include "Corvex/Helper/ApplicationHelper.h"

#include "Engine/Services/AndroidBridge.h"

namespace Corvex {

void ApplicationHelper::openUrl(const std::string& url) { Engine::AndroidBridge::openUrl(url); }

void ApplicationHelper::openMarket(const std::string& packageName) { openUrl("market://details?id=" + packageName); }

}  // namespace Corvex
