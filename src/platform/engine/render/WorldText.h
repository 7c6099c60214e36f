#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace dg {

// A line of text standing in the world (a damage number over a figure), centred on its object's
// position, Height world units tall before the object's scale, drawn by sorting order with the sprites.
class WorldText : public Component {
public:
    [[nodiscard]] const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    [[nodiscard]] float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    std::string m_text;
    Color m_color = Color::White();
    float m_height = 0.4f;
    int m_sortingOrder = 0;
};

}  // namespace dg
