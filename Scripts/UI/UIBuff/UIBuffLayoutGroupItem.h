/*
 * Pairs the HUD cell of a buff with the create data that carries its id from the code building the
 * cell.
 */
#pragma once
// A running buff on the HUD: its value and remaining time.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIBuffLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    // Key of both the buff's table row and its scheduler work.
    int buffId = 0;
};

class UIBuffLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void update() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;

    int buffId() const { return m_buffId; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textRemainTime;
    Engine::Ref<Engine::Text> m_textBuffValue;

private:
    // Zero until initialize receives buff data; update does nothing while it is not positive.
    int m_buffId = 0;
};
