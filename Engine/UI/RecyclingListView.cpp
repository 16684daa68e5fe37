/*
 * Turns row sizes into running offsets and keeps views only for rows that overlap the viewport,
 * widened by the look-ahead. reloadData asks the delegate for the count and sizes, resizes the
 * content and scrolls; after that, lateUpdate recomputes the visible range and swaps views when it
 * has changed. A view travels between the active map, keyed by row, and a pool for its template,
 * from which dequeueRowView hands it out again. Views and the delegate are held by Ref, so they
 * are checked for being alive before use.
 */
#include "Engine/UI/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Engine {

ScrollRect* RecyclingListView::scrollRect() const {
    // Without an assigned scroll rect, the one on the list's own object serves.
    if (ScrollRect* s = m_scroll.get()) return s;
    return object() ? object()->getComponent<ScrollRect>() : nullptr;
}

void RecyclingListView::setScrollRect(ScrollRect* scroll) { m_scroll = Ref<ScrollRect>(scroll); }

void RecyclingListView::setDelegate(RecyclingListDelegate* delegate) {
    if (!delegate) {
        m_delegate.reset();
        return;
    }
    // The delegate interface is not itself a Component, so this casts across to the object's other
    // base. When that fails, the previous delegate stays in place.
    auto* c = dynamic_cast<Component*>(delegate);
    if (!c) {
        Log::error("RecyclingListView: the delegate must be a component");
        return;
    }
    m_delegate = Ref<Component>(c);
}

RecyclingListDelegate* RecyclingListView::delegate() const {
    return dynamic_cast<RecyclingListDelegate*>(m_delegate.get());
}

void RecyclingListView::setSpacing(float s) {
    if (std::isfinite(s)) m_spacing = s;
}

// Each end is checked by itself, so a non-finite value leaves the other one applied. Row offsets
// take in a new start padding only at the next reloadData.
void RecyclingListView::setPadding(float start, float end) {
    if (std::isfinite(start)) m_paddingStart = start;
    if (std::isfinite(end)) m_paddingEnd = end;
}

void RecyclingListView::setLookAhead(float v) {
    if (std::isfinite(v) && v >= 0.0f) m_lookAhead = v;
}

RectTransform* RecyclingListView::contentRect() const {
    ScrollRect* s = scrollRect();
    return s ? s->content() : nullptr;
}

ListRowView* RecyclingListView::dequeueRowView(const Template& tmpl) {
    auto& pool = m_recycled[tmpl.path()];
    // Pooled views may have been destroyed in the meantime; dead entries are dropped until a live
    // one turns up, and only an exhausted pool leads to a new copy.
    while (!pool.empty()) {
        Ref<ListRowView> ref = pool.back();
        pool.pop_back();
        if (ListRowView* v = ref.get(); v && !v->isDestroying()) {
            v->object()->setActive(true);
            return v;
        }
    }
    RectTransform* content = contentRect();
    if (!content) {
        Log::error("RecyclingListView: no scroll content to put rows in");
        return nullptr;
    }
    Object* copy = instantiate(tmpl, content->object());
    if (!copy) return nullptr;
    ListRowView* view = copy->getComponent<ListRowView>();
    if (!view) {
        Log::error("RecyclingListView: template " + tmpl.path() + " has no row view");
        Object::destroy(copy);
        return nullptr;
    }
    // recycle uses this path to choose the pool, so it must equal the key looked up above.
    view->m_templatePath = tmpl.path();
    ++m_created;
    return view;
}

float RecyclingListView::rowOffset(int row) const {
    if (row < 0 || row >= rowCount()) return 0.0f;
    return m_offsets[static_cast<size_t>(row)];
}

float RecyclingListView::contentSize() const {
    if (m_sizes.empty()) return m_paddingStart + m_paddingEnd;
    // Spacing stands only between rows. With paddings 10 and 5, spacing 4 and sizes 20 and 30, the
    // offsets are 10 and 34, and the content is 34 + 30 + 5 = 69 long.
    return m_offsets.back() + m_sizes.back() + m_paddingEnd;
}

float RecyclingListView::scrollPosition() const {
    ScrollRect* s = scrollRect();
    if (!s) return 0.0f;
    Rect view = s->viewRect();
    Rect content = s->contentBounds();
    // Local y grows upwards, so scrolling down lifts the content's top above the view's: tops at
    // 300 and 100 give a position of 200. Horizontally the left edges are compared the other way
    // round.
    return m_orientation == Orientation::Vertical ? content.yMax() - view.yMax() : view.xMin() - content.xMin();
}

// Two binary searches over the offsets give an inclusive range; first 0 and last -1 mean no rows.
// With four rows of 50, no spacing or look-ahead, a view of 100 and position 60, the window is 60
// to 160: row 1 is the first to end after 60, row 3 the last to begin before 160.
void RecyclingListView::visibleRange(int& first, int& last) const {
    first = 0;
    last = -1;
    ScrollRect* s = scrollRect();
    if (!s || m_sizes.empty()) return;
    Rect view = s->viewRect();
    float viewSize = m_orientation == Orientation::Vertical ? view.height : view.width;
    float start = scrollPosition() - m_lookAhead;
    float end = scrollPosition() + viewSize + m_lookAhead;
    // First row ending after the start, last row beginning before the end.
    int n = rowCount();
    int lo = 0, hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (m_offsets[static_cast<size_t>(mid)] + m_sizes[static_cast<size_t>(mid)] > start) hi = mid;
        else lo = mid + 1;
    }
    first = lo;
    lo = first;
    hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (m_offsets[static_cast<size_t>(mid)] < end) lo = mid + 1;
        else hi = mid;
    }
    last = lo - 1;
}

void RecyclingListView::recycle(int row) {
    auto it = m_active.find(row);
    if (it == m_active.end()) return;
    // Copied before the erase, which destroys the map's own Ref.
    Ref<ListRowView> ref = it->second;
    m_active.erase(it);
    ListRowView* v = ref.get();
    if (!v || v->isDestroying()) return;
    v->m_rowIndex = -1;
    v->object()->setActive(false);
    m_recycled[v->m_templatePath].push_back(ref);
}

void RecyclingListView::placeView(ListRowView* view, int row) {
    RectTransform* rt = RectTransform::ensure(view->object());
    RectTransform* content = contentRect();
    if (content && view->object()->parent() != content->object()) view->object()->setParent(content->object(), false);
    const float off = m_offsets[static_cast<size_t>(row)];
    const float size = m_sizes[static_cast<size_t>(row)];
    if (m_orientation == Orientation::Vertical) {
        rt->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, off, size);
        // The cross axis is stretched: anchors from 0 to 1 with no size delta and no anchored
        // offset make the row as wide as the content. The y values set by the inset call are read
        // back and passed through unchanged.
        rt->setAnchors({0.0f, rt->anchorMin().y}, {1.0f, rt->anchorMax().y});
        rt->setSizeDelta({0.0f, rt->sizeDelta().y});
        rt->setAnchoredPosition({0.0f, rt->anchoredPosition().y});
    } else {
        rt->setInsetAndSizeFromParentEdge(RectTransform::Edge::Left, off, size);
        rt->setAnchors({rt->anchorMin().x, 0.0f}, {rt->anchorMax().x, 1.0f});
        rt->setSizeDelta({rt->sizeDelta().x, 0.0f});
        rt->setAnchoredPosition({rt->anchoredPosition().x, 0.0f});
    }
}

void RecyclingListView::refreshVisible(bool force) {
    RecyclingListDelegate* d = delegate();
    int first, last;
    visibleRange(first, last);
    if (!force && first == m_first && last == m_last) return;
    m_first = first;
    m_last = last;
    // Rows are collected first because recycle erases from the map being walked. Rows whose view
    // has died are included, so that they can be requested again below. Recycling comes before any
    // request, which lets the delegate reuse those views in this same pass.
    std::vector<int> gone;
    for (auto& [row, view] : m_active)
        if (row < first || row > last || !view.get()) gone.push_back(row);
    for (int row : gone) recycle(row);
    if (!d) return;
    // The delegate and the rows' hooks may reload or clear the list, or destroy views, while rows are made;
    // every pass over the rows reads the list's state again.
    for (int row = first; row <= last && row < rowCount(); ++row) {
        if (m_active.count(row)) continue;
        d = delegate();
        if (!d) return;
        Ref<ListRowView> ref(d->rowView(*this, row));
        // The delegate may have returned nothing, shortened the list, or caused a nested refresh
        // that already filled this row; in each case the row is left alone.
        if (!ref.get() || row >= rowCount() || m_active.count(row)) continue;
        ref->m_rowIndex = row;
        if (!ref->object()->activeSelf()) ref->object()->setActive(true);
        // Activating the object can run hooks that destroy the view, so the Ref is asked again
        // before placing it.
        if (!ref.get()) continue;
        placeView(ref.get(), row);
        m_active[row] = ref;
    }
}

void RecyclingListView::reloadData(float factor) {
    std::vector<int> rows;
    for (auto& [row, view] : m_active) rows.push_back(row);
    // Views go back to their pools before the delegate is asked again, so the refresh at the end
    // can draw on them.
    for (int row : rows) recycle(row);
    m_sizes.clear();
    m_offsets.clear();
    m_loaded = true;
    RecyclingListDelegate* d = delegate();
    int n = d ? std::max(0, d->numberOfRows(*this)) : 0;
    m_sizes.reserve(static_cast<size_t>(n));
    m_offsets.reserve(static_cast<size_t>(n));
    float off = m_paddingStart;
    for (int i = 0; i < n; ++i) {
        float s = d->rowSize(*this, i);
        // An unusable size counts as zero; a NaN here would spread into the offset of every later
        // row.
        if (!std::isfinite(s) || s < 0.0f) s = 0.0f;
        m_sizes.push_back(s);
        m_offsets.push_back(off);
        off += s + m_spacing;
    }
    // The content gets its new length before the scroll position is set, since a normalized
    // position is converted using the content's current bounds.
    if (RectTransform* content = contentRect()) {
        content->setSizeWithCurrentAnchors(
            m_orientation == Orientation::Vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
            contentSize());
    }
    if (ScrollRect* s = scrollRect()) {
        s->stopMovement();
        // NaN is handled apart because std::clamp would pass it through.
        factor = std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f);
        // Vertical normalized positions run from 0 at the bottom to 1 at the top, so the list's
        // start, factor 0, becomes 1.
        if (m_orientation == Orientation::Vertical) s->setVerticalNormalizedPosition(1.0f - factor);
        else s->setHorizontalNormalizedPosition(factor);
    }
    // Forced, because the range may have the same numbers as before although the views were all
    // recycled.
    refreshVisible(true);
}

void RecyclingListView::jumpToRow(int row) {
    ScrollRect* s = scrollRect();
    if (!s || row < 0 || row >= rowCount()) return;
    Rect view = s->viewRect();
    float viewSize = m_orientation == Orientation::Vertical ? view.height : view.width;
    float hidden = contentSize() - viewSize;
    // Row offset 300 in content of 1000 with a view of 200 gives 300 / 800 = 0.375. A row at 900
    // would give 1.125 and is held at 1, the content's end. Content that fits the view stays at
    // its start.
    float t = hidden > 0.0f ? std::clamp(m_offsets[static_cast<size_t>(row)] / hidden, 0.0f, 1.0f) : 0.0f;
    if (m_orientation == Orientation::Vertical) s->setVerticalNormalizedPosition(1.0f - t);
    else s->setHorizontalNormalizedPosition(t);
    refreshVisible(false);
}

void RecyclingListView::refreshActiveRowViews() {
    // A refresh may destroy other rows' views.
    std::vector<Ref<ListRowView>> views;
    for (ListRowView* v : activeViews()) views.emplace_back(v);
    for (auto& r : views)
        if (ListRowView* v = r.get()) v->refreshRowView();
}

void RecyclingListView::clearRecycled() {
    for (auto& [path, pool] : m_recycled)
        for (auto& ref : pool)
            if (ListRowView* v = ref.get()) Object::destroy(v->object());
    m_recycled.clear();
}

// Active views pass through the pools so that clearRecycled destroys them too. The range is reset
// to the one an empty list yields, so lateUpdate finds nothing to do until the next reload.
void RecyclingListView::clearAll() {
    std::vector<int> rows;
    for (auto& [row, view] : m_active) rows.push_back(row);
    for (int row : rows) recycle(row);
    clearRecycled();
    m_sizes.clear();
    m_offsets.clear();
    m_first = 0;
    m_last = -1;
}

std::vector<ListRowView*> RecyclingListView::activeViews() const {
    std::vector<ListRowView*> out;
    for (auto& [row, view] : m_active)
        if (ListRowView* v = view.get()) out.push_back(v);
    return out;
}

int RecyclingListView::recycledViewCount() const {
    int n = 0;
    for (auto& [path, pool] : m_recycled)
        for (auto& ref : pool)
            if (ref.get()) ++n;
    return n;
}

void RecyclingListView::lateUpdate() {
    if (m_loaded) refreshVisible(false);
}

void RecyclingListView::onDestroy() {
    // Only the references are dropped here; the row objects are not destroyed by this call.
    m_active.clear();
    m_recycled.clear();
}

namespace {
// A row view's own fields are its subclass's; the base lends the type so row templates can be checked.
const TemplateFields<ListRowView> kRowViewFields = TemplateFields<ListRowView>::abstractBase("ListRowView");
// Template values go through the setters and so meet the same checks as calls from code. Each
// padding end has its own setter that passes the other end's current value along.
const TemplateFields<RecyclingListView> kTemplateFields =
    TemplateFields<RecyclingListView>("RecyclingListView")
        .field("scrollRect", &RecyclingListView::setScrollRect)
        .field("orientation", &RecyclingListView::setOrientation)
        .field("spacing", &RecyclingListView::setSpacing)
        .setter<float>("paddingStart", [](RecyclingListView& l, float v) { l.setPadding(v, l.paddingEnd()); })
        .setter<float>("paddingEnd", [](RecyclingListView& l, float v) { l.setPadding(l.paddingStart(), v); })
        .field("lookAhead", &RecyclingListView::setLookAhead);
}  // namespace

}  // namespace Engine
