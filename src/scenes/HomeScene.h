#pragma once

namespace dg {

class Engine;

// The home scene "Rady" put together: the hub's own part, then the windows of the other subsystems
// under it, each wired into the home controller's ports and the back key's rows.
class HomeScene {
public:
    static void Build(Engine& engine);
    static void Register(Engine& engine);
};

}  // namespace dg
