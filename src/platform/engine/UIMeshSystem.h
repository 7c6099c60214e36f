#pragma once

#include <cstddef>
#include <vector>

namespace dg {

class Graphic;

// The UI mesh rebuild of frame step 8. Every graphic registers itself when it awakes and leaves when it
// is destroyed. RebuildDirty goes through them in registration (creation) order and rebuilds those
// that are active and enabled and either marked dirty or resized since their last rebuild; their mesh
// effects run inside that rebuild. A graphic dirtied during the pass rebuilds next frame.
class UIMeshSystem {
public:
    void RebuildDirty();

    void Register(Graphic& graphic);
    void Unregister(Graphic& graphic);

    [[nodiscard]] std::size_t GraphicCount() const { return m_count; }
    // How many graphics the last pass rebuilt.
    [[nodiscard]] std::size_t RebuiltLastPass() const { return m_rebuiltLastPass; }

private:
    void Compact();

    std::vector<Graphic*> m_graphics;  // holes (null) left by Unregister are closed at the next pass
    std::size_t m_count = 0;
    std::size_t m_rebuiltLastPass = 0;
    bool m_hasHoles = false;
};

}  // namespace dg
