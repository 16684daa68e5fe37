/*
 * Turns the ordered list of UI graphics into frame buffer calls. The paint pass brings canvas
 * layout up to date, collects the draw items, then for each one intersects its mask rects into a
 * clip, projects its corners and passes it to the painter for its concrete type. Painters that
 * narrow the clip put back the one they found. Pictures come from the shared resolver when one is
 * set, else from the atlas loader, and a graphic without a picture is drawn as a labelled box.
 */
#include "Engine/UI/UICanvasPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDrawOrder.h"

namespace Engine {

namespace {

// A function-local static is built on first use, so a resolver can be set even during static
// initialisation. It starts empty, and the painters test it before calling.
UICanvasPainter::SpriteResolver& resolver() {
    static UICanvasPainter::SpriteResolver r;
    return r;
}

// Screen positions of a rect's corners (bottom-left, top-left, top-right, bottom-right).
std::array<Vector2, 4> screenCorners(const RectTransform& rt, const Canvas* root, const Camera* camera) {
    std::array<Vector3, 4> w = rt.worldCorners();
    std::array<Vector2, 4> out;
    // Without a main camera even a world-space canvas passes its world positions through
    // unprojected.
    bool world = root && root->renderMode() == Canvas::RenderMode::WorldSpace && camera;
    for (size_t i = 0; i < 4; ++i) {
        // Overlay canvases are laid out in screen pixels already.
        Vector3 s = world ? camera->worldToScreenPoint(w[i]) : w[i];
        out[i] = {s.x, s.y};
    }
    return out;
}

// The box is axis-aligned, so a rotated rect grows: a 100 by 100 square turned 45 degrees gives
// about 141 by 141.
Rect boundsOf(const std::array<Vector2, 4>& c) {
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect::minMaxRect(x0, y0, x1, y1);
}

// An empty optional means no clip yet, so b is taken whole. Rects that do not meet give a
// zero-sized rect, not an inverted one: 0..10 with 20..30 becomes 20..20, which still counts as a
// clip.
std::optional<Rect> intersect(std::optional<Rect> a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::minMaxRect(x0, y0, x1, y1);
}

eTextHAlign hAlignOf(TextAnchor a) {
    float x = textAnchorX(a);
    return x < 0.25f ? eTextHAlign::Left : (x > 0.75f ? eTextHAlign::Right : eTextHAlign::Center);
}

// This fraction runs from the top down, unlike the rects here, whose y grows upwards.
eTextVAlign vAlignOf(TextAnchor a) {
    float y = textAnchorY(a);
    return y < 0.25f ? eTextVAlign::Top : (y > 0.75f ? eTextVAlign::Bottom : eTextVAlign::Middle);
}

void paintRadial(FrameBuffer& fb, const Rect& r, float amount, bool clockwise, int origin, Color color) {
    // A fan of thin triangles from the centre, starting at the origin side (0 bottom, 1 right, 2 top, 3 left).
    const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // An origin outside 0 to 3 takes the nearest entry instead of reading past the table.
    float start = starts[std::clamp(origin, 0, 3)];
    float sweep = 360.0f * std::clamp(amount, 0.0f, 1.0f) * (clockwise ? -1.0f : 1.0f);
    Vector2 c = r.center();
    // The full diagonal is twice the distance from centre to corner, so the fan's straight outer
    // edges stay outside the rect; the clip below trims the excess.
    float radius = std::sqrt(r.width * r.width + r.height * r.height);
    // Each piece spans at most 5 degrees: an amount of 0.25 sweeps 90 degrees in 18 pieces. The
    // minimum of one keeps the divisions below valid when the sweep is 0.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 5.0f)));
    std::optional<Rect> saved = fb.clipRect();
    fb.setClipRect(intersect(saved, r));
    for (int i = 0; i < pieces; ++i) {
        // Angles are worked out from the index, not accumulated, so neighbouring pieces share
        // exactly the same edge.
        float a0 = (start + sweep * static_cast<float>(i) / static_cast<float>(pieces)) * Mathf::Deg2Rad;
        float a1 = (start + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces)) * Mathf::Deg2Rad;
        Vector2 p0 = c + Vector2{std::cos(a0), std::sin(a0)} * radius;
        Vector2 p1 = c + Vector2{std::cos(a1), std::sin(a1)} * radius;
        // Repeating p1 folds the quad into a triangle.
        fb.fillQuad(c, p0, p1, p1, color);
    }
    fb.setClipRect(saved);
}

void paintImage(FrameBuffer& fb, const Image& image, const std::array<Vector2, 4>& corners, Color color) {
    Rect r = boundsOf(corners);
    std::shared_ptr<Sprite> sprite;
    if (image.hasSprite()) {
        // A sprite made from a picture of its own (a screen capture) is drawn as it is; a named one comes
        // from the atlases.
        sprite = image.sprite();
        if (!sprite->texture()) sprite = resolver() ? resolver()(image.spriteName()) : SpriteAtlasLoader::find(image.spriteName());
    }
    // A sprite that was not found, or has no texture, leaves this null, and the draws below pass
    // the sprite's name instead. The sprite is held for the whole function because this is a raw
    // pointer taken from it.
    const Texture2D* picture = sprite ? sprite->texture().get() : nullptr;
    const Rect sourceRect = sprite ? sprite->textureRect() : Rect();
    const Rect* source = picture ? &sourceRect : nullptr;
    // A complete fill goes on to the quad at the end, which keeps rotation; the partial fills work
    // on the bounding box.
    if (image.type() == Image::Type::Filled && image.fillAmount() < 1.0f) {
        float f = std::clamp(image.fillAmount(), 0.0f, 1.0f);
        switch (image.fillMethod()) {
            case Image::FillMethod::Horizontal:
                // Origin 1 fills from the far edge: with x 0, width 200 and an amount of 0.25 it
                // covers 150..200, otherwise 0..50.
                r = image.fillOrigin() == 1 ? Rect(r.xMax() - r.width * f, r.y, r.width * f, r.height)
                                            : Rect(r.x, r.y, r.width * f, r.height);
                break;
            case Image::FillMethod::Vertical:
                r = image.fillOrigin() == 1 ? Rect(r.x, r.yMax() - r.height * f, r.width, r.height * f)
                                            : Rect(r.x, r.y, r.width, r.height * f);
                break;
            default:
                paintRadial(fb, r, f, image.fillClockwise(), image.fillOrigin(), color);
                return;
        }
        // The clip is narrowed to the filled part while the sprite is drawn at its whole size, so
        // the fill uncovers the picture instead of squashing it.
        std::optional<Rect> saved = fb.clipRect();
        fb.setClipRect(intersect(saved, r));
        Rect whole = boundsOf(corners);
        fb.drawSprite(whole, picture, color, picture ? std::string_view() : std::string_view(image.spriteName()), false,
                      false, source);
        fb.setClipRect(saved);
        return;
    }
    // The quad is one corner plus its bottom and left edges, so a rotated image stays rotated.
    Vector2 origin = corners[0];
    fb.drawSpriteQuad(origin, corners[3] - origin, corners[1] - origin, picture, color,
                      picture ? std::string_view() : std::string_view(image.spriteName()), source);
}

// The skeleton's picture centred in its rect at the picture's proportions; false without a picture.
bool paintSkeletonSprite(FrameBuffer& fb, const SkeletonGraphic& skeleton, const std::array<Vector2, 4>& corners,
                         Color color) {
    if (skeleton.spriteName().empty()) return false;
    std::shared_ptr<Sprite> sprite =
        resolver() ? resolver()(skeleton.spriteName()) : SpriteAtlasLoader::find(skeleton.spriteName());
    const Texture2D* picture = sprite ? sprite->texture().get() : nullptr;
    if (!picture) return false;
    const Rect source = sprite->textureRect();
    const Rect r = boundsOf(corners);
    // An empty source would divide by zero in the scale below.
    if (source.width <= 0.0f || source.height <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return false;
    // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 rect scales by 0.5
    // to 100 by 50, leaving 25 above and below.
    const float scale = std::min(r.width / source.width, r.height / source.height);
    const float w = source.width * scale;
    const float h = source.height * scale;
    fb.drawSprite(Rect(r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h), picture, color, std::string_view(),
                  false, false, &source);
    return true;
}

void paintText(FrameBuffer& fb, const Text& text, const std::array<Vector2, 4>& corners, Color color) {
    Rect r = boundsOf(corners);
    Rect local = text.rectTransform() ? text.rectTransform()->rect() : r;
    // Font sizes are in the rect's local units, so they follow its size on screen: a local height
    // of 50 shown 100 pixels high doubles size 20 to 40.
    float scale = local.height > 0.0f ? r.height / local.height : 1.0f;
    // Must come before the roundings below, since an infinite or NaN size has no integer value.
    if (!std::isfinite(scale) || !std::isfinite(r.width) || !std::isfinite(r.height)) return;
    int size = Mathf::roundToInt(static_cast<float>(text.fontSize()) * scale);
    if (size <= 0) return;
    bool wrap = text.horizontalOverflow() == Text::HorizontalOverflow::Wrap;
    std::string shown = text.displayText();
    if (text.resizeTextForBestFit()) {
        // The largest size within the limits whose lines fit the rect.
        int hi = Mathf::roundToInt(static_cast<float>(text.resizeTextMaxSize()) * scale);
        int lo = std::max(1, Mathf::roundToInt(static_cast<float>(text.resizeTextMinSize()) * scale));
        bool boldFit = text.fontStyle() == Text::FontStyle::Bold || text.fontStyle() == Text::FontStyle::BoldAndItalic;
        FontRasterizer& font = boldFit ? FontRasterizer::sharedBold() : FontRasterizer::shared();
        // When the limits are crossed, the minimum wins. The search steps down a pixel at a time
        // and accepts the minimum without measuring it, so text can still be larger than the rect
        // there.
        size = std::max(lo, hi);
        while (size > lo) {
            // The wrap width is kept at 1 or more because 0 is what is passed for text that does
            // not wrap.
            Vector2 need = font.measure(shown, size, wrap ? std::max(1, Mathf::toIntSaturated(r.width)) : 0);
            // Half a pixel of slack keeps rounding from costing a size: a need of 100.4 still fits
            // 100.
            if (need.x <= r.width + 0.5f && need.y <= r.height + 0.5f) break;
            --size;
        }
    }
    std::optional<Rect> saved = fb.clipRect();
    // Truncation clips to the whole rect, sideways as well; other text is held only by the item's
    // masks.
    if (text.verticalOverflow() == Text::VerticalOverflow::Truncate) fb.setClipRect(intersect(saved, r));
    bool bold = text.fontStyle() == Text::FontStyle::Bold || text.fontStyle() == Text::FontStyle::BoldAndItalic;
    fb.drawText(shown, r, size, color, hAlignOf(text.alignment()), vAlignOf(text.alignment()), wrap, bold);
    fb.setClipRect(saved);
}

}  // namespace

void UICanvasPainter::setSpriteResolver(SpriteResolver r) { resolver() = std::move(r); }

void UICanvasPainter::install() {
    SoftwareRenderer::setCanvasPass([](FrameBuffer& target) { paint(target); });
}

void UICanvasPainter::paint(FrameBuffer& fb) {
    // Has to run before the items are collected and their corners read, or they would reflect the
    // layout before pending changes.
    Canvas::forceUpdateCanvases();
    Camera* main = Camera::main();
    // Kept between frames. Painting calls no game code, so the list cannot change under the loop.
    static std::vector<UIDrawItem> items;
    UIDrawOrder::collect(items);
    for (const UIDrawItem& item : items) {
        Graphic* g = item.graphic;
        // Written as a negated comparison so that a NaN alpha is skipped too.
        if (!g || !g->rectTransform() || !(item.alpha > 0.0f)) continue;
        std::optional<Rect> clip;
        for (RectTransform* m : item.clips) {
            if (m) clip = intersect(clip, boundsOf(screenCorners(*m, item.rootCanvas, main)));
        }
        // Set for every item, even when empty, so that one item's masks do not carry over to the
        // next.
        fb.setClipRect(clip);
        std::array<Vector2, 4> corners = screenCorners(*g->rectTransform(), item.rootCanvas, main);
        // The item's alpha already includes the graphic's own, so multiplying by the colour's
        // alpha again would fade it twice.
        Color color = g->color().withAlpha(item.alpha);
        if (auto* image = dynamic_cast<Image*>(g)) {
            paintImage(fb, *image, corners, color);
        } else if (auto* text = dynamic_cast<Text*>(g)) {
            paintText(fb, *text, corners, color);
        } else if (auto* skeleton = dynamic_cast<SkeletonGraphic*>(g)) {
            if (paintSkeletonSprite(fb, *skeleton, corners, color)) continue;
            // Its rect in its colour, named by its data and animation.
            std::string label = skeleton->skeletonData() ? skeleton->skeletonData()->name : g->object()->name();
            std::string anim = skeleton->animationName();
            if (!anim.empty()) label += " " + anim;
            fb.drawSpriteQuad(corners[0], corners[3] - corners[0], corners[1] - corners[0], nullptr, color, label);
        } else {
            fb.fillQuad(corners[0], corners[1], corners[2], corners[3], color);
        }
    }
    // Later drawing into this buffer must not be cut to the last item's masks.
    fb.setClipRect(std::nullopt);
}

}  // namespace Engine
