#pragma once
// Every active fish or every active decoration of the Fish table, by size group, as tappable cells.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UICatalogLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    enum class eCatalogType : int { Fish = 0, Deco = 1 };

    void awake() override;
    void initialize(UILayoutGroupCreateData* createData) override;
    void addItems(eCatalogType itemType);

    eCatalogType catalogType() const { return m_catalogType; }

    // Set by the template.
    Engine::Ref<Engine::Text> m_textCatalogCount;

private:
    eCatalogType m_catalogType = eCatalogType::Fish;
};

class UICatalogLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    UICatalogLayoutGroup::eCatalogType catalogType = UICatalogLayoutGroup::eCatalogType::Fish;
};
