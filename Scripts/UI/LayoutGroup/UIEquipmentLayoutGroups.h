/*
 * Pairs each equipment list with its own row type and a small create-data type that names the
 * table entry a row stands for. A row keeps that id as its only private state, so the widgets,
 * which are public for the template, can be redrawn from it whenever refresh() runs. The three
 * lists differ only in their row type and event type. Each one subscribes in its own addEvents(),
 * and its handler passes straight on to the shared refreshRows(). The subscriptions live in the
 * common base, which also does the teardown.
 */
#pragma once
// The equipment window's boat, crew and costume lists: one row per boat and crew the player module holds
// (owned or not) and one per costume row, each showing not owned, owned or equipped. Every list redraws its
// rows on its refresh event, which the player modules raise on acquire and equip.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

// Declarations are enough here, because the handlers below take these types by reference and never
// look inside them.
class UIBoatLayoutGroupRefreshEventArgs;
class UICrewLayoutGroupRefreshEventArgs;
class UICostumeLayoutGroupRefreshEventArgs;

// Reaches the row's initialize() as a pointer to the base type, so the id has to be recovered
// there by a downcast. An id left unset is 0.
class UIBoatLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int tableId = 0;
};
class UICrewLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int tableId = 0;
};
class UICostumeLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int costumeId = 0;
};

// The rows' shared strings.
namespace EquipmentStrings {
inline constexpr int kMove = 2023;
inline constexpr int kCarry = 2024;
inline constexpr int kSpeed = 2025;
inline constexpr int kBoat = 2035;
inline constexpr int kCrew = 2036;
inline constexpr int kGoldRate = 2099;
inline constexpr int kAcquired = 2113;
inline constexpr int kBagNotEmpty = 2160;
}  // namespace EquipmentStrings

// Between redraws a boat row remembers only its table id. The rest of its members are widget
// references and colours.
class UIBoatLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    // Takes a bare table id instead of create data, so a caller can use it without building a
    // create-data object.
    void refreshData(int tableId);
    void refresh() override;
    void onEquip();
    void onBuy();

    int tableId() const { return m_tableId; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Text> m_textCarry;
    Engine::Ref<Engine::Text> m_textSpeed;
    Engine::Ref<Engine::Text> m_textMove;
    Engine::Ref<Engine::Text> m_textCarryCount;
    Engine::Ref<Engine::Text> m_textSpeedCount;
    Engine::Ref<Engine::Text> m_textMoveCount;
    Engine::Ref<Engine::Image> m_imgCarryGauge;
    Engine::Ref<Engine::Image> m_imgSpeedGauge;
    Engine::Ref<Engine::Image> m_imgMoveGauge;
    Engine::Ref<Engine::Image> m_imgValueBg;
    Engine::Ref<Engine::Button> m_btnEquip;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Object> m_equippedPanel;
    Engine::Ref<Engine::Object> m_defaultBg;
    Engine::Ref<Engine::Object> m_objLockImage;
    // Colour parts run from 0 to 1, so 0.2 in all three channels is an opaque dark grey without a
    // tint of its own.
    Engine::Color m_colorIconLock{0.2f, 0.2f, 0.2f, 1.0f};
    // This colour and the next are the two states of one background, so change them as a pair to
    // keep equipped and unequipped rows distinct.
    Engine::Color m_colorEquippedValueBg{1.0f, 0.85f, 0.4f, 1.0f};
    Engine::Color m_colorUnequippedValueBg{0.8f, 0.88f, 0.95f, 1.0f};

private:
    // Private with a read-only accessor: outside code can ask which boat the row shows but cannot
    // change it behind the widgets' back.
    int m_tableId = 0;
};

// Built like the boat row, with a second way to acquire through onAdsBuy() and a gold rate in
// place of the three gauges.
class UICrewLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refreshData(int tableId);
    void refresh() override;
    void onEquip();
    void onBuy();
    void onAdsBuy();

    int tableId() const { return m_tableId; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textRate;
    Engine::Ref<Engine::Image> m_imgRateBg;
    Engine::Ref<Engine::Text> m_textPrice;
    Engine::Ref<Engine::Button> m_btnEquip;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Button> m_btnAds;
    Engine::Ref<Engine::Object> m_objAdsIcon;
    Engine::Ref<Engine::Object> m_equippedPanel;
    Engine::Ref<Engine::Object> m_defaultBg;
    Engine::Ref<Engine::Object> m_objLockImage;
    Engine::Color m_colorIconLock{0.2f, 0.2f, 0.2f, 1.0f};
    Engine::Color m_colorEquippedRateBg{1.0f, 0.85f, 0.4f, 1.0f};
    Engine::Color m_colorUnequippedRateBg{0.8f, 0.88f, 0.95f, 1.0f};

private:
    // The crew and its costume owned, the costume marked new, and the toast.
    void grant();

    int m_tableId = 0;
};

// Has no refreshData() and no buy handler, unlike the boat and crew rows: a costume row takes its
// id from create data and offers only equipping.
class UICostumeLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    void refresh() override;
    void onEquip();

    int costumeId() const { return m_costumeId; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textHint;
    Engine::Ref<Engine::Object> m_equippedPanel;
    Engine::Ref<Engine::Object> m_unequippedPanel;
    Engine::Ref<Engine::Object> m_objLockPanel;
    Engine::Ref<Engine::Object> m_objLockImage;
    Engine::Ref<Engine::Object> m_objNewPanel;
    Engine::Color m_colorIconNormal = Engine::Color::white();
    Engine::Color m_colorIconLock{0.2f, 0.2f, 0.2f, 1.0f};

private:
    int m_costumeId = 0;
};

// What the three lists share: listening to their refresh key while initialized, and redrawing every row.
class UIEquipmentListBase : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    // Teardown can arrive through onDestroy() or Dispose(bool), so both are overridden. Ending the
    // subscriptions must therefore tolerate being done twice.
    void onDestroy() override;
    void removeEvents();

protected:
    // Declaring this overload would hide the base's other Dispose forms, which is why the using
    // declaration above names them again.
    void Dispose(bool disposing) override;
    void refreshRows();

    // Held by value, so the subscriptions are destroyed with the list even if neither teardown
    // method has run.
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};

class UIBoatLayoutGroup : public UIEquipmentListBase {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
    // Declared in each list and not in the base, because the handler to subscribe takes a
    // different argument type each time.
    void addEvents();
    // The arguments are ignored: one event redraws the whole list. Equipping one boat also changes
    // the row of the boat it replaces, so redrawing a single row would leave the other out of
    // date.
    void onRefreshEvent(UIBoatLayoutGroupRefreshEventArgs&) { refreshRows(); }
};

class UICrewLayoutGroup : public UIEquipmentListBase {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
    void addEvents();
    void onRefreshEvent(UICrewLayoutGroupRefreshEventArgs&) { refreshRows(); }
};

class UICostumeLayoutGroup : public UIEquipmentListBase {
public:
    void initialize(UILayoutGroupCreateData* createData) override;
    void addEvents();
    void onRefreshEvent(UICostumeLayoutGroupRefreshEventArgs&) { refreshRows(); }
};
