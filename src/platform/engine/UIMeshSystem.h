#pragma once

namespace dg {

// Placeholder until the UI widgets land: the engine rebuilds dirty graphics at frame step 8.
class UIMeshSystem {
public:
    void RebuildDirty();
};

}  // namespace dg
