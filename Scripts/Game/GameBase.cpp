#include "Scripts/Game/GameBase.h"

#include "Scripts/Game/UIGameBase.h"

void GameBase::initialize(eGameType gameType) {
    m_gameType = gameType;
    if (UIGameBase* root = m_ui.get()) root->initialize();
}

UIGameBase* GameBase::ui() const { return m_ui.get(); }

void GameBase::setUI(UIGameBase* ui) { m_ui = ui; }
