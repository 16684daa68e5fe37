/*
 * Keeps an ordered list of item components and mirrors that order in the sibling order of their
 * objects under the layout group. The addItem templates in the header draw on instantiateItem or
 * popPoolItem, then placeItem, then the item's own initialize, and only after that list the item.
 * Moves and single removals end in sort(), which makes m_items the authority on order. Scrolling
 * runs in two routines: coSnap waits for the layout and works out the target, then either jumps
 * there or starts coHorizontalNormalize to ease towards it.
 */
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Pool/GamePoolManager.h"

void UILayoutGroup::initialize(UILayoutGroupCreateData*) {
    Corvex::Console::check(m_layoutGroup.get() != nullptr, "m_layoutGroup is null, {0}", object()->name());
}

bool UILayoutGroup::checkPrefabIndex(int index) const {
    const bool ok = index >= 0 && index < itemPrefabCount();
    Corvex::Console::check(ok, "ItemPrefabIndex {0}", index);
    return ok;
}

Engine::Object* UILayoutGroup::instantiateItem(int itemPrefabIndex) {
    if (!checkPrefabIndex(itemPrefabIndex)) return nullptr;
    return Engine::instantiate(m_itemPrefabs[static_cast<size_t>(itemPrefabIndex)]);
}

// Looks the pool up by the template's name, the same key UILayoutGroupPool::ensure checks. A null
// result makes addPoolItem give up, which leaves the caller free to make a plain copy.
Engine::Object* UILayoutGroup::popPoolItem(int itemPrefabIndex) {
    if (!checkPrefabIndex(itemPrefabIndex)) return nullptr;
    auto* item = GamePoolManager::instance()->pop<UILayoutGroupItem>(
        m_itemPrefabs[static_cast<size_t>(itemPrefabIndex)].name());
    return item ? item->object() : nullptr;
}

// The layout group may sit on a different object than the list; without one the items go directly
// under the list.
Engine::Object* UILayoutGroup::layoutObject() const {
    Engine::LayoutGroup* group = m_layoutGroup.get();
    return group ? group->object() : object();
}

// Runs before the item's initialize, because the item copies the parent out of the create data
// there. The template's x and y are kept, while scale and depth are reset.
void UILayoutGroup::placeItem(Engine::Object* item, UILayoutGroupItemCreateData& createData) {
    item->setParent(layoutObject(), false);
    Engine::Transform* t = item->transform();
    t->setLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Vector3 p = t->localPosition();
    t->setLocalPosition({p.x, p.y, 0.0f});
    item->setSiblingIndex(itemCount() + 1);
    createData.parent = this;
}

// Returns a snapshot, so a caller's loop isn't disturbed when m_items changes. Entries whose
// object is gone are skipped, so positions can differ from getIndex: with the second of three
// entries gone, the third is at 1 here but has index 2.
std::vector<UILayoutGroupItem*> UILayoutGroup::items() const {
    std::vector<UILayoutGroupItem*> out;
    for (const auto& ref : m_items)
        if (auto* item = ref.get()) out.push_back(item);
    return out;
}

// Null is turned away first, since it would otherwise match an entry whose object is gone.
int UILayoutGroup::getIndex(UILayoutGroupItem* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item) return static_cast<int>(i);
    return -1;
}

void UILayoutGroup::sort() {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (auto* item = m_items[i].get()) item->object()->setSiblingIndex(static_cast<int>(i));
}

// The index counts positions after the item has been taken out. With A, B, C, moving A to 1 gives
// B, A, C; moving it to 2 meets a count of 2 and appends, giving B, C, A. A negative index appends
// too.
void UILayoutGroup::setChild(UILayoutGroupItem* item, int index) {
    if (!item) return;
    // An item moved within the list is taken out first so that it is never listed twice.
    if (int at = getIndex(item); at >= 0) m_items.erase(m_items.begin() + at);
    item->object()->setParent(layoutObject(), false);
    if (index < 0 || index >= itemCount()) {
        item->object()->setSiblingIndex(itemCount());
        m_items.emplace_back(item);
    } else {
        item->object()->setSiblingIndex(index);
        m_items.insert(m_items.begin() + index, Engine::Ref<UILayoutGroupItem>(item));
    }
    sort();
}

// Only detaches: the object lives on without a parent and is the caller's to place or dispose.
// removeItem is the variant that disposes.
bool UILayoutGroup::removeChild(UILayoutGroupItem* item) {
    const int at = getIndex(item);
    if (at < 0) return false;
    m_items.erase(m_items.begin() + at);
    item->object()->setParent(nullptr, false);
    sort();
    return true;
}

bool UILayoutGroup::removeItem(UILayoutGroupItem* item) {
    const int at = getIndex(item);
    if (at < 0) return false;
    m_items.erase(m_items.begin() + at);
    // Disposal comes after the erase, so the list no longer holds the item while it is being torn
    // down.
    item->Dispose();
    sort();
    return true;
}

void UILayoutGroup::removeAll() {
    // Runs backwards so that an erase doesn't shift the entries still to be visited. Entries whose
    // object is gone are erased directly, as removeItem wouldn't find them.
    for (int i = itemCount() - 1; i >= 0; --i) {
        if (auto* item = m_items[static_cast<size_t>(i)].get()) removeItem(item);
        else m_items.erase(m_items.begin() + i);
    }
}

void UILayoutGroup::refresh() {
    for (auto* item : items()) item->refresh();
}

Engine::Vector2 UILayoutGroup::getItemSize(int itemPrefabIndex) const {
    if (itemPrefabIndex < 0 || itemPrefabIndex >= itemPrefabCount()) return {0.0f, 0.0f};
    // The size is the template's own: read it from a copy that is thrown away at once.
    Engine::Object* copy = Engine::instantiate(m_itemPrefabs[static_cast<size_t>(itemPrefabIndex)]);
    if (!copy) return {0.0f, 0.0f};
    auto* rect = copy->getComponent<Engine::RectTransform>();
    Engine::Vector2 size = rect ? rect->sizeDelta() : Engine::Vector2{0.0f, 0.0f};
    Engine::Object::destroyImmediate(copy);
    return size;
}

void UILayoutGroup::setLayoutHorizontal() {
    if (auto* g = m_layoutGroup.get()) g->setLayoutHorizontal();
}
void UILayoutGroup::setLayoutVertical() {
    if (auto* g = m_layoutGroup.get()) g->setLayoutVertical();
}
void UILayoutGroup::calculateLayoutInputHorizontal() {
    if (auto* g = m_layoutGroup.get()) g->calculateLayoutInputHorizontal();
}
void UILayoutGroup::calculateLayoutInputVertical() {
    if (auto* g = m_layoutGroup.get()) g->calculateLayoutInputVertical();
}

// Divides the item's distance from the first item by the distance the content can scroll. An
// invalid index or a missing part gives 0, the start of the range.
float UILayoutGroup::snapTarget(int itemIndex) const {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    if (!scroll || itemIndex < 0 || itemIndex >= itemCount()) return 0.0f;
    UILayoutGroupItem* first = m_items.front().get();
    UILayoutGroupItem* target = m_items[static_cast<size_t>(itemIndex)].get();
    Engine::RectTransform* content = scroll->content();
    Engine::RectTransform* viewport = scroll->viewport();
    if (!first || !target || !content) return 0.0f;
    const float viewportWidth = viewport ? viewport->sizeDelta().x : 0.0f;
    // Content width less viewport width, with stretched anchors allowed for. With a viewport of
    // 400, content of size 1000 anchored at a point leaves 600; an item 300 from the first then
    // gives 0.5, and one at 900 is clamped to 1.
    const float width = content->sizeDelta().x - viewportWidth * content->anchorMin().x -
                        viewportWidth * (1.0f - content->anchorMax().x);
    // Content no wider than the view has nothing to scroll (and must not divide by zero).
    if (!(width > 0.0f)) return 0.0f;
    const float distance = std::fabs(target->object()->transform()->localPosition().x -
                                     first->object()->transform()->localPosition().x);
    return std::clamp(distance / width, 0.0f, 1.0f);
}

void UILayoutGroup::snapToHorizontal(int itemIndex, bool isImmediately, std::function<void()> doneCallback) {
    startRoutine(coSnap(Engine::Ref<UILayoutGroup>(this), itemIndex, isImmediately, std::move(doneCallback)));
}

Engine::Routine UILayoutGroup::coSnap(Engine::Ref<UILayoutGroup> self, int itemIndex, bool isImmediately,
                                      std::function<void()> doneCallback) {
    // The layout of items added this frame is computed by then.
    co_await Engine::endOfFrame();
    // The list may have been destroyed during the wait; the callback isn't called in that case.
    UILayoutGroup* list = self.get();
    if (!list) co_return;
    Engine::ScrollRect* scroll = list->m_scrollRect.get();
    if (!scroll) {
        Corvex::Console::warning("m_scrollRect is null, {0}", list->object()->name());
        if (doneCallback) doneCallback();
        co_return;
    }
    // A bad index is only reported: snapTarget answers 0 for it, so the view goes to the start.
    if (itemIndex < 0 || itemIndex >= list->itemCount())
        Corvex::Console::warning("snapToHorizontal, itemIndex {0} of {1}", itemIndex, list->itemCount());
    const float target = list->snapTarget(itemIndex);
    // Two eases must not pull at the same position, so the running one is stopped; its callback is
    // dropped with it.
    if (list->m_coHorizontalNormalize.running()) list->stopRoutine(list->m_coHorizontalNormalize);
    list->m_coHorizontalNormalize = {};
    if (isImmediately) {
        scroll->setHorizontalNormalizedPosition(target);
        if (doneCallback) doneCallback();
        co_return;
    }
    list->m_coHorizontalNormalize = list->startRoutine(coHorizontalNormalize(self, target, std::move(doneCallback)));
}

Engine::Routine UILayoutGroup::coHorizontalNormalize(Engine::Ref<UILayoutGroup> self, float target,
                                                     std::function<void()> doneCallback) {
    // smoothDamp updates the velocity on each call, so it has to outlive the single frame.
    float velocity = 0.0f;
    while (true) {
        UILayoutGroup* list = self.get();
        Engine::ScrollRect* scroll = list ? list->m_scrollRect.get() : nullptr;
        if (!scroll) co_return;
        const float current = scroll->horizontalNormalizedPosition();
        // The tolerance is a share of the scroll range: over 600 units the ease ends within 6 of
        // the target, and the position is left there.
        if (std::fabs(current - target) <= kSnapTolerance) {
            // Cleared before the callback, so the callback sees isSnapping() as false and may
            // start another snap.
            list->m_coHorizontalNormalize = {};
            if (doneCallback) doneCallback();
            co_return;
        }
        // Unscaled time keeps the ease moving while the game's time scale is zero.
        scroll->setHorizontalNormalizedPosition(Engine::Mathf::smoothDamp(
            current, target, velocity, kSnapSmoothTime, INFINITY, Engine::Time::unscaledDeltaTime()));
        co_await Engine::nextFrame();
    }
}

void UILayoutGroup::Dispose(bool disposing) {
    if (disposing) {
        // Items are disposed directly, not through removeItem, as re-sorting a list about to be
        // emptied would be wasted.
        for (auto* item : items()) item->Dispose();
        m_items.clear();
    }
    Corvex::DisposableBehaviour::Dispose(disposing);
}

namespace {
// A plain list (the fish info window's habitat icons); concrete lists declare their own type.
const Engine::TemplateFields<UILayoutGroup> kTemplateFields =
    Engine::TemplateFields<UILayoutGroup>("UILayoutGroup")
        .field("m_scrollRect", &UILayoutGroup::m_scrollRect)
        .field("m_layoutGroup", &UILayoutGroup::m_layoutGroup)
        .field("m_itemPrefabs", &UILayoutGroup::m_itemPrefabs);
}  // namespace
