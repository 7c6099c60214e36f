#pragma once

namespace dg {

class AudioManager;
class DungeonWindow;
class GameObject;
class RadyManager;

// The dungeon selection's objects under the home's windows: the window with its five mode buttons and
// their locks, the world map, the stage list of the seven worlds, the event list in its tabs, the big,
// laboratory and endless windows, a panel per dungeon (its cleared mark, lock and play button), the
// seasonal objects and music, the four check windows, the undersea level window, the replay window,
// and the home's replay button bound to it.
class DungeonWindowBuilder {
public:
    static DungeonWindow* Build(GameObject& parent, RadyManager& mng, AudioManager* audio);
};

}  // namespace dg
