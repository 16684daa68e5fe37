#pragma once
// The running fish summon: its fish, name and remaining time; fades out when the summon ends.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UISummonMiniLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    static constexpr float kFadeTime = 0.5f;

    void awake() override;
    void update() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void onClick() override;
    void refresh() override;

    bool canUpdate() const { return m_canUpdate; }

    // Set by the template. The fish cell shows the summoned fish's picture.
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textRemainTime;
    Engine::Ref<Engine::Image> m_imgTimeGauge;
    Engine::Ref<Engine::Image> m_fishLayoutGroupItem;

private:
    bool m_canUpdate = false;
};
