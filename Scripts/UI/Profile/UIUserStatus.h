#pragma once
// One equipment line of a player: the item's icon and its level text (string 2022 with the value).
#include <memory>

#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class UIUserStatus : public Corvex::UIPanel {
public:
    static constexpr int kCountString = 2022;

    void setIcon(std::shared_ptr<Engine::Sprite> sprite);
    void setCount(int value);

    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textCount;
};
