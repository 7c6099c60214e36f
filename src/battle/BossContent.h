#pragma once

#include <string>

namespace dg {

class BossMonsterAI;
class MidleBossMonsterAI;

// What a placed boss carries beyond its stage layout, read from data/stages/bosses.json by monster id:
// the timed skill with its countdown, the two element phases, the projectile. Each boss also gets the
// point its numbers and drops appear at; a middle boss gets its sprite for the fade after death.
class BossContent {
public:
    struct Traits {
        int skillInterval = 0;  // 0: no timed skill
        bool phases = false;
        bool ranged = false;
    };

    [[nodiscard]] static Traits Of(int monsterId);
    // Empty when the file read, else what was wrong with it (the bosses then carry nothing extra).
    [[nodiscard]] static const std::string& Error();

    static void Dress(BossMonsterAI& boss);
    static void Dress(MidleBossMonsterAI& boss);
};

}  // namespace dg
