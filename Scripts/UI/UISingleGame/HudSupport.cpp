/*
 * Answers the HUD widgets' questions about the running game and wraps a few engine calls so that a
 * null object or an absent service gives a neutral result. Game lookups start at the game flow and
 * fall back to None, false or null. The one piece of state is the idle query, which one function
 * stores and another reads.
 */
#include "Scripts/UI/UISingleGame/HudSupport.h"

#include <vector>

#include "Engine/Time/TextFormat.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace HudSupport {
namespace {
std::function<bool()>& idleQuery() {
    // Built on first use, so a caller running during static initialization still finds a valid,
    // empty function.
    static std::function<bool()> query;
    return query;
}
}  // namespace

bool isTutorialCompleted(int step) {
    const User& u = User::instance();
    return u.isInitialized() && u.userTutorial().isCompleted(step);
}

eGameType gameType() {
    auto* flow = GameServices::gameFlow();
    return flow ? flow->gameType() : eGameType::None;
}

bool isSingleGameIdle() {
    auto* flow = GameServices::gameFlow();
    IFishingGame* game = flow ? flow->currentFishingGame() : nullptr;
    if (!game || game->gameType() != eGameType::Single) return false;
    const auto& query = idleQuery();
    // With no query installed a running single game counts as idle; passing an empty function to
    // setPlayerIdleQuery returns to that state.
    return !query || query();
}

void setPlayerIdleQuery(std::function<bool()> query) { idleQuery() = std::move(query); }

void setSprite(Engine::Image* image, const std::string& name) {
    // An empty name leaves the current picture in place.
    if (!image || name.empty()) return;
    std::shared_ptr<Engine::Sprite> sprite;
    if (ResourceManager::initialized()) sprite = ResourceManager::instance()->getSprite(name);
    if (sprite) image->setSprite(std::move(sprite));
    else image->setSprite(name);
}

void setActive(Engine::Object* object, bool active) {
    if (object) ExtensionHelper::setActive(object, active);
}

std::string shorten(const std::string& text, size_t limit, size_t keep) {
    // Byte offsets where each code point starts (continuation bytes are 10xxxxxx).
    std::vector<size_t> starts;
    // Example with limit 5 and keep 2: "éabcde" has 7 bytes but 6 starts (0, 2, 3, 4, 5, 6), so it
    // is cut at starts[2] = 3 and gives "éa...", with no character split.
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    if (starts.size() <= limit) return text;
    const size_t end = keep < starts.size() ? starts[keep] : text.size();
    return Engine::TextFormat::format("{0}{1}", text.substr(0, end), std::string("..."));
}

float canvasUnitsPerWorldUnit(const Engine::Canvas* canvas) {
    constexpr float kCanvasUnitsPerWorldUnit = 100.0f;
    return canvas && canvas->worldCamera() ? 1.0f : kCanvasUnitsPerWorldUnit;
}

std::string countText(long long a, long long b) { return Engine::TextFormat::format("{0}/{1}", a, b); }

void raiseMarker(eNotifiMarker marker) {
    raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShow, marker);
}

IFishingGame* fishingGame() {
    IGameFlow* flow = GameServices::gameFlow();
    return flow ? flow->currentFishingGame() : nullptr;
}

SinglePlayerController* singleController() {
    IFishingGame* game = fishingGame();
    // Null as well when the current game's controller is of another type.
    return game ? dynamic_cast<SinglePlayerController*>(game->getPlayerController()) : nullptr;
}

}  // namespace HudSupport
