#include "battle/controller/BattleRunFile.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/DungeonData.h"
#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"
#include "platform/storage/RecordFields.h"

namespace dg {

bool BattleRunFile::Apply(const std::string& jsonText, std::string& error) {
    const nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the run file is not a JSON object";
        return false;
    }
    const auto number = [&](const char* key, int fallback, int& out) {
        if (!j.contains(key)) {
            out = fallback;
            return true;
        }
        if (!j[key].is_number_integer()) {
            error = std::string("\"") + key + "\" must be a whole number";
            return false;
        }
        out = j[key].get<int>();
        return true;
    };
    int mode = 0, stage = 0, big = 0, set = -1, world = 0, rule = 0;
    if (!number("mode", 0, mode) || !number("stageIdx", 0, stage) || !number("bigStageIdx", 0, big) ||
        !number("bigMonsterIdx", -1, set) || !number("world", 0, world) || !number("rule", 0, rule)) {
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
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Apply(text.str(), error);
}

}  // namespace dg
