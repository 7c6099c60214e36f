#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UIVertex.h"

namespace dg {

class UIMeshSystem;
class VertexHelper;

// Base of everything the UI draws from a vertex list (images, texts). A graphic keeps its colour and
// material and a triangle stream made from its rectangle. Any change that alters the mesh marks the
// vertices dirty; at frame step 8 the engine's UIMeshSystem rebuilds every dirty graphic that is
// active and enabled: OnPopulateMesh fills a VertexHelper, then each enabled mesh effect
// (IMeshModifier) on the object rewrites it, in component order, and the result becomes Vertices().
// A dirty graphic on an inactive object stays dirty and rebuilds once it is shown again; a change of
// the rectangle's size also counts as dirty.
//
// Vertex positions are local to the rectangle, with its centre at the origin (x right, y up).
//
// A class deriving from Graphic that overrides Awake, OnEnable or OnDestroy calls the base version.
class Graphic : public Component {
public:
    ~Graphic() override;

    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color);
    [[nodiscard]] const std::string& MaterialKey() const { return m_materialKey; }
    // An empty key is the default material.
    void SetMaterialKey(std::string key) { m_materialKey = std::move(key); }

    void SetVerticesDirty();
    [[nodiscard]] bool IsVerticesDirty() const { return m_dirty; }
    // The triangle stream of the last rebuild, after the mesh effects.
    [[nodiscard]] const std::vector<UIVertex>& Vertices() const { return m_vertices; }
    [[nodiscard]] int RebuildCount() const { return m_rebuildCount; }

    // Builds the mesh now. The engine calls this at step 8 for dirty graphics; tests may call it.
    void Rebuild();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    // Fills the buffer with this graphic's own mesh; the default is one quad over the whole rectangle.
    virtual void OnPopulateMesh(VertexHelper& vertexHelper);
    // A vertex at (x, y) of the rectangle with texture coordinate (u, v), in this graphic's colour.
    [[nodiscard]] UIVertex MakeVertex(float x, float y, float u, float v) const;
    // Appends the quad from (x0, y0) to (x1, y1) with texture coordinates (u0, v0) to (u1, v1).
    void AddRectQuad(VertexHelper& vertexHelper, float x0, float y0, float x1, float y1, float u0, float v0,
                     float u1, float v1) const;

private:
    friend class UIMeshSystem;

    void RegisterWithSystem();

    Color m_color = Color::White();
    std::string m_materialKey;
    bool m_dirty = true;
    std::vector<UIVertex> m_vertices;
    int m_rebuildCount = 0;
    Vec2 m_builtSize{-1.0f, -1.0f};
    UIMeshSystem* m_system = nullptr;
    std::size_t m_slot = 0;
};

}  // namespace dg
