/*
 * Switches the step buttons, builds and colours the row of dots, and registers the fields and
 * methods of the plain pager for templates. UIPage drives it: its initialize calls createPoints,
 * which fills the list of dots, and its setPage then lights one of them through setActivePoint.
 * That order matters, because setActivePoint can only index dots that already exist.
 */
#include "Corvex/UI/Widget/UIPageButton.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/CanvasHelper.h"
#include "Engine/Core/Transform.h"
#include "Corvex/UI/Widget/UIPage.h"
#include "Engine/Resources/TemplateType.h"

namespace Corvex {

void UIPageButton::setActive(bool isActive) {
    if (Engine::Button* b = button.get()) b->setInteractable(isActive);
    if (Engine::Object* i = icon.get()) i->setActive(isActive);
}

// Builds a new object instead of cloning the model, so only the name, rect settings and image
// properties set here carry over. The model must exist; createPoints checks that before it calls.
Engine::Image* UIPageNavigation::copyPoint() const {
    Engine::Image* model = instancePoint.get();
    Engine::Object* copy = Engine::Object::create(model->object()->name());
    auto* rect = Engine::RectTransform::ensure(copy);
    if (auto* modelRect = Engine::RectTransform::of(model->object())) {
        rect->setAnchors(modelRect->anchorMin(), modelRect->anchorMax());
        rect->setPivot(modelRect->pivot());
        rect->setSizeDelta(modelRect->sizeDelta());
    }
    auto* image = copy->addComponent<Engine::Image>();
    image->setSprite(model->sprite());
    image->setColor(model->color());
    image->setType(model->type());
    image->setRaycastTarget(model->raycastTarget());
    return image;
}

void UIPageNavigation::createPoints(int pageCount) {
    Engine::RectTransform* parent = pointParent.get();
    Engine::Image* model = instancePoint.get();
    Console::check(parent != nullptr, "pointParent is null");
    Console::check(model != nullptr, "instancePoint is null");
    // With no pages the placed dot is left as it is and the list gains nothing.
    if (!parent || !model || pageCount <= 0) return;
    const float width = parent->rect().width;
    // n dots leave n + 1 equal gaps. A width of 400 with 3 pages gives a step of 100 and dots at x
    // = -100, 0 and 100.
    const float step = width / static_cast<float>(pageCount + 1);
    float x = step - width / 2.0f;
    model->transform()->setLocalPosition({x, 0, 0});
    points.emplace_back(model);
    for (int i = 1; i < pageCount; ++i) {
        Engine::Image* point = copyPoint();
        // The parent comes first because the local position set below is relative to it.
        CanvasHelper::setParent(parent->object(), point->object());
        x += step;
        point->transform()->setLocalPosition({x, 0, 0});
        points.emplace_back(point);
    }
}

void UIPageNavigation::setActivePoint(int pointIndex) {
    const bool valid = pointIndex >= 0 && pointIndex < static_cast<int>(points.size());
    Console::check(pointIndex >= 0, "Invalid point index {0}", pointIndex);
    Console::check(pointIndex < static_cast<int>(points.size()), "Invalid point index {0}", pointIndex);
    // This pass runs for an invalid index too, so a bad index leaves every dot in the off colour.
    for (auto& p : points)
        if (Engine::Image* image = p.get()) image->setColor(offColor);
    if (!valid) return;
    if (Engine::Image* image = points[static_cast<size_t>(pointIndex)].get()) image->setColor(onColor);
}

namespace {
// The pager itself is a class template; its plain form is the one templates build.
using Page = UIPage<>;
const Engine::TemplateFields<Page> kPageFields =
    Engine::TemplateFields<Page>("UIPage")
        .field("m_name", &Page::m_name)
        .field("m_prev.button", &Page::m_prev, &UIPageButton::button)
        .field("m_prev.icon", &Page::m_prev, &UIPageButton::icon)
        .field("m_next.button", &Page::m_next, &UIPageButton::button)
        .field("m_next.icon", &Page::m_next, &UIPageButton::icon)
        .field("m_navigation.pointParent", &Page::m_navigation, &UIPageNavigation::pointParent)
        .field("m_navigation.instancePoint", &Page::m_navigation, &UIPageNavigation::instancePoint)
        .field("m_navigation.onColor", &Page::m_navigation, &UIPageNavigation::onColor)
        .field("m_navigation.offColor", &Page::m_navigation, &UIPageNavigation::offColor)
        .method("onPrev", &Page::onPrev)
        .method("onNext", &Page::onNext);
}  // namespace

}  // namespace Corvex
