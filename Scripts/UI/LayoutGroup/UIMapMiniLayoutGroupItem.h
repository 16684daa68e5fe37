#pragma once
// A map's mini icon in a list: the fish info window lists a fish's habitats with it.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIMapMiniLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;

    const std::string& spriteName() const { return m_spriteName; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgMapMiniIcon;

private:
    std::string m_spriteName;
};

class UIMapMiniLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    std::string spriteName;
};
