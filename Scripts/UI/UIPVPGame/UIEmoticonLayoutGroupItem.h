#pragma once
// One emoticon of the match's emoticon list: the row's pooled picture under the holder; a touch sends it to
// the opponent, shows it over the own boat and closes the list.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIEmoticonItem;

class UIEmoticonLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int emoticonId = 0;  // Emoticon table row
};

class UIEmoticonLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void initialize(UILayoutGroupItemCreateData* createData) override;
    void onClick() override;
    int emoticonId() const { return m_emoticonId; }
    UIEmoticonItem* emoticonItem() const;

    // Set by the template.
    Engine::Ref<Engine::Transform> m_holder;

protected:
    void Dispose(bool disposing) override;

private:
    Engine::Ref<UIEmoticonItem> m_emoticonItem;
    int m_emoticonId = 0;
};
