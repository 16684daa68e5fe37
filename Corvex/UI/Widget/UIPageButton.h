#pragma once
// The pager's step buttons and its row of page dots.
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Corvex {

struct UIPageButton {
    virtual ~UIPageButton() = default;
    // Interactable and icon shown, or neither.
    virtual void setActive(bool isActive);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Object> icon;
};

struct UIPageNavigation {
    // One dot per page, spread evenly over the parent's width; the placed dot is the first and the model
    // of the others. A second call adds to the dots of the first.
    void createPoints(int pageCount);
    void setActivePoint(int pointIndex);

    Engine::Color onColor = Engine::Color::white();
    Engine::Color offColor = Engine::Color::white();
    Engine::Ref<Engine::RectTransform> pointParent;
    Engine::Ref<Engine::Image> instancePoint;
    std::vector<Engine::Ref<Engine::Image>> points;

private:
    Engine::Image* copyPoint() const;
};

}  // namespace Corvex
