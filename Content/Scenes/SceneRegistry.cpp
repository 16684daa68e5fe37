/*
 * Single entry point that runs the four scene registrations first, then installs the game-flow
 * bindings, the tutorial bindings and last the session popup sequences.
 */
#include "Content/Scenes/SceneRegistry.h"

#include "Content/Scenes/FieldSceneBuilder.h"
#include "Content/Scenes/GameFlowBindings.h"
#include "Content/Scenes/PVPGameSceneBuilder.h"
#include "Content/Scenes/SingleGameSceneBuilder.h"
#include "Content/Scenes/StartScene.h"
#include "Scripts/Sequence/SessionPopupSequences.h"
#include "Scripts/Tutorial/TutorialBindings.h"

void registerScenes() {
    registerStartScene();
    registerSingleGameScene();
    registerFieldScenes();
    registerPVPGameScene();
    installGameFlowBindings();
    installTutorialBindings();
    SessionPopupSequences::install();
}
