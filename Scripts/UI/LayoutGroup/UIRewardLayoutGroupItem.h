#pragma once
// A reward list row: the reward's icon, its name and its count, by the reward's type.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIRewardLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;

    int rewardId() const { return m_rewardId; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textCount;

private:
    void show(const std::string& sprite, const std::string& name, const std::string& count);

    int m_rewardId = 0;
};
