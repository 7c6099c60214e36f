#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/ui/DrawList.h"
#include "platform/frontend/CanvasView.h"

namespace dg {

// What of a draw list is worth painting: an item every pixel of which a later opaque image paints over
// again is skipped, so a full-screen cover or a window's panel does not cost the whole screen beneath it
// once more. Only what surely hides is an occluder: an image of one axis-aligned quad, every vertex and
// every canvas group above it at full alpha, whose art is opaque, or the panel under an open window at
// full alpha, covering the item's whole drawing inside the occluder's own clip. Anything else is painted
// as before.
class OcclusionCull {
public:
    // Whether the art drawn for a sprite key covers its quad with no transparent pixel.
    using IsOpaque = std::function<bool(std::string_view spriteKey)>;

    // Only the flat panel an image without a sprite is drawn as: opaque whatever art there is or is not.
    [[nodiscard]] static bool FlatPanelsOnly(std::string_view spriteKey) { return spriteKey.empty(); }

    // The items of `list` in drawing order, less those hidden under a later occluder, drawn through
    // `view`. An item counts as hidden when every output pixel it may paint (those its bounds touch and,
    // but for a flat panel, one more all round) is one the occluder surely paints (within both clips).
    [[nodiscard]] static std::vector<std::reference_wrapper<const DrawList::Item>> Visible(
        const DrawList& list, const IsOpaque& isOpaque, const CanvasView& view);

    // Where an item can draw on a screen of `screenScale` output pixels per canvas pixel, in canvas
    // pixels, at most: an image's quad and rectangle with the label a
    // sprite's placeholder writes on it, a slider's track and handle, a toggle's box; a text's whole
    // clip, as its lines may run past its rectangle.
    [[nodiscard]] static CanvasRect Bounds(const DrawList::Item& item, float screenScale);
    // The rectangle an item surely paints over with opaque pixels, or nothing (zero size).
    [[nodiscard]] static CanvasRect Covered(const DrawList::Item& item, const IsOpaque& isOpaque);
};

}  // namespace dg
