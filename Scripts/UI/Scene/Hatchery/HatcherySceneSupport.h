#pragma once
// What the hatchery screens read of the scene around them: its field map while the hatchery scene is the
// current one, and the single game the player came from.
#include <memory>
#include <string_view>

#include "Scripts/Services/eGameType.h"

class HatcheryFieldMap;
class GameLoadSceneData;

namespace HatcherySceneSupport {

bool isHatcheryScene();
// None outside the hatchery scene or while its map is not set.
HatcheryFieldMap* fieldMap();
// The hatchery's load record's game type; the single game when there is none.
eGameType prevGameType();
// Through the loading screen, with an empty loading text and a screen that may hide itself.
void loadScene(std::string_view sceneName, std::shared_ptr<GameLoadSceneData> record);
// The aquarium shown by the player's current aquarium id, coming from the hatchery.
void loadAquarium();

}  // namespace HatcherySceneSupport
