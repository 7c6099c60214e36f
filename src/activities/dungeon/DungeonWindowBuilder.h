#pragma once

namespace dg {

class AudioManager;
class DungeonWindow;
class GameObject;
class RadyManager;

// The dungeon selection's objects under the home's windows: the window with its mode buttons, the world
// map, the stage list of the seven worlds with a panel per main dungeon (its cleared mark, lock and
// play button), the check window and the replay window, and the home's replay button bound to it.
class DungeonWindowBuilder {
public:
    static DungeonWindow* Build(GameObject& parent, RadyManager& mng, AudioManager* audio);
};

}  // namespace dg
