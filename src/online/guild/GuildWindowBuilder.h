#pragma once

namespace dg {

class GameObject;
class GuildUpdateWindow;
class RadyManager;
class UIWindow;

// The scene data of the guild upgrade: its window (closed at start) with the three rows of places,
// the rename with its confirmation, loading and network-error windows, and the home's guild button.
class GuildWindowBuilder {
public:
    struct Built {
        GuildUpdateWindow* guild = nullptr;
        UIWindow* window = nullptr;
    };

    static Built Build(GameObject& parent, RadyManager& mng);
};

}  // namespace dg
