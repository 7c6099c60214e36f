#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace dg {

// A sprite in the world (battle figures, effects), drawn by sorting order; tinted by its colour.
// Its rectangle is the art's size when the art is known, else Size (world units, before the object's
// scale); the pivot is the point of that rectangle that sits on the object's position (0,0 bottom-left,
// 1,1 top-right).
class SpriteRenderer : public Component {
public:
    static constexpr Vec2 DEFAULT_SIZE{1.0f, 1.0f};
    static constexpr Vec2 CENTRE_PIVOT{0.5f, 0.5f};

    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    [[nodiscard]] const std::string& SpriteKey() const { return m_spriteKey; }
    void SetSpriteKey(std::string key) { m_spriteKey = std::move(key); }
    // An empty key is the default material.
    [[nodiscard]] const std::string& MaterialKey() const { return m_materialKey; }
    void SetMaterialKey(std::string key) { m_materialKey = std::move(key); }
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    [[nodiscard]] Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }
    [[nodiscard]] Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }

private:
    Vec2 m_size = DEFAULT_SIZE;
    Vec2 m_pivot = CENTRE_PIVOT;
    Color m_color = Color::White();
    std::string m_spriteKey;
    std::string m_materialKey;
    int m_sortingOrder = 0;
};

}  // namespace dg
