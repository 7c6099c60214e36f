#include "platform/frontend/OcclusionCull.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/frontend/PlaceholderArt.h"
#include "platform/frontend/QuadBox.h"

namespace dg {
namespace {

// Output pixels from x0, y0 up to x1, y1 (not included).
struct PixelBox {
    long x0 = 0;
    long y0 = 0;
    long x1 = 0;
    long y1 = 0;

    [[nodiscard]] bool Empty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] bool Inside(const PixelBox& o) const {
        return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1;
    }
    [[nodiscard]] PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The pixels a clip lets through, rounded outwards as the painter sets it.
PixelBox ClipPixels(const CanvasView& view, const CanvasRect& clip) {
    const Vec2 a = view.ToScreen({clip.x, clip.y});
    const long x = std::lround(std::floor(a.x));
    const long y = std::lround(std::floor(a.y));
    return {x, y, x + std::lround(std::ceil(clip.width * view.scale)),
            y + std::lround(std::ceil(clip.height * view.scale))};
}

// Every pixel that drawing inside `r` can touch: those it overlaps and one more all round, for the
// rounding of lines and text positions.
PixelBox Reach(const CanvasView& view, const CanvasRect& r) {
    const Vec2 a = view.ToScreen({r.x, r.y});
    const Vec2 b = view.ToScreen({r.x + r.width, r.y + r.height});
    return {std::lround(std::floor(a.x)) - 1, std::lround(std::floor(a.y)) - 1,
            std::lround(std::ceil(b.x)) + 1, std::lround(std::ceil(b.y)) + 1};
}

// How the renderer fills a rectangle sent as two triangles. With its edges on whole output pixels it
// takes exactly the pixels inside. Between pixels its rounding is its own: it never goes past the
// pixels the rectangle touches, and it keeps at least those wholly inside less one at the far edges.
bool WholePixels(Vec2 a, Vec2 b) {
    const auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-4f; };
    return whole(a.x) && whole(a.y) && whole(b.x) && whole(b.y);
}

// Every pixel filling `r` may paint.
PixelBox MayFill(const CanvasView& view, const CanvasRect& r) {
    const Vec2 a = view.ToScreen({r.x, r.y});
    const Vec2 b = view.ToScreen({r.x + r.width, r.y + r.height});
    if (WholePixels(a, b)) {
        return {std::lround(a.x), std::lround(a.y), std::lround(b.x), std::lround(b.y)};
    }
    return {std::lround(std::floor(a.x)), std::lround(std::floor(a.y)), std::lround(std::ceil(b.x)),
            std::lround(std::ceil(b.y))};
}

// The pixels filling `r` surely paints.
PixelBox SurelyFills(const CanvasView& view, const CanvasRect& r) {
    const Vec2 a = view.ToScreen({r.x, r.y});
    const Vec2 b = view.ToScreen({r.x + r.width, r.y + r.height});
    if (WholePixels(a, b)) {
        return {std::lround(a.x), std::lround(a.y), std::lround(b.x), std::lround(b.y)};
    }
    return {std::lround(std::ceil(a.x)), std::lround(std::ceil(a.y)), std::lround(std::floor(b.x)) - 1,
            std::lround(std::floor(b.y)) - 1};
}

bool Empty(const CanvasRect& r) {
    return !(r.width > 0.0f) || !(r.height > 0.0f);
}

// An image's vertex positions on the canvas, as the painter places them: around the rectangle's centre,
// stretched by how the rectangle was scaled from the object's own size, y turned downwards.
struct Placement {
    Vec2 centre;
    float sx = 1.0f;
    float sy = 1.0f;

    explicit Placement(const DrawList::Item& item) {
        const Vec2 size = item.object->GetTransform().SizeDelta();
        sx = size.x != 0.0f ? item.rect.width / std::fabs(size.x) : 1.0f;
        sy = size.y != 0.0f ? item.rect.height / std::fabs(size.y) : 1.0f;
        centre = {item.rect.x + item.rect.width / 2.0f, item.rect.y + item.rect.height / 2.0f};
    }
    // The canvas rectangle of the vertex box minX..maxX, minY..maxY (y up).
    [[nodiscard]] CanvasRect Of(float minX, float minY, float maxX, float maxY) const {
        return {centre.x + minX * sx, centre.y - maxY * sy, (maxX - minX) * sx, (maxY - minY) * sy};
    }
};

bool IsImage(const DrawList::Item& item) {
    return item.kind == DrawList::Kind::Image || item.kind == DrawList::Kind::FilledImage;
}

// The flat panel an open window without a picture of its own is painted on.
bool IsWindowPanel(const DrawList::Item& item) {
    return item.kind == DrawList::Kind::Window &&
           PlaceholderArt::StandsOnPanel(*static_cast<const UIWindow*>(item.widget));
}

}  // namespace

CanvasRect OcclusionCull::Bounds(const DrawList::Item& item, float screenScale) {
    const CanvasRect& r = item.rect;
    switch (item.kind) {
        case DrawList::Kind::Image:
        case DrawList::Kind::FilledImage: {
            const auto* image = static_cast<const Image*>(item.widget);
            CanvasRect bounds = r;
            const std::vector<UIVertex>& vertices = image->Vertices();
            if (!vertices.empty()) {
                float minX = vertices.front().position.x;
                float maxX = minX;
                float minY = vertices.front().position.y;
                float maxY = minY;
                for (const UIVertex& v : vertices) {
                    minX = std::min(minX, v.position.x);
                    maxX = std::max(maxX, v.position.x);
                    minY = std::min(minY, v.position.y);
                    maxY = std::max(maxY, v.position.y);
                }
                bounds = bounds.Union(Placement(item).Of(minX, minY, maxX, maxY));
            }
            if (const std::string label = PlaceholderArt::LabelFor(*image); !label.empty()) {
                // The placeholder's label, as the painter writes it: one line centred 0.8 of its size above
                // the bottom edge, at most a third of the height (28.8 canvas pixels, 8 output pixels at
                // the least), no taller than 1.6 times its size and no wider than a full-width glyph per
                // byte. A label the font may break into lines could reach anywhere.
                if (label.find_first_of(" \t\n") != std::string::npos) {
                    return item.clip;
                }
                const float px =
                    std::max(std::min(r.height / 3.0f, 28.8f), 8.0f / std::max(screenScale, 1e-3f));
                const float width = static_cast<float>(label.size()) * px;
                bounds = bounds.Union(
                    {r.x + r.width / 2.0f - width / 2.0f, r.y + r.height - 1.6f * px, width, 1.6f * px});
            }
            return bounds;
        }
        case DrawList::Kind::Slider:
            // The handle stands out of the track's ends by a quarter of the height.
            return {r.x - r.height / 4.0f, r.y, r.width + r.height / 2.0f, r.height};
        case DrawList::Kind::Text:
            return item.clip;
        case DrawList::Kind::Toggle:
        case DrawList::Kind::Window:
            return r;
    }
    return item.clip;
}

CanvasRect OcclusionCull::Covered(const DrawList::Item& item, const IsOpaque& isOpaque) {
    if (!(item.alpha >= 1.0f)) {
        return {};
    }
    if (IsWindowPanel(item)) {
        const CanvasRect covered = item.rect.Intersect(item.clip);
        return Empty(covered) ? CanvasRect{} : covered;
    }
    if (!IsImage(item)) {
        return {};
    }
    const auto* image = static_cast<const Image*>(item.widget);
    const std::vector<UIVertex>& v = image->Vertices();
    if (v.size() != 6 || !isOpaque(image->SpriteKey())) {
        return {};
    }
    std::array<Vec2, 6> points;
    for (std::size_t i = 0; i < 6; ++i) {
        if (v[i].color.a != 255) {
            return {};
        }
        points[i] = {v[i].position.x, v[i].position.y};
    }
    const std::optional<QuadBox> box = QuadBox::Of(points);
    if (!box) {
        return {};
    }
    const CanvasRect covered =
        Placement(item).Of(box->minX, box->minY, box->maxX, box->maxY).Intersect(item.clip);
    return Empty(covered) ? CanvasRect{} : covered;
}

std::vector<std::reference_wrapper<const DrawList::Item>> OcclusionCull::Visible(const DrawList& list,
                                                                                 const IsOpaque& isOpaque,
                                                                                 const CanvasView& view) {
    const std::vector<DrawList::Item>& items = list.Items();
    std::vector<PixelBox> covers;  // of the items after the one looked at
    std::vector<bool> hidden(items.size(), false);
    for (std::size_t i = items.size(); i-- > 0;) {
        const DrawList::Item& item = items[i];
        // A flat panel is only its triangles, filled by the same rule as the cover's. Outlines and texts
        // land on whole pixels by rounding, either way.
        const CanvasRect bounds = Bounds(item, view.scale);
        const bool flat = IsWindowPanel(item) ||
                          (IsImage(item) && static_cast<const Image*>(item.widget)->SpriteKey().empty() &&
                           PlaceholderArt::LabelFor(*static_cast<const Image*>(item.widget)).empty());
        const PixelBox drawn =
            (flat ? MayFill(view, bounds) : Reach(view, bounds)).Intersect(ClipPixels(view, item.clip));
        if (!drawn.Empty()) {
            hidden[i] =
                std::any_of(covers.begin(), covers.end(), [&](const PixelBox& c) { return drawn.Inside(c); });
        }
        if (!hidden[i]) {
            if (const CanvasRect c = Covered(item, isOpaque); !Empty(c)) {
                if (const PixelBox box = SurelyFills(view, c).Intersect(ClipPixels(view, item.clip));
                    !box.Empty()) {
                    covers.push_back(box);
                }
            }
        }
    }
    std::vector<std::reference_wrapper<const DrawList::Item>> shown;
    shown.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!hidden[i]) {
            shown.emplace_back(items[i]);
        }
    }
    return shown;
}

}  // namespace dg
