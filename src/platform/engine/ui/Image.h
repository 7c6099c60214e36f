#pragma once

#include <string>

#include "platform/engine/ui/Graphic.h"

namespace dg {

// A sprite drawn over the rectangle, tinted by the graphic's colour. A Filled image shows only the
// FillAmount part of itself along the fill method's axis, starting at the fill origin; its quad is cut
// to that part and its texture coordinates with it (nothing is emitted at 0). A Simple image keeps its
// fill amount but draws whole.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Horizontal: Left fills from the left edge, Right from the right. Vertical: Bottom, Top.
    enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

    [[nodiscard]] const std::string& SpriteKey() const { return m_spriteKey; }
    void SetSpriteKey(std::string key);

    [[nodiscard]] Type GetType() const { return m_type; }
    void SetType(Type type);
    [[nodiscard]] FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    [[nodiscard]] FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin origin);

    [[nodiscard]] float FillAmount() const { return m_fillAmount; }
    // Stored clamped to 0..1; NaN (a 0/0 ratio from a gauge) stores 0.
    void SetFillAmount(float amount);

protected:
    void OnPopulateMesh(VertexHelper& vertexHelper) override;

private:
    std::string m_spriteKey;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    FillOrigin m_fillOrigin = FillOrigin::LeftOrBottom;
    float m_fillAmount = 1.0f;
};

}  // namespace dg
