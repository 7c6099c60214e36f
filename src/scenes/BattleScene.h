#pragma once

namespace dg {

class Engine;

// The battle scene "Game" put together: the battle's own part, then the rewarded advertising of the
// online services behind the result screen's doubling offer.
class BattleScene {
public:
    static void Register(Engine& engine);
};

}  // namespace dg
