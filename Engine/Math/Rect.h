/*
 * Describes a 2D rectangle by a corner and a size, with queries for edges, containment and
 * overlap. Sizes may be negative: the edge accessors sort the two sides, and the containment and
 * overlap tests go through them.
 */
#pragma once
#include <algorithm>

#include "Engine/Math/Vector2.h"

namespace Engine {

// Axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect minMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With x = 10 and width = -4 this gives 6 and xMax gives 10.
    constexpr float xMin() const { return std::min(x, x + width); }
    constexpr float xMax() const { return std::max(x, x + width); }
    constexpr float yMin() const { return std::min(y, y + height); }
    constexpr float yMax() const { return std::max(y, y + height); }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Minimum edges are inside and maximum edges outside, so adjoining rectangles never both claim
    // a point, and an empty one contains none.
    constexpr bool contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    constexpr bool overlaps(const Rect& o) const {
        // Strict comparisons mean that rectangles merely sharing an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Unclamped, and measured from (x, y), so a negative width runs leftwards.
    constexpr Vector2 normalizedToPoint(Vector2 n) const { return {x + width * n.x, y + height * n.y}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
