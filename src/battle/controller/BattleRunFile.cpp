/*
 * Turns a JSON run into the fields of DungeonData. Apply and Load share one reader, and Load also
 * reads the file and demands a stage the content holds. The reader works in two phases: it parses
 * and checks everything into locals, then copies them to DungeonData in one block. A refusal
 * therefore leaves the previous run untouched and puts the reason in the error text.
 */
#include "battle/controller/BattleRunFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/content/BattleContent.h"
#include "battle/controller/BattleRules.h"
#include "core/Common.h"
#include "core/DungeonData.h"
#include "core/enums/EN_DUNGEON_MODE.h"
#include "core/enums/EN_MAIN_MAP.h"
#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"
#include "platform/storage/RecordFields.h"
#include "platform/util/RegularFile.h"

namespace dg {
namespace {

// A run the content has no stage for would start a battle scene with nothing in it.
bool HasStage(const RunInputs& run, std::string& error) {
    const bool main = run.m_Dungeon == static_cast<int>(EN_DUNGEON_MODE::EN01_MAIN);
    // Main, big and laboratory runs are looked up by bigStageIdx, the others by stageIdx. The
    // choice also decides which field the error names, so it has to match what StageKey uses for
    // the mode.
    const bool byLayout = main || run.m_Dungeon == static_cast<int>(EN_DUNGEON_MODE::EN04_BIG) ||
                          run.m_Dungeon == static_cast<int>(EN_DUNGEON_MODE::EN06_LABO);
    const char* field = byLayout ? "bigStageIdx" : "stageIdx";
    const int index = byLayout ? run.m_BigStageIdx : run.m_StageIdx;
    // The range is checked before the key is built, since bigStageIdx reaches this point with only
    // the int limits applied.
    if (index >= 0 && index < CommonLib::Common::STAGE_ROWS) {
        const std::vector<std::string> keys = BattleContent::StageKeys();
        if (std::find(keys.begin(), keys.end(), BattleRules::StageKey(run)) != keys.end()) {
            return true;
        }
    }
    error = std::string("\"") + field + "\" " + std::to_string(index) + " names no stage of mode " +
            std::to_string(run.m_Dungeon) +
            (main ? " in world " + std::to_string(run.m_World) : std::string());
    return false;
}

}  // namespace

bool BattleRunFile::Apply(const std::string& jsonText, std::string& error) {
    return Read(jsonText, error, /*requireStage=*/false);
}

bool BattleRunFile::Read(const std::string& jsonText, std::string& error, bool requireStage) {
    // The false turns exceptions off, so malformed text comes back as a discarded value and is
    // refused below.
    const nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the run file is not a JSON object";
        return false;
    }
    // Whole numbers within [min, max]; anything wider than an int is refused rather than wrapped.
    const auto number = [&](const char* key, int fallback, int& out,
                            int min = std::numeric_limits<int>::min(),
                            int max = std::numeric_limits<int>::max()) {
        // A missing key is not an error and takes the fallback, which is not checked against the
        // range.
        if (!j.contains(key)) {
            out = fallback;
            return true;
        }
        const nlohmann::json& v = j[key];
        // Only JSON integers pass: 1.0, "1" and true are all refused.
        if (!v.is_number_integer()) {
            error = std::string("\"") + key + "\" must be a whole number";
            return false;
        }
        // The parser stores non-negative integers as unsigned, so these are compared in 64 bits
        // with the upper limit alone; that suffices while no caller passes a min above 0. For
        // example 4294967296 is refused here, where a plain conversion to int could wrap it to 0.
        const bool fits = v.is_number_unsigned()
                              ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                              : v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max;
        if (!fits) {
            error = std::string("\"") + key + "\" is " + v.dump() + ", outside " + std::to_string(min) +
                    " to " + std::to_string(max);
            return false;
        }
        out = v.get<int>();
        return true;
    };
    int mode = 0, stage = 0, big = 0, set = -1, world = 0, rule = 0;
    // The chain stops at the first refusal, so the error names the earliest bad field in this
    // order. bigStageIdx, bigMonsterIdx and rule are held only to the int range.
    if (!number("mode", 0, mode, 0, static_cast<int>(BattleRules::StageAddres().size()) - 1) ||
        !number("stageIdx", 0, stage, 0, CommonLib::Common::STAGE_ROWS - 1) ||
        !number("bigStageIdx", 0, big) || !number("bigMonsterIdx", -1, set) ||
        !number("world", 0, world, 0, static_cast<int>(EN_MAIN_MAP::NUM) - 1) || !number("rule", 0, rule)) {
        return false;
    }
    // Asked before the party is decoded, so a wrong stage is reported ahead of a wrong member.
    if (requireStage && !HasStage(RunInputs{mode, stage, big, set, world, rule}, error)) {
        return false;
    }
    if (!j.contains("party") || !j["party"].is_array() || j["party"].size() != 4) {
        error = "\"party\" must list four members";
        return false;
    }
    std::array<std::shared_ptr<CharcterData>, 4> party{};
    std::array<std::shared_ptr<WeponData>, 4> wepons{};
    for (std::size_t i = 0; i < 4; ++i) {
        auto c = std::make_shared<CharcterData>();
        if (!DecodeRecord(j["party"][i], *c)) {
            error = "member " + std::to_string(i) + " is not a character record";
            return false;
        }
        party[i] = c;
        // Weapons are optional at every level: no list, a short list or a null entry leaves that
        // member's pointer empty. Entries past the fourth are ignored.
        if (j.contains("wepons") && j["wepons"].is_array() && i < j["wepons"].size() &&
            !j["wepons"][i].is_null()) {
            auto w = std::make_shared<WeponData>();
            if (!DecodeRecord(j["wepons"][i], *w)) {
                error = "weapon " + std::to_string(i) + " is not a weapon record";
                return false;
            }
            wepons[i] = w;
        }
    }
    // The endless ranking the run posts to, and the player's best in it, as the dungeon selection
    // hands them over.
    std::string mugenVer;
    int highScore = 0;
    if (j.contains("mugenVer")) {
        if (!j["mugenVer"].is_string()) {
            error = "\"mugenVer\" must be a text";
            return false;
        }
        mugenVer = j["mugenVer"].get<std::string>();
    }
    if (!number("highScore", 0, highScore)) {
        return false;
    }
    // Nothing below can refuse the run, so the fields change together. A new check belongs above
    // this line.
    DungeonData::m_MugenVer = mugenVer;
    DungeonData::m_HighScore = highScore;
    DungeonData::m_Dungeon = mode;
    DungeonData::m_StageIdx = stage;
    DungeonData::m_BigStageIdx = big;
    DungeonData::m_BigMonsterIdx = set;
    DungeonData::m_World = world;
    DungeonData::m_Rule = rule;
    DungeonData::m_PartyData = party;
    DungeonData::m_WeponData = wepons;
    return true;
}

bool BattleRunFile::Load(const std::string& path, std::string& error) {
    RegularFile::Result file = RegularFile::Read(path, MAX_BYTES);
    // The file reader's own message is handed on as it is, and the text is touched only after a
    // successful read.
    if (!file.Ok()) {
        error = file.error;
        return false;
    }
    return Read(*file.text, error, /*requireStage=*/true);
}

}  // namespace dg
