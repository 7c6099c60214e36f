#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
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
    // The whole file as read (null when it could not be).
    [[nodiscard]] static const nlohmann::json& File();

    // The animator controllers of the timed skill and of the two element phases (DARK, LIGHT).
    static constexpr const char* SKILL_CONTROLLER = "battle/boss_skill";
    static constexpr std::array<const char*, 2> PHASE_CONTROLLERS = {"battle/boss_dark", "battle/boss_light"};

    static void Dress(BossMonsterAI& boss);
    static void Dress(MidleBossMonsterAI& boss);
};

}  // namespace dg
