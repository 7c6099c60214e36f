/*
 * Holds a graphic's colour, dirty flag and built vertices, and manages its place in the mesh
 * system. Changes only raise the flag; Rebuild fills a fresh helper through OnPopulateMesh, runs
 * the object's mesh modifiers over it and stores the resulting stream. Colour is baked into the
 * vertices, so a new one shows only after a rebuild.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/UIMeshSystem.h"
#include "platform/engine/ui/IMeshModifier.h"
#include "platform/engine/ui/VertexHelper.h"

namespace dg {

Graphic::~Graphic() {
    // Normally OnDestroy has already left the system; this covers a graphic that never awoke.
    if (m_system) {
        m_system->Unregister(*this);
    }
}

void Graphic::SetColor(Color color) {
    // Writing the same colour again, as a finished or flat tween may, costs no rebuild.
    if (color == m_color) {
        return;
    }
    m_color = color;
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    m_dirty = true;
}

void Graphic::RegisterWithSystem() {
    // Awake and OnEnable both come through here, so a graphic that already has a system is
    // skipped.
    if (!m_system && !IsDestroying()) {
        GetEngine().UIMeshes().Register(*this);
    }
}

void Graphic::Awake() {
    RegisterWithSystem();
}

void Graphic::OnEnable() {
    RegisterWithSystem();
    SetVerticesDirty();
}

void Graphic::OnDestroy() {
    if (m_system) {
        m_system->Unregister(*this);
    }
}

void Graphic::Rebuild() {
    // Cleared first: an effect that dirties the graphic while it runs gets a rebuild next frame.
    m_dirty = false;
    m_builtSize = GetTransform().SizeDelta();
    VertexHelper vh;
    OnPopulateMesh(vh);
    GameObject& owner = GetGameObject();
    for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
        Component* c = owner.ComponentAt(i);
        if (c->IsDestroying() || !c->Enabled()) {
            continue;
        }
        // Component order matters: each modifier receives the mesh as the one before it left it.
        if (auto* modifier = dynamic_cast<IMeshModifier*>(c)) {
            modifier->ModifyMesh(vh);
        }
    }
    m_vertices = vh.Stream();
    ++m_rebuildCount;
}

void Graphic::OnPopulateMesh(VertexHelper& vertexHelper) {
    const Vec2 size = GetTransform().SizeDelta();
    // The quad is centred on the object's origin: a size of 200 by 100 spans x from -100 to 100
    // and y from -50 to 50.
    AddRectQuad(vertexHelper, -size.x * 0.5f, -size.y * 0.5f, size.x * 0.5f, size.y * 0.5f, 0.0f, 0.0f, 1.0f,
                1.0f);
}

UIVertex Graphic::MakeVertex(float x, float y, float u, float v) const {
    UIVertex vertex;
    vertex.position = {x, y, 0.0f};
    vertex.color = ToColor32(m_color);
    vertex.uv0 = {u, v, 0.0f, 0.0f};
    return vertex;
}

void Graphic::AddRectQuad(VertexHelper& vertexHelper, float x0, float y0, float x1, float y1, float u0,
                          float v0, float u1, float v1) const {
    // Corners run (x0, y0), (x0, y1), (x1, y1), (x1, y0), which is clockwise with y up when x0 <
    // x1 and y0 < y1.
    vertexHelper.AddQuad(MakeVertex(x0, y0, u0, v0), MakeVertex(x0, y1, u0, v1), MakeVertex(x1, y1, u1, v1),
                         MakeVertex(x1, y0, u1, v0));
}

}  // namespace dg
