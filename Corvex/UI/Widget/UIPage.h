#pragma once
// A pager: a list of page ids with prev/next buttons and a row of dots. Showing a page's content is the
// derived page's work; B is UIPageButton or a class derived from it.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/UI/UIPanel.h"
#include "Corvex/UI/Widget/UIPageButton.h"
#include "Engine/UI/Text.h"

namespace Corvex {

template <class B = UIPageButton>
class UIPage : public UIPanel {
    static_assert(std::is_base_of_v<UIPageButton, B>, "page buttons derive from UIPageButton");

public:
    using UIPanel::initialize;

    // Keeps the list itself (the caller may change it later); selects no page.
    virtual void initialize(std::shared_ptr<std::vector<int>> pageIds) {
        Console::check(pageIds != nullptr, "pageIs is null");
        if (!pageIds) return;
        m_pageIds = std::move(pageIds);
        m_navigation.createPoints(pageCount());
    }

    virtual void onPrev() { setPage(m_curPageIndex - 1); }
    virtual void onNext() { setPage(m_curPageIndex + 1); }

    virtual bool setPage(int pageIndex) {
        if (pageIndex < 0 || pageIndex >= pageCount()) return false;
        m_curPageIndex = pageIndex;
        setActivePoint(pageIndex);
        setInteractableButons(pageIndex);
        return true;
    }

    void setInteractableButons(int pageIndex) {
        m_prev.setActive(pageIndex - 1 >= 0);
        m_next.setActive(pageIndex + 1 < pageCount());
    }

    void setName(const std::string& name) {
        if (Engine::Text* text = m_name.get()) text->setText(name);
    }
    void setActivePoint(int pointIndex) { m_navigation.setActivePoint(pointIndex); }
    void setPrevActive(bool isActive) { m_prev.setActive(isActive); }
    void setNextActive(bool isActive) { m_next.setActive(isActive); }
    bool isFirstPage(int pageIndex) const { return pageIndex == 0; }
    bool isLastPage(int pageIndex) const { return pageCount() == pageIndex + 1; }

    int curPageIndex() const { return m_curPageIndex; }
    int pageCount() const { return m_pageIds ? static_cast<int>(m_pageIds->size()) : 0; }
    // The id of the current page, or -1 when there is none.
    int curPageId() const {
        return m_curPageIndex >= 0 && m_curPageIndex < pageCount() ? (*m_pageIds)[static_cast<size_t>(m_curPageIndex)] : -1;
    }

    // Set by the template.
    UIPageNavigation m_navigation;
    Engine::Ref<Engine::Text> m_name;
    B m_prev;
    B m_next;

protected:
    std::shared_ptr<std::vector<int>> m_pageIds;
    int m_curPageIndex = 0;
};

}  // namespace Corvex
