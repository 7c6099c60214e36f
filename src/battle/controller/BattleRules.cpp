/*
 * Turns a run's inputs into the choices made at its start: stage key, sky and music entries, boss
 * set, time limit, toast and instant-death chance. Each answer depends on its arguments alone, so
 * the calls may come in any order. The mode is mostly looked at first and the rule second. The
 * range check is separate, and the lookups do not call it themselves.
 */
#include "battle/controller/BattleRules.h"

#include "core/Common.h"
#include "core/content/StageCatalog.h"
#include "core/enums/EN_DUNGEON_MODE.h"
#include "core/enums/EN_DUNGEON_RULE.h"
#include "core/enums/EN_MAIN_MAP.h"

namespace dg {
namespace {

using CommonLib::Common;

// The modes as plain ints, because RunInputs carries them that way and the switch below needs
// constant labels.
constexpr int MAIN = static_cast<int>(EN_DUNGEON_MODE::EN01_MAIN);
constexpr int EVENT = static_cast<int>(EN_DUNGEON_MODE::EN02_EVENT);
constexpr int MUGEN = static_cast<int>(EN_DUNGEON_MODE::EN03_MUGEN);
constexpr int BIG = static_cast<int>(EN_DUNGEON_MODE::EN04_BIG);
constexpr int WORLD = static_cast<int>(EN_DUNGEON_MODE::EN05_WORLD);
constexpr int LABO = static_cast<int>(EN_DUNGEON_MODE::EN06_LABO);
constexpr int WORLDS = static_cast<int>(EN_MAIN_MAP::NUM);  // the main dungeons' worlds on the map

constexpr int R(EN_DUNGEON_RULE r) {
    return static_cast<int>(r);
}

}  // namespace

const std::array<std::string, 6>& BattleRules::StageAddres() {
    return StageCatalog::StageAddres();
}

const std::string& BattleRules::SkyAddres() {
    static const std::string prefix = "Assets/98_Prefab/Stage/00_Sky/SKY";
    return prefix;
}

std::string BattleRules::StageKey(const RunInputs& run, const std::array<std::string, 6>& prefixes) {
    // One key rule for the battle and the content check, which looks every launch up by it.
    return StageCatalog::StageKey(run.m_Dungeon, run.m_StageIdx, run.m_BigStageIdx, run.m_World, prefixes);
}

int BattleRules::SkyEntry(const RunInputs& run) {
    // The laboratory mode takes its sky from the layout but its music from the stage, which is why
    // this test and the one in MusicEntry differ.
    return (run.m_Dungeon == BIG || run.m_Dungeon == LABO) ? run.m_BigStageIdx : run.m_StageIdx;
}

int BattleRules::MusicEntry(const RunInputs& run) {
    return run.m_Dungeon == BIG ? run.m_BigStageIdx : run.m_StageIdx;
}

int BattleRules::BossSetId(const RunInputs& run) {
    switch (run.m_Dungeon) {
        case MAIN:
            // In the main mode only entries from 12 up bring their own set: 11 gives -1, 12 gives
            // m_BigMonsterIdx, which may itself be -1.
            return run.m_StageIdx >= 12 ? run.m_BigMonsterIdx : -1;
        case EVENT:
            return run.m_StageIdx == 22 ? run.m_BigMonsterIdx : -1;
        case BIG:
        case LABO:
            return run.m_BigMonsterIdx;
        default:
            return -1;
    }
}

TimeLimit BattleRules::TimeLimitFor(const RunInputs& run) {
    // The mode is tested before the rule, so an endless run gets 300 seconds even when its rule
    // carries another limit. HandicapToast keeps the same order, so toast and timer agree.
    if (run.m_Dungeon == MUGEN) {
        return {true, 300.0f, "05:00"};
    }
    if (run.m_Rule == R(EN_DUNGEON_RULE::EN05_TIME_LIMIT_3MIN)) {
        // The seconds, the first text and the toast state one span in three places: 270 seconds,
        // 04:30 and 4分30秒. Change them together.
        return {true, 270.0f, "04:30"};
    }
    if (run.m_Rule == R(EN_DUNGEON_RULE::EN17_TIME_LIMIT_6MIN)) {
        return {true, 540.0f, "09:00"};
    }
    if (run.m_Rule == R(EN_DUNGEON_RULE::EN33_TIME_LIMIT_4MIN)) {
        return {true, 240.0f, "04:00"};
    }
    // Untimed runs still carry 300 seconds, so callers must go by the timed flag and not by the
    // number.
    return {false, 300.0f, {}};
}

std::string_view BattleRules::HandicapToast(const RunInputs& run) {
    if (run.m_Dungeon == MUGEN) {
        return "制限時間は 5分 です";
    }
    switch (static_cast<EN_DUNGEON_RULE>(run.m_Rule)) {
        case EN_DUNGEON_RULE::EN05_TIME_LIMIT_3MIN:
            return "制限時間は 4分30秒 です";
        case EN_DUNGEON_RULE::EN17_TIME_LIMIT_6MIN:
            return "制限時間は 9分00秒 です";
        case EN_DUNGEON_RULE::EN33_TIME_LIMIT_4MIN:
            return "制限時間は 4分00秒 です";
        case EN_DUNGEON_RULE::EN06_NOUSE_VIT:
            return "防御モード 使用不可";
        case EN_DUNGEON_RULE::EN07_NOEF_WEPON:
            return "装備品は無効化されます";
        case EN_DUNGEON_RULE::EN10_ATK_SPD_DOWN50:
            return "攻撃速度が50%低下します";
        case EN_DUNGEON_RULE::EN12_ATK_DOWN50:
            return "攻撃力が50%低下します";
        case EN_DUNGEON_RULE::EN13_VIT_DOWN50:
            return "防御力が50%低下します";
        case EN_DUNGEON_RULE::EN14_AVS_DOWN50:
            return "攻撃力/防御力/攻撃速度が\n50%低下します";
        case EN_DUNGEON_RULE::EN16_SKILL2_NONE:
            return "スキル2 使用不可";
        case EN_DUNGEON_RULE::EN26_HP_NONE:
            return "HP が 非表示化";
        // Both shared-HP rules fall through to one message.
        case EN_DUNGEON_RULE::EN32_HP_TOTAL:
        case EN_DUNGEON_RULE::EN39_HP_TOTAL_JOB_ALL:
            return "パーティーの HP が統合されます";
        default:
            return {};
    }
}

std::string BattleRules::OutOfRange(const RunInputs& run) {
    struct Field {
        const char* name;
        int value, lo, hi;
    };
    // Checked in this order, and only the first bad field is reported. The layout and the boss set
    // may be -1, while the stage index may not: a stageIdx of -1 returns "stageIdx -1".
    const Field fields[] = {
        {"mode", run.m_Dungeon, MAIN, LABO},
        {"stageIdx", run.m_StageIdx, 0, Common::STAGE_ROWS - 1},
        {"bigStageIdx", run.m_BigStageIdx, -1, Common::STAGE_ROWS - 1},
        {"bigMonsterIdx", run.m_BigMonsterIdx, -1, Common::STAGE_ROWS - 1},
        {"world", run.m_World, 0, WORLDS - 1},
        {"rule", run.m_Rule, 0, static_cast<int>(EN_DUNGEON_RULE::NUM) - 1},
    };
    for (const Field& f : fields) {
        if (f.value < f.lo || f.value > f.hi) {
            return std::string(f.name) + " " + std::to_string(f.value);
        }
    }
    return {};
}

float BattleRules::DeathPer(int mode) {
    // 0.015 is a chance of 1.5 percent; the endless and world modes, and any unknown value, get
    // none.
    return (mode == MAIN || mode == EVENT || mode == BIG || mode == LABO) ? 0.015f : 0.0f;
}

}  // namespace dg
