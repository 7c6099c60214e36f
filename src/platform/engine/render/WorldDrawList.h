#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/DrawList.h"

namespace dg {

class Camera;
class Engine;
class GameObject;
class SpriteRenderer;
class WorldText;

// Everything one camera sees of the world this frame, in drawing order (later items over earlier ones):
// every enabled sprite renderer and world text on an object active in the hierarchy, taken in a pre-order
// walk of the scene roots and their children, then sorted by sorting order (stable, so equal orders keep the
// walk's order). Each sprite is projected through the camera into the pixels of the picture the camera fills
// (the portrait canvas for the screen's camera, the texture for one with a target); sprites wholly
// outside that picture are left out.
class WorldDrawList {
public:
    struct Item {
        GameObject* object = nullptr;
        const SpriteRenderer* sprite = nullptr;  // one of these two
        const WorldText* text = nullptr;
        Vec2 centre{};       // pixels: the centre of the sprite's rectangle or of the text
        Vec2 size{};         // pixels, before the rotation, always positive; a text's is its line
                             // height and an estimate of its width
        float rotation = 0;  // degrees, counter-clockwise as the world turns
        bool flipX = false;  // mirrored by a negative scale
        bool flipY = false;
        Color tint = Color::White();
        int sortingOrder = 0;
        CanvasRect bounds;  // pixels: the rotated rectangle's bounding box

        // The rectangle's corners in pixels, clockwise from the top-left as the picture shows it.
        [[nodiscard]] std::array<Vec2, 4> Corners() const;
    };

    // The art's size of a sprite key in world units, when there is art for it.
    using ArtSize = std::function<std::optional<Vec2>(std::string_view spriteKey)>;

    static WorldDrawList Build(const Engine& engine, const Camera& camera, float pixelWidth,
                               float pixelHeight, const ArtSize& artSize = {});
    struct Cameras {
        // The camera that draws to the screen: the first enabled camera without a target texture on an
        // object active in the hierarchy, in the walk's order; null when the scene has none (then no
        // world shows).
        const Camera* screen = nullptr;
        // The enabled cameras that render into a live texture, in the walk's order.
        std::vector<const Camera*> textures;
    };
    // Both in one walk of the scene, as the painter needs them every frame.
    [[nodiscard]] static Cameras FindCameras(const Engine& engine);
    [[nodiscard]] static const Camera* ScreenCamera(const Engine& engine) {
        return FindCameras(engine).screen;
    }
    [[nodiscard]] static std::vector<const Camera*> TextureCameras(const Engine& engine) {
        return FindCameras(engine).textures;
    }

    [[nodiscard]] const std::vector<Item>& Items() const { return m_items; }
    // The item of `sprite` or `text`, or null when it is not drawn.
    [[nodiscard]] const Item* Find(const SpriteRenderer* sprite) const;
    [[nodiscard]] const Item* Find(const WorldText* text) const;

private:
    void Add(Item item, const CanvasRect& picture);

    std::vector<Item> m_items;
};

}  // namespace dg
