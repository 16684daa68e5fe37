/*
 * Draws hatchery slots as cells of a grid row and reports clicks on them. The grid row hands each
 * cell a shared entry; setData copies the fish id and slot state out of it, finds the fish type in
 * the table and calls refresh. refresh chooses between a slot with a fish, an empty slot and one
 * not acquired, and leaves the first to setFish. A click only raises an event; the check mark
 * changes through select and unselect.
 */
#include "Scripts/UI/Scroll/UIHatcheryFishCellView.h"

#include <utility>

#include "Corvex/Debug/Console.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/Button.h"
#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/Scroll/UIHatcheryFishScrollController.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"

namespace {
const Engine::TemplateFields<UIHatcheryFishCellView> kCellFields =
    Engine::TemplateFields<UIHatcheryFishCellView>("UIHatcheryFishCellView")
        .field("m_objFishMiniIcon", &UIHatcheryFishCellView::m_objFishMiniIcon)
        .field("m_objDecoMiniIcon", &UIHatcheryFishCellView::m_objDecoMiniIcon)
        .field("m_fishIcon", &UIHatcheryFishCellView::m_fishIcon)
        .field("m_objStarPanel", &UIHatcheryFishCellView::m_objStarPanel)
        .field("m_imgStars", &UIHatcheryFishCellView::m_imgStars)
        .field("m_imgCheckMark", &UIHatcheryFishCellView::m_imgCheckMark)
        .field("m_objInvalidMark", &UIHatcheryFishCellView::m_objInvalidMark)
        .field("m_objOutline", &UIHatcheryFishCellView::m_objOutline)
        .field("m_cvContent", &UIHatcheryFishCellView::m_cvContent)
        .method("onClick", &UIHatcheryFishCellView::onClick);
const Engine::TemplateFields<UIHatcheryFishCellGridViewItem> kItemFields =
    Engine::TemplateFields<UIHatcheryFishCellGridViewItem>("UIHatcheryFishCellGridViewItem")
        .field("m_cellView", &UIHatcheryFishCellGridViewItem::m_cellView);
const Engine::TemplateFields<UIHatcheryFishCellGridView> kGridFields =
    Engine::TemplateFields<UIHatcheryFishCellGridView>("UIHatcheryFishCellGridView")
        .base<Engine::ListRowView>()
        .field("m_cellViewItems", &UIHatcheryFishCellGridView::m_cellViewItems);

constexpr float kDecoAlpha = 0.2f;
// The software painter draws no shader: the grey material's look is also given by a tint.
constexpr Engine::Color kGrayTint{0.55f, 0.55f, 0.55f, 1.0f};

const FishRow* fishRow(int fishId) { return HudSupport::row<FishTable>(eTable::Fish, fishId); }

template <class R>
void show(const R& ref, bool active) {
    HudSupport::setActive(ref, active);
}
}  // namespace

void UIHatcheryFishCellView::awake() {
    m_button = object()->getComponent<Engine::Button>();
    m_matGray = Engine::Material::create("UI/Grayscale", "UIGray");
    // Keeps the icon's own material before refresh can replace it with the grey one; a view that
    // showed a decoration needs it back for its next fish.
    if (Engine::Image* icon = m_fishIcon.get()) m_matIcon = icon->material();
}

void UIHatcheryFishCellView::setData(UIHatcheryFishScrollController* controller,
                                     std::shared_ptr<UIHatcheryFishCellData> data) {
    Corvex::Console::check(controller != nullptr && data != nullptr, "UIHatcheryFishCellView.setData without data");
    // Leaves the cell as it was, with its earlier entry and picture.
    if (!controller || !data) return;
    m_controller = controller;
    m_data = std::move(data);
    // refresh draws from these copies, so a change to the shared entry shows only after the next
    // setData. onClick, by contrast, reads canClick from the entry itself.
    m_fishId = m_data->fishId;
    m_aquariumSlotFishUID = m_data->aquariumSlotFishUID;
    m_aquariumSlotAcquired = m_data->aquariumSlotAcquired;
    if (!m_data->tag.empty()) object()->setTag(m_data->tag);
    // Reset first, so that an empty slot or an unknown fish doesn't inherit the type of the view's
    // last fish; a leftover Deco would grey the cell and block its clicks.
    m_fishType = eFishType::None;
    if (m_fishId > 0) {
        if (const FishRow* row = fishRow(m_fishId)) m_fishType = row->fishType;
        else Corvex::Console::error("UIHatcheryFishCellView: fish {0} is not in the table", m_fishId);
    }
    // The selection lives in the view and not in the entry, so a reused view starts unselected and
    // select has to be called again for a chosen fish that is given to a cell anew.
    m_isSelected = false;
    if (Engine::Button* button = m_button.get()) button->setInteractable(true);
    show(m_imgCheckMark, false);
    refresh();
}

void UIHatcheryFishCellView::refresh() {
    Engine::Image* icon = m_fishIcon.get();
    const bool deco = m_fishType == eFishType::Deco;
    if (icon) {
        // Material, tint and alpha are set in both directions, because the same view may show a
        // decoration now and a fish next. A decoration appears grey with its content at 0.2 alpha.
        icon->setMaterial(deco ? m_matGray : m_matIcon);
        icon->setColor(deco ? kGrayTint : Engine::Color{1, 1, 1, 1});
    }
    if (Engine::CanvasGroup* content = m_cvContent.get()) content->setAlpha(deco ? kDecoAlpha : 1.0f);
    show(m_imgCheckMark, m_isSelected);
    // An acquired slot with a fish is drawn by setFish and returns early. An acquired but empty
    // slot shows no mark, and one not acquired shows the invalid mark; both go on to the lines
    // below, which clear the badges and the picture.
    if (m_aquariumSlotAcquired) {
        show(m_objInvalidMark, false);
        if (m_fishId > 0) {
            setFish(m_fishId);
            return;
        }
        show(m_objOutline, false);
        show(m_objStarPanel, false);
    } else {
        show(m_objStarPanel, false);
        show(m_objInvalidMark, true);
        show(m_objOutline, false);
    }
    show(m_objFishMiniIcon, false);
    show(m_objDecoMiniIcon, false);
    if (icon) {
        // Drops the sprite as well as hiding the icon, so the last fish's picture can't reappear
        // when the icon is switched on again.
        icon->setSprite(std::shared_ptr<Engine::Sprite>());
        HudSupport::setActive(icon->object(), false);
    }
}

void UIHatcheryFishCellView::setFish(int fishId) {
    show(m_objOutline, true);
    show(m_objStarPanel, true);
    // An id without a table row still gets its outline and star panel, but no sprite name, no
    // badge and no lit star.
    const FishRow* row = fishRow(fishId);
    if (Engine::Image* icon = m_fishIcon.get()) {
        HudSupport::setSprite(icon, row ? row->spriteName : std::string());
        HudSupport::setActive(icon->object(), true);
    }
    const eFishType type = row ? row->fishType : eFishType::None;
    show(m_objFishMiniIcon, type == eFishType::Fish);
    show(m_objDecoMiniIcon, type == eFishType::Deco);
    const int stars = row ? static_cast<int>(row->eSizeType) : 0;
    // Star i is lit while i is below the size: size 1 with three images lights only star 0.
    for (size_t i = 0; i < m_imgStars.size(); ++i)
        if (Engine::Image* star = m_imgStars[i].get()) HudSupport::setActive(star->object(), static_cast<int>(i) < stars);
}

void UIHatcheryFishCellView::select() {
    // The flag is kept beside the picture because refresh draws the check mark from it; setting
    // the mark alone would be undone by the next refresh.
    m_isSelected = true;
    show(m_imgCheckMark, true);
}

void UIHatcheryFishCellView::unselect() {
    m_isSelected = false;
    show(m_imgCheckMark, false);
}

void UIHatcheryFishCellView::onClick() {
    // Decorations never raise the event, even when their entry allows clicks, and neither does a
    // slot without a fish.
    if (!m_data || !m_data->canClick || m_fishId <= 0 || m_fishType == eFishType::Deco) return;
    // Passes the cell itself and changes nothing here, so selecting it is left to whoever handles
    // the event.
    HudSupport::raise<UIClickHatcheryFishCellViewEventArgs>(eUIHatcheryFishCellViewEvent::Click, this);
}

void UIHatcheryFishCellGridView::setData(UIHatcheryFishScrollController* controller, int startIndex) {
    for (size_t i = 0; i < m_cellViewItems.size(); ++i) {
        UIHatcheryFishCellGridViewItem* item = m_cellViewItems[i].get();
        if (!item) continue;
        const int index = startIndex + static_cast<int>(i);
        // The conditional yields a shared pointer of its own, and the const reference keeps it
        // alive for this pass. With 6 entries and start index 4, the cells at 0 and 1 get entries
        // 4 and 5 and the later ones get null.
        const auto& data = controller && index < controller->datasCount() ? controller->dataAt(index) : nullptr;
        UIHatcheryFishCellView* cell = item->m_cellView.get();
        // An item without a cell view is hidden as a whole through its own object.
        Engine::Object* cellObject = cell ? cell->object() : item->object();
        if (data && cell) {
            cellObject->setActive(true);
            cell->setData(controller, data);
        } else {
            cellObject->setActive(false);
        }
    }
}

void UIHatcheryFishCellGridView::refreshRowView() {
    // Hidden cells are left out, since they may still hold the entry of an earlier row.
    for (const auto& item : m_cellViewItems)
        if (item && item->m_cellView && item->m_cellView->object()->activeSelf()) item->m_cellView->refresh();
}
