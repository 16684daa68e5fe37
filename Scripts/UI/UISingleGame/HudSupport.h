#pragma once
// Small lookups the single-game HUD widgets share: the window manager when one exists, table rows that may be
// missing, sprites by name, the tutorial gate and the current game type.
#include <functional>
#include <string>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/eGameType.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/User/UserModuleSupport.h"

class IFishingGame;
class SinglePlayerController;

namespace HudSupport {

inline GameUIManager* ui() { return GameUIManager::initialized() ? GameUIManager::instance() : nullptr; }

template <class Table>
const typename Table::Row* row(eTable key, int id) {
    const auto* table = UserModuleSupport::table<Table>(key);
    if (!table || !table->existRow(id)) return nullptr;
    return table->getRow(id);
}

// The player's tutorial step (300: the main tutorial) is completed.
bool isTutorialCompleted(int step);
eGameType gameType();
// The single game is current and its player controller stands idle (no cast, no fight).
bool isSingleGameIdle();
// How the idle state of the single game's controller is read; installed by the single game, none: idle.
void setPlayerIdleQuery(std::function<bool()> query);

// The image shows the sprite of that name (the resource cache's, else drawn by name).
void setSprite(Engine::Image* image, const std::string& name);
void setActive(Engine::Object* object, bool active);
template <class C>
void setActive(const Engine::Ref<C>& ref, bool active) {
    if (C* c = ref.get()) setActive(c->object(), active);
}
inline void setActive(const Engine::Ref<Engine::Object>& ref, bool active) { setActive(ref.get(), active); }

template <class Args, class... A>
void raise(A&&... args) {
    using Corvex::Events::EventManager;
    Corvex::Events::EventManagerEx::Invoke(EventManager::Allocate<Args>()->Config(std::forward<A>(args)...));
}

// The text whole when it has at most `limit` characters (code points), else its first `keep` and "...".
std::string shorten(const std::string& text, size_t limit, size_t keep);
// Fly-in speeds are given in world units of the game camera; on a canvas without a camera the flight runs in
// canvas units, 100 to the world unit (the game camera shows 12.8 units over the 1280-unit canvas height).
float canvasUnitsPerWorldUnit(const Engine::Canvas* canvas);
// "{0}/{1}" of two whole numbers.
std::string countText(long long a, long long b);
void raiseMarker(eNotifiMarker marker);
// The current fishing game from the game flow; none outside one.
IFishingGame* fishingGame();
// The single game's own controller (the single game is the game that plays one); none outside it.
SinglePlayerController* singleController();

}  // namespace HudSupport
