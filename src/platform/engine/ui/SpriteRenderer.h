#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace dg {

// A sprite in the world (battle figures, effects), drawn by sorting order; tinted by its colour.
class SpriteRenderer : public Component {
public:
    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    [[nodiscard]] const std::string& SpriteKey() const { return m_spriteKey; }
    void SetSpriteKey(std::string key) { m_spriteKey = std::move(key); }
    // An empty key is the default material.
    [[nodiscard]] const std::string& MaterialKey() const { return m_materialKey; }
    void SetMaterialKey(std::string key) { m_materialKey = std::move(key); }
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    Color m_color = Color::White();
    std::string m_spriteKey;
    std::string m_materialKey;
    int m_sortingOrder = 0;
};

}  // namespace dg
