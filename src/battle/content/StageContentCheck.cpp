/*
 * Checks the parsed stage and boss files against the monster table, the enum ranges and a set of
 * animator controller keys, and returns a list of problems instead of stopping at the first.
 * Shipped gathers the real data and passes it to Run, which hands it to a Checker made for that
 * one call. The Checker walks the stages, then the music and sky table, then the bosses, adding to
 * one shared error list. The stages must come before the table, because the table's skies are
 * compared with those collected from the stages.
 */
#include "battle/content/StageContentCheck.h"

#include <map>
#include <nlohmann/json.hpp>

#include "battle/content/BattleContent.h"
#include "battle/content/BossContent.h"
#include "battle/controller/BattleRules.h"
#include "battle/stage/EN_SKY.h"
#include "core/enums/EN_BGM.h"
#include "core/master/MasterTables.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {
namespace {

using Json = nlohmann::json;

constexpr const char* STAGES = "stages.json";
constexpr const char* BOSSES = "bosses.json";
// The enum's NUM entry serves as an exclusive upper bound, so a new sky or track placed before it
// widens the accepted range without a change here.
constexpr int SKIES = static_cast<int>(EN_SKY::NUM);
constexpr int TRACKS = static_cast<int>(EN_BGM::NUM);
// What the stage builds from its sensor list.
constexpr const char* SENSOR_KINDS[] = {"boss", "levelUp", "ground", "change", "middle"};

// Keeps the state of a single run: the errors and the skies build up as it goes and are not reset,
// so a second run needs a new Checker.
class Checker {
public:
    // Only the number of monster rows is kept, since an id is valid when it is an index into that
    // table. The controller set is held by reference and must outlive the Checker.
    Checker(const MasterTables& t, const std::set<std::string>& controllers)
        : m_monsters(static_cast<int>(t.m_MonsterInfo.size())), m_controllers(controllers) {}

    // The two files are judged independently: a malformed stage file yields one error for its
    // shape, and the bosses are still checked.
    std::vector<ContentError> Run(const Json& stages, const Json& bosses) {
        if (!stages.is_object() || !stages.contains("stages") || !stages["stages"].is_array()) {
            Fail(STAGES, "", "not a stage file (an object with a \"stages\" list)");
        } else {
            Stages(stages);
        }
        if (!bosses.is_object()) {
            Fail(BOSSES, "", "not a boss file (an object)");
        } else {
            Bosses(bosses);
        }
        // These controllers are needed whatever the files list, so they are checked even when the
        // stage file was refused. The empty entry ties the error to the file as a whole.
        for (const std::string& key :
             {BattleContent::MonsterController("melee"), std::string(BattleContent::HEALTHBAR_CONTROLLER),
              std::string(BattleContent::MAGIC_CONTROLLER)}) {
            Controller(STAGES, "", key, "every stage's monsters and the party");
        }
        return std::move(m_errors);
    }

private:
    void Fail(const char* file, std::string entry, std::string message) {
        m_errors.push_back(ContentError{file, std::move(entry), std::move(message)});
    }

    // A whole number of the field, or nothing (reported) when it is absent or of another kind.
    std::optional<int> Int(const char* file, const std::string& entry, const Json& o, const char* field) {
        // The object and presence tests come first because indexing a const JSON value needs an
        // existing key. A number written as 3.0 is refused too, as it parses as a float.
        if (!o.is_object() || !o.contains(field) || !o[field].is_number_integer()) {
            Fail(file, entry, std::string(field) + " must be a whole number");
            return std::nullopt;
        }
        return o[field].get<int>();
    }

    // Ids run from 0 to the row count minus 1: with 40 rows, 39 passes while 40 and -1 are
    // reported.
    void Monster(const char* file, const std::string& entry, const std::string& field, int id) {
        if (id < 0 || id >= m_monsters) {
            Fail(file, entry,
                 field + " " + std::to_string(id) + " names no monster (monsters.json has " +
                     std::to_string(m_monsters) + "), so it has no template");
        }
    }

    // A list of monster ids under `entry`, each a row of the table; answers whether it names any.
    bool Ids(const char* file, const std::string& entry, const std::string& field, const Json& ids) {
        // The array test sits in the loop condition, so any other kind of value is passed over
        // without an error and answers false.
        for (std::size_t k = 0; ids.is_array() && k < ids.size(); ++k) {
            const std::string f = field + "[" + std::to_string(k) + "]";
            if (!ids[k].is_number_integer()) {
                Fail(file, entry, f + " must be a monster id");
            } else {
                Monster(file, entry, f, ids[k].get<int>());
            }
        }
        // Entries reported as bad still count here, so a list holding only wrong ids answers true
        // and its controllers are checked as well.
        return ids.is_array() && !ids.empty();
    }

    void Controller(const char* file, const std::string& entry, const std::string& key, const char* who) {
        if (!m_controllers.count(key)) {
            Fail(file, entry,
                 std::string(who) + " need the animator controller \"" + key + "\", which is missing");
        }
    }

    // Checks one monster set, either a stage's own or one from its "sets" list. The argument `at`
    // is the path put in front of each message, such as "sets[2]".
    void Set(const std::string& entry, const std::string& at, const Json& set) {
        if (!set.is_object()) {
            Fail(STAGES, entry, at + " must be a monster set (an object)");
            return;
        }
        // The wave list is required and may not be empty, unlike the boss fields and the middle
        // list, which are checked only when present.
        if (!set.contains("monsters") || !set["monsters"].is_array() || set["monsters"].empty()) {
            Fail(STAGES, entry, at + ".monsters must list the monsters of the waves");
        } else {
            for (std::size_t k = 0; k < set["monsters"].size(); ++k) {
                const std::string f = at + ".monsters[" + std::to_string(k) + "]";
                if (const auto id = Int(STAGES, entry, set["monsters"][k], "id")) {
                    Monster(STAGES, entry, f + ".id", *id);
                }
            }
        }
        for (const char* field : {"boss", "rareBoss"}) {
            if (set.contains(field)) {
                // The value -1 is accepted without a table lookup; any other number must be a
                // monster row. Int has already reported a value that is not whole.
                if (const auto id = Int(STAGES, entry, set, field); id && *id != -1) {
                    Monster(STAGES, entry, at + "." + field, *id);
                }
            }
        }
        if (set.contains("middle")) {
            Ids(STAGES, entry, at + ".middle", set["middle"]);
        }
    }

    void Stages(const Json& file) {
        const Json& list = file["stages"];
        // Maps each key to the first stage that used it, so that a repeat can name its
        // counterpart.
        std::map<std::string, std::size_t> keys;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& st = list[i];
            const std::string key = st.is_object() && st.contains("key") && st["key"].is_string()
                                        ? st["key"].get<std::string>()
                                        : std::string();
            const std::string entry =
                "stages[" + std::to_string(i) + "]" + (key.empty() ? "" : " (" + key + ")");
            if (key.empty()) {
                Fail(STAGES, entry, "key must name the stage's template");
                // A stage without a key gets no further checks and its sky is not collected, so a
                // table row relying on that sky is reported as well.
                continue;
            }
            // emplace leaves the first entry in place. If stages 2 and 5 share a key, the error is
            // filed under stages[5] and names stages[2]. The repeated stage still goes through the
            // checks below.
            if (const auto [it, fresh] = keys.emplace(key, i); !fresh) {
                Fail(STAGES, entry,
                     "key is also stages[" + std::to_string(it->second) + "]'s: one of them is never built");
            }
            if (const auto sky = Int(STAGES, entry, st, "sky")) {
                // Sky 0 is refused here, whereas track 0 is a valid bgm below.
                if (*sky < 1 || *sky >= SKIES) {
                    Fail(STAGES, entry,
                         "sky " + std::to_string(*sky) + " names no sky (1 to " + std::to_string(SKIES - 1) +
                             ")");
                } else {
                    // Only skies within the range are collected; the table check after this loop
                    // depends on the finished set.
                    m_skies.insert(*sky);
                }
            }
            // An absent or wrongly typed bgm leaves the optional empty, so the range test is
            // skipped and the fault is reported once, by Int.
            if (const auto bgm = Int(STAGES, entry, st, "bgm"); bgm && (*bgm < 0 || *bgm >= TRACKS)) {
                Fail(STAGES, entry, "bgm " + std::to_string(*bgm) + " names no music track");
            }
            if (!st.contains("own")) {
                Fail(STAGES, entry, "own must be the stage's own monster set");
            } else {
                Set(entry, "own", st["own"]);
            }
            if (st.contains("sets")) {
                for (std::size_t k = 0; st["sets"].is_array() && k < st["sets"].size(); ++k) {
                    Set(entry, "sets[" + std::to_string(k) + "]", st["sets"][k]);
                }
            }
            if (st.contains("sensors")) {
                for (std::size_t k = 0; st["sensors"].is_array() && k < st["sensors"].size(); ++k) {
                    const Json& s = st["sensors"][k];
                    // A sensor that is not an object gets an empty kind, which matches no known
                    // kind and is reported below.
                    const std::string kind = s.is_object() ? s.value("kind", "") : "";
                    bool known = false;
                    for (const char* k2 : SENSOR_KINDS) {
                        known = known || kind == k2;
                    }
                    if (!known) {
                        Fail(STAGES, entry,
                             "sensors[" + std::to_string(k) + "].kind \"" + kind +
                                 "\" is no sensor the stage builds");
                    }
                }
            }
        }
        // The scene's stage table: music and sky per mode and stage, the sky one some stage carries.
        if (!file.contains("table") || !file["table"].is_object()) {
            Fail(STAGES, "table", "the music and sky table per mode is missing");
        } else {
            // Mode names are taken as they come and used only to label the entry, for example
            // "table.x[3]" for the fourth row of mode x.
            for (const auto& [mode, rows] : file["table"].items()) {
                for (std::size_t i = 0; rows.is_array() && i < rows.size(); ++i) {
                    const std::string entry = "table." + mode + "[" + std::to_string(i) + "]";
                    if (const auto bgm = Int(STAGES, entry, rows[i], "bgm");
                        bgm && (*bgm < 0 || *bgm >= TRACKS)) {
                        Fail(STAGES, entry, "bgm " + std::to_string(*bgm) + " names no music track");
                    }
                    // Stricter than the stages' own range test: a sky inside the enum range still
                    // fails here when no stage carries it.
                    if (const auto sky = Int(STAGES, entry, rows[i], "sky"); sky && !m_skies.count(*sky)) {
                        Fail(STAGES, entry,
                             "sky " + std::to_string(*sky) + " has no template: no stage carries " +
                                 BattleRules::SkyKey(*sky));
                    }
                }
            }
        }
        for (const char* kind : {"ranged", "bomber"}) {
            if (!file.contains(kind)) {
                continue;
            }
            // Controllers are demanded only when the list names something, so an absent or empty
            // list passes without them.
            if (!Ids(STAGES, kind, kind, file[kind])) {
                continue;
            }
            // The list name doubles as the controller suffix: "bomber" leads to
            // "battle/monster_bomber".
            Controller(STAGES, kind, BattleContent::MonsterController(kind), "these monsters");
            if (std::string(kind) == "ranged") {
                Controller(STAGES, kind, BattleContent::PROJECTILE_CONTROLLER, "their projectiles");
            }
        }
    }

    void Bosses(const Json& file) {
        if (file.contains("skill")) {
            const Json& skill = file["skill"];
            // The object test in the condition runs before the first it.key(), which only an
            // iterator over an object supports.
            for (auto it = skill.begin(); skill.is_object() && it != skill.end(); ++it) {
                const std::string entry = "skill." + it.key();
                int id = -1;
                // JSON object keys are text, so the id has to be parsed. stoi throws when there is
                // no leading number or when it does not fit an int, and both cases become -1.
                try {
                    std::size_t used = 0;
                    id = std::stoi(it.key(), &used);
                    // stoi stops at the first character that is not a digit, so the consumed
                    // length is compared: "12x" uses 2 of 3 characters and becomes -1, which
                    // Monster then reports.
                    id = used == it.key().size() ? id : -1;
                } catch (const std::exception&) {
                    id = -1;
                }
                Monster(BOSSES, entry, "the boss", id);
                // The type is tested before get, so text is reported rather than converted. The
                // lower limit matches the loader, which leaves out intervals below 1.
                if (!it.value().is_number_integer() || it.value().get<int>() < 1) {
                    Fail(BOSSES, entry, "the seconds between two skills must be a whole number above 0");
                }
            }
            if (skill.is_object() && !skill.empty()) {
                Controller(BOSSES, "skill", BossContent::SKILL_CONTROLLER, "the timed skills");
            }
        }
        for (const char* list : {"phases", "ranged"}) {
            if (!file.contains(list)) {
                continue;
            }
            if (!Ids(BOSSES, list, list, file[list])) {
                continue;
            }
            if (std::string(list) == "phases") {
                // Both controllers are needed, as Dress gives a phase boss the pair together.
                for (const char* key : BossContent::PHASE_CONTROLLERS) {
                    Controller(BOSSES, list, key, "the element phases");
                }
            } else {
                // Shooting bosses use the ordinary monsters' ranged body and projectile
                // controllers, the same keys that Dress and BuildProjectile set.
                Controller(BOSSES, list, BattleContent::MonsterController("ranged"), "the shooting bosses");
                Controller(BOSSES, list, BattleContent::PROJECTILE_CONTROLLER, "their projectiles");
            }
        }
    }

    int m_monsters;
    const std::set<std::string>& m_controllers;
    std::set<int> m_skies;  // the skies some stage carries, so has a template
    std::vector<ContentError> m_errors;
};

}  // namespace

std::vector<ContentError> StageContentCheck::Run(const nlohmann::json& stages, const nlohmann::json& bosses,
                                                 const MasterTables& tables,
                                                 const std::set<std::string>& controllers) {
    // The temporary Checker lives until the end of this statement, and so does the reference it
    // holds to the controllers.
    return Checker(tables, controllers).Run(stages, bosses);
}

std::vector<ContentError> StageContentCheck::Shipped(const MasterTables& tables) {
    std::vector<ContentError> errors;
    if (!BattleContent::Error().empty()) {
        errors.push_back({STAGES, "", BattleContent::Error()});
    }
    if (!BossContent::Error().empty()) {
        errors.push_back({BOSSES, "", BossContent::Error()});
    }
    // A file that failed to load is null, and checking it would add a second, vaguer error for the
    // same cause.
    if (!errors.empty()) {
        return errors;
    }
    AnimatorControllerRegistry controllers;
    controllers.LoadFolder(AnimatorControllerRegistry::DefaultFolder());
    const std::vector<std::string> keys = controllers.Keys();
    // The key list becomes a temporary set, which lasts until Run has returned its errors by
    // value.
    return Run(BattleContent::StageFile(), BossContent::File(), tables, {keys.begin(), keys.end()});
}

}  // namespace dg
