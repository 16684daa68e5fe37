/*
 * Copies templates into the content object, keeps the resulting entries in order and moves the
 * scroll position. Snaps and timed scrolls run as routines that first wait for the end of the
 * frame, then look the view up again because it may have gone meanwhile. Removing an entry or
 * disposing the view also disposes the entries concerned.
 */
#include "Corvex/UI/Widget/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "Corvex/Helper/RoutineHelper.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Corvex {

Engine::Object* UIScrollView::instantiateItem(int index) {
    // addItem only reports a bad index and carries on; this test is what turns it into nullptr.
    if (index < 0 || index >= itemPrefabCount()) return nullptr;
    Engine::Object* content = m_content.get();
    Console::check(content != nullptr, "content is null");
    if (!content) return nullptr;
    Engine::Object* copy = Engine::instantiate(m_itemPrefabs[static_cast<size_t>(index)]);
    if (!copy) return nullptr;
    copy->transform()->setParent(content, true);
    // Scale and z are set after parenting because both are relative to the new parent.
    copy->transform()->setLocalScale(Engine::Vector3::one());
    Engine::Vector3 p = copy->transform()->localPosition();
    copy->transform()->setLocalPosition({p.x, p.y, 0});
    return copy;
}

void UIScrollView::refresh() {
    for (const auto& ref : m_items)
        if (UIScrollItem* item = ref.get()) item->refresh();
}

bool UIScrollView::removeItem(UIScrollItem* item) {
    if (!item) return false;
    auto it = std::find_if(m_items.begin(), m_items.end(), [item](const auto& r) { return r.get() == item; });
    if (it == m_items.end()) return false;
    // The entry leaves the list before it is disposed, so the list does not hold it during its
    // teardown.
    m_items.erase(it);
    item->Dispose();
    return true;
}

UIScrollItem* UIScrollView::getItem(int index) const {
    if (index < 0 || index >= itemCount()) {
        Console::error("UIScrollView: no item at {0}", index);
        return nullptr;
    }
    return m_items[static_cast<size_t>(index)].get();
}

Engine::Vector2 UIScrollView::getItemSize(int itemPrefabIndex) {
    if (itemPrefabIndex < 0 || itemPrefabIndex >= itemPrefabCount()) return Engine::Vector2::zero();
    // A width of -1 marks a template as not yet measured. A change in the number of templates
    // discards all the cached sizes.
    if (m_itemSizes.size() != m_itemPrefabs.size()) m_itemSizes.assign(m_itemPrefabs.size(), Engine::Vector2{-1, -1});
    Engine::Vector2& size = m_itemSizes[static_cast<size_t>(itemPrefabIndex)];
    if (size.x < 0) {
        // A template is a factory: build one copy to measure it.
        size = Engine::Vector2::zero();
        // Size is already zero here, so a failed copy or one without a rect is cached as zero and
        // not tried again.
        if (Engine::Object* probe = Engine::instantiate(m_itemPrefabs[static_cast<size_t>(itemPrefabIndex)])) {
            if (auto* rect = Engine::RectTransform::of(probe)) size = rect->sizeDelta();
            Engine::Object::destroyImmediate(probe);
        }
    }
    return size;
}

Engine::Vector3 UIScrollView::contentLocalPosition() const {
    Engine::Object* content = m_content.get();
    return content ? content->transform()->localPosition() : Engine::Vector3::zero();
}

void UIScrollView::setContentLocalPosition(Engine::Vector3 position) {
    if (Engine::Object* content = m_content.get()) content->transform()->setLocalPosition(position);
}

// A missing entry counts as height 0, and content without a vertical layout group as spacing 0.
float UIScrollView::itemStep(int itemIndex) const {
    UIScrollItem* item = getItem(itemIndex);
    float h = 0;
    if (item)
        if (auto* rect = Engine::RectTransform::of(item->object())) h = rect->rect().height;
    float s = 0;
    if (Engine::Object* content = m_content.get())
        if (auto* layout = content->getComponent<Engine::VerticalLayoutGroup>()) s = layout->spacing();
    return h + s;
}

void UIScrollView::snapToVertical(int itemIndex, bool isImmediately) {
    Console::check(itemIndex >= 0, "Invalid item index {0}", itemIndex);
    Console::check(itemIndex < itemCount(), "Invalid item index {0}", itemIndex);
    if (itemIndex < 0 || itemIndex >= itemCount()) return;
    startRoutine(coSnap(this, itemIndex, isImmediately));
}

Engine::Routine UIScrollView::coSnap(Engine::Ref<UIScrollView> self, int itemIndex, bool isImmediately) {
    co_await Engine::endOfFrame();
    UIScrollView* view = self.get();
    // The count is checked again because entries may have been removed during the wait.
    if (!view || itemIndex >= view->itemCount()) co_return;
    if (isImmediately) view->setVerticalNomalize(itemIndex);
    else view->scrollToVertical(itemIndex);
}

void UIScrollView::setVerticalNomalize(int itemIndex) {
    auto* scrollRect = object()->getComponent<Engine::ScrollRect>();
    if (!scrollRect || !getItem(itemIndex)) return;
    const float range = scrollRect->contentBounds().height - scrollRect->viewRect().height;
    // Content no taller than the viewport has nothing to scroll: stay on the top.
    if (!(range > 0)) {
        scrollRect->setVerticalNormalizedPosition(1.0f);
        return;
    }
    // The entry's own step stands for all entries above it, so the result is exact when they are
    // equally tall. Height 90 and spacing 10 put entry 3 at 300; with a range of 600, t is 0.5.
    const float t = std::abs(itemStep(itemIndex) * static_cast<float>(itemIndex)) / range;
    // Position 1 is the top and 0 the bottom, hence the inversion. Capping t keeps late entries
    // from asking for a position below the bottom.
    scrollRect->setVerticalNormalizedPosition(1.0f - std::min(t, 1.0f));
}

void UIScrollView::scrollToVertical(int itemIndex) {
    if (!getItem(itemIndex)) return;
    const Engine::Vector3 p = contentLocalPosition();
    setContentLocalPosition({p.x, p.y + itemStep(itemIndex) * static_cast<float>(itemIndex), 0});
}

void UIScrollView::scrollToBottom(float scrollTime) {
    Console::check(scrollTime > 0, "invalid scroll time {0}", scrollTime);
    // Written as a negation so that NaN is rejected along with zero and negatives; coScroll
    // divides by this value.
    if (!(scrollTime > 0)) return;
    startRoutine(coScroll(this, scrollTime, false));
}

void UIScrollView::scrollToTop(float scrollTime) {
    Console::check(scrollTime > 0, "invalid scroll time {0}", scrollTime);
    if (!(scrollTime > 0)) return;
    startRoutine(coScroll(this, scrollTime, true));
}

Engine::Routine UIScrollView::coScroll(Engine::Ref<UIScrollView> self, float scrollTime, bool toTop) {
    co_await Engine::endOfFrame();
    UIScrollView* view = self.get();
    Engine::ScrollRect* sr = view ? view->object()->getComponent<Engine::ScrollRect>() : nullptr;
    if (!sr) co_return;
    // The scroll rect can disappear between frames, so it is held by reference and fetched again
    // before each write.
    Engine::Ref<Engine::ScrollRect> rect(sr);
    float position = sr->verticalNormalizedPosition();
    // The speed covers the remaining distance in scrollTime. From 0.25 to the top in 0.5 seconds
    // is 0.75 / 0.5 = 1.5 per second.
    const float speed = (toTop ? 1.0f - position : position) / scrollTime;
    while (toTop ? position < 1.0f : position > 0.0f) {
        const float step = speed * Engine::Time::smoothDeltaTime();
        // Clamping lands exactly on 1 or 0, which ends the loop. Position is tracked locally, so
        // movement from elsewhere during the run is overwritten.
        position = toTop ? std::min(position + step, 1.0f) : std::max(position - step, 0.0f);
        if (!(sr = rect.get())) co_return;
        sr->setVerticalNormalizedPosition(position);
        co_await Engine::nextFrame();
    }
}

void UIScrollView::Dispose(bool disposing) {
    if (disposing) {
        // Entries are disposed directly, not through removeItem, which would erase from the list
        // while it is being walked.
        for (const auto& ref : m_items)
            if (UIScrollItem* item = ref.get()) item->Dispose();
        m_items.clear();
    }
    DisposableBehaviour::Dispose(disposing);
}

}  // namespace Corvex
