#pragma once
// The PVP profile window's lists: the grade ladder (every grade, the attained ones marked), and the icon and
// frame collections (one item per table row; an owned one is chosen through the list's select callback, a
// locked one offers the way to the PVP shop on its tab).
#include <functional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"
#include "Scripts/UI/Profile/UIUserFrame.h"
#include "Scripts/UI/Profile/UIUserIcon.h"

class UIUserIconLayoutGroupItem;
class UIUserFrameLayoutGroupItem;

// The question a locked icon or frame asks before it leads to the shop.
namespace UserProfileStrings {
inline constexpr int kGoToShop = 2136;
}  // namespace UserProfileStrings

// ---- Create data ------------------------------------------------------------------------------------------

class UIUserIconLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    std::function<void(UIUserIconLayoutGroupItem*)> selectCallback;
};
class UIUserFrameLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    std::function<void(UIUserFrameLayoutGroupItem*)> selectCallback;
};

class UIUserIconLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int userIconId = 0;
    std::function<void(UIUserIconLayoutGroupItem*)> selectCallback;
};
class UIUserFrameLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int userFrameId = 0;
    std::function<void(UIUserFrameLayoutGroupItem*)> selectCallback;
};
class UIUserGradeLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int32_t minWin = 0;
    std::string iconName;
    bool isActive = false;
    int gradeNameId = 0;  // shown by the optional name text
};

// ---- Items ------------------------------------------------------------------------------------------------

class UIUserIconLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void onClick() override;
    // The equipped mark follows the profile's chosen icon.
    void refresh() override;

    int userIconId() const { return m_userIconId; }
    bool isLocked() const { return m_isLocked; }
    UIUserIcon* userIcon() const { return m_userIcon.get(); }

    // Set by the template.
    Engine::Ref<Engine::Object> m_objEquipPanel;
    Engine::Ref<Engine::Object> m_objLockPanel;
    Engine::Ref<Engine::RectTransform> m_iconHolder;
    Engine::Ref<Engine::Text> m_textName;  // optional: the row's name and description
    Engine::Ref<Engine::Text> m_textDesc;

protected:
    void Dispose(bool disposing) override;

private:
    Engine::Ref<UIUserIcon> m_userIcon;
    int m_userIconId = 0;
    bool m_isLocked = false;
    std::function<void(UIUserIconLayoutGroupItem*)> m_selectCallback;
};

class UIUserFrameLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void onClick() override;
    // The equipped mark follows the profile's chosen frame.
    void refresh() override;

    int userFrameId() const { return m_userFrameId; }
    bool isLocked() const { return m_isLocked; }
    UIUserFrame* userFrame() const { return m_userFrame.get(); }

    // Set by the template.
    Engine::Ref<Engine::Object> m_objEquipPanel;
    Engine::Ref<Engine::Image> m_imgLockIcon;
    Engine::Ref<Engine::RectTransform> m_frameHolder;
    Engine::Ref<Engine::Text> m_textName;  // optional: the row's name and description
    Engine::Ref<Engine::Text> m_textDesc;

protected:
    void Dispose(bool disposing) override;

private:
    Engine::Ref<UIUserFrame> m_userFrame;
    int m_userFrameId = 0;
    bool m_isLocked = false;
    std::function<void(UIUserFrameLayoutGroupItem*)> m_selectCallback;
};

class UIUserGradeLayoutGroupItem : public UILayoutGroupItem {
public:
    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;

    bool isActive() const { return m_isActive; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgGradeIcon;
    Engine::Ref<Engine::Image> m_imgCheckIcon;
    Engine::Ref<Engine::Image> m_imgOutline;
    Engine::Ref<Engine::Text> m_textWinCount;
    Engine::Ref<Engine::Text> m_textGradeName;  // optional
    Engine::Color m_colorDefault{0.55f, 0.62f, 0.72f, 1.0f};
    Engine::Color m_colorAttained{1.0f, 0.82f, 0.3f, 1.0f};

private:
    bool m_isActive = false;
};

// ---- Lists ------------------------------------------------------------------------------------------------

// One item per UserIcon row, in table order.
class UIUserIconLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
};

// One item per UserFrame row, in table order.
class UIUserFrameLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
};

// One item per UserGrade row, in table order; a row is attained when its order is at most the player's.
class UIUserGradeLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
};
