#pragma once
// A long list over a scroll rect that keeps views only for the rows in sight. A delegate answers how many
// rows there are, how tall (or wide) row n is, and which view shows row n; the delegate gets views from the
// list's recycler by template, so scrolling rebinds the same few views instead of making new ones.
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Template.h"

namespace Engine {

class RecyclingListView;
class RectTransform;
class ScrollRect;

// The component on a row view's root.
class ListRowView : public Component {
public:
    int rowIndex() const { return m_rowIndex; }
    // The template the view was made from; views are recycled per template.
    const std::string& templatePath() const { return m_templatePath; }
    // Redraws the bound row (refreshActiveRowViews calls it).
    virtual void refreshRowView() {}

private:
    friend class RecyclingListView;
    int m_rowIndex = -1;
    std::string m_templatePath;
};

class RecyclingListDelegate {
public:
    virtual ~RecyclingListDelegate() = default;
    virtual int numberOfRows(RecyclingListView& list) = 0;
    virtual float rowSize(RecyclingListView& list, int row) = 0;
    // A view for the row, from list.dequeueRowView(template), bound to the row's data.
    virtual ListRowView* rowView(RecyclingListView& list, int row) = 0;
};

class RecyclingListView : public Component {
public:
    enum class Orientation { Vertical, Horizontal };

    ScrollRect* scrollRect() const;
    void setScrollRect(ScrollRect* scroll);
    // The delegate must be a component (it is held by Ref; a destroyed delegate leaves the list empty).
    void setDelegate(RecyclingListDelegate* delegate);
    RecyclingListDelegate* delegate() const;
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation o) { m_orientation = o; }
    float spacing() const { return m_spacing; }
    void setSpacing(float s);
    float paddingStart() const { return m_paddingStart; }
    float paddingEnd() const { return m_paddingEnd; }
    void setPadding(float start, float end);
    // Extra distance beyond the viewport kept filled, on each side.
    float lookAhead() const { return m_lookAhead; }
    void setLookAhead(float v);

    // A recycled view made from the template, or a new copy under the content.
    ListRowView* dequeueRowView(const Template& tmpl);

    // Asks the delegate again and shows rows from `scrollPositionFactor` (0: the start, 1: the end).
    void reloadData(float scrollPositionFactor = 0.0f);
    // Rebinds nothing; calls refreshRowView on the views in sight.
    void refreshActiveRowViews();
    // Takes every view out of sight, then destroys the recycled ones.
    void clearAll();
    void clearRecycled();

    int rowCount() const { return static_cast<int>(m_sizes.size()); }
    // Offset of a row's start from the content's start.
    float rowOffset(int row) const;
    float contentSize() const;
    // Scrolls so that the row's start is at the viewport's start.
    void jumpToRow(int row);
    // The visible views by row; valid until the next scroll or reload.
    std::vector<ListRowView*> activeViews() const;
    int activeViewCount() const { return static_cast<int>(m_active.size()); }
    int recycledViewCount() const;
    // How many views were ever made (tests, tuning).
    int createdViewCount() const { return m_created; }

    void lateUpdate() override;
    void onDestroy() override;

private:
    void refreshVisible(bool force);
    void recycle(int row);
    void visibleRange(int& first, int& last) const;
    float scrollPosition() const;
    void placeView(ListRowView* view, int row);
    RectTransform* contentRect() const;

    Ref<ScrollRect> m_scroll;
    Ref<Component> m_delegate;
    Orientation m_orientation = Orientation::Vertical;
    float m_spacing = 0.0f;
    float m_paddingStart = 0.0f;
    float m_paddingEnd = 0.0f;
    float m_lookAhead = 0.0f;
    std::vector<float> m_sizes;
    std::vector<float> m_offsets;
    std::map<int, Ref<ListRowView>> m_active;
    std::map<std::string, std::vector<Ref<ListRowView>>> m_recycled;
    int m_first = 0, m_last = -1;
    int m_created = 0;
    bool m_loaded = false;
};

}  // namespace Engine
