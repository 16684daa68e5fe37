#pragma once
// What the layout pass asks of components: sizes an element wants (texts, images, layout groups, layout
// elements) and controllers that place or size rects (layout groups, content size fitters).

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called before the sizes are read, children first.
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    // A negative value means "no opinion".
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object the highest priority answers.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
};

}  // namespace Engine
