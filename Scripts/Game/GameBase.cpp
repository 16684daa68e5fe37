#include "Scripts/Game/GameBase.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/UIGameBase.h"

void GameBase::initialize(eGameType gameType) {
    m_gameType = gameType;
    if (UIGameBase* root = m_ui.get()) root->initialize();
}

UIGameBase* GameBase::ui() const { return m_ui.get(); }

void GameBase::setUI(UIGameBase* ui) { m_ui = ui; }

namespace {
// The game modes declare GameBase as their base; their templates set the UI root.
const Engine::TemplateFields<GameBase> kTemplateFields =
    Engine::TemplateFields<GameBase>::abstractBase("GameBase").field("m_ui", &GameBase::setUI);
}  // namespace
