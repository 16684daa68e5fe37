#pragma once
// The PVP shop's two lists: one row per profile icon and one per profile frame of the tables, each showing
// the piece (the same widget the profile picture uses), its name, text and price in PVP points, and one of
// three states: owned, won in events only, or for sale. Buying pays the points and adds the piece to the
// profile; both modules save at once.
#include <optional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"
#include "Scripts/UI/Profile/UIUserFrame.h"
#include "Scripts/UI/Profile/UIUserIcon.h"

class UIShopUserIconLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int userIconId = 0;
};
class UIShopUserFrameLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int userFrameId = 0;
};

// What the icon and frame rows share: the texts, the three buttons and the purchase.
class UIShopUserProfileLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    // The row's table entry as both tables write it.
    struct Offer {
        int resId = 0;
        int nameId = 0;
        int descId = 0;
        int point = 0;
        eAcquireType acquiredType = eAcquireType::Free;
    };

    void refresh() override;
    // The buy button: pays the price in PVP points when they cover it, else says they do not.
    void onClick() override;

    // Set by the template.
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Object> m_objBuyButton;
    Engine::Ref<Engine::Object> m_objAcquiredButton;
    Engine::Ref<Engine::Object> m_objEventAcquiredButton;

protected:
    // The row's id in its table; 0 before initialize.
    virtual int pieceId() const = 0;
    // None (after an error line) when the table has no row of that id.
    virtual std::optional<Offer> offer() const = 0;
    virtual bool isAcquired() const = 0;
    virtual void acquire() = 0;
    // The analytics parameter the purchase is counted under, before the row id.
    virtual const char* buyParameter() const = 0;
    // The widget of the piece made under the holder, the texts written, then refresh.
    void show(Engine::Object* holder);
    virtual void makeWidget(int resId, Engine::Object* holder) = 0;
};

class UIShopUserIconLayoutGroupItem : public UIShopUserProfileLayoutGroupItem {
public:
    using UIShopUserProfileLayoutGroupItem::Dispose;
    void initialize(UILayoutGroupItemCreateData* createData) override;

    int userIconId() const { return m_userIconId; }
    UIUserIcon* userIcon() const { return m_userIcon.get(); }

    // Set by the template.
    Engine::Ref<Engine::Object> m_iconHolder;

protected:
    void Dispose(bool disposing) override;
    int pieceId() const override { return m_userIconId; }
    std::optional<Offer> offer() const override;
    bool isAcquired() const override;
    void acquire() override;
    const char* buyParameter() const override;
    void makeWidget(int resId, Engine::Object* holder) override;

private:
    int m_userIconId = 0;
    Engine::Ref<UIUserIcon> m_userIcon;
};

class UIShopUserFrameLayoutGroupItem : public UIShopUserProfileLayoutGroupItem {
public:
    using UIShopUserProfileLayoutGroupItem::Dispose;
    void initialize(UILayoutGroupItemCreateData* createData) override;

    int userFrameId() const { return m_userFrameId; }
    UIUserFrame* userFrame() const { return m_userFrame.get(); }

    // Set by the template.
    Engine::Ref<Engine::Object> m_frameHolder;

protected:
    void Dispose(bool disposing) override;
    int pieceId() const override { return m_userFrameId; }
    std::optional<Offer> offer() const override;
    bool isAcquired() const override;
    void acquire() override;
    const char* buyParameter() const override;
    void makeWidget(int resId, Engine::Object* holder) override;

private:
    int m_userFrameId = 0;
    Engine::Ref<UIUserFrame> m_userFrame;
};

// One pooled row per UserIcon table row, in table order; initialize again rebuilds the rows.
class UIShopUserIconLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
    UIShopUserIconLayoutGroupItem* row(int userIconId) const;
};

// One pooled row per UserFrame table row, in table order; initialize again rebuilds the rows.
class UIShopUserFrameLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
    UIShopUserFrameLayoutGroupItem* row(int userFrameId) const;
};
