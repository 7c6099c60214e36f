/*
 * Equips a placed boss with child objects, components and controller keys chosen by its monster
 * id. The boss file is parsed on the first call that needs it and then served from one shared
 * result, which also holds the error text. Dressing a main boss looks up the traits of its m_ID
 * and builds only the parts they call for, so m_ID must be set first. A middle boss takes the
 * shared parts and its own sprite, with no trait lookup.
 */
#include "battle/content/BossContent.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "battle/content/BattleContent.h"
#include "battle/controller/BattleLayers.h"
#include "battle/controller/BattleLooks.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/BossMonsterThrowAttackSenser.h"
#include "battle/enemies/BossSkillAnimReciver.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "core/master/MasterStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

struct Data {
    nlohmann::json file;
    std::map<int, int> skill;
    std::set<int> phases, ranged;
    std::string error;
};

// The static local runs the lambda once per process, so a failed read is kept as well and later
// changes to the file go unnoticed until a restart.
const Data& Load() {
    static const Data data = [] {
        Data d;
        const auto path = MasterStore::DataDir() / "stages" / "bosses.json";
        std::ifstream in(path);
        if (!in) {
            d.error = "cannot read " + path.string();
            return d;
        }
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, malformed JSON comes back as a discarded value, which the
        // next test turns into an error text.
        const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            d.error = path.string() + " is not a boss file";
            return d;
        }
        // The raw file is stored before any filtering, so File() still shows the entries left out
        // below and the content check can report them.
        d.file = j;
        if (j.contains("skill") && j["skill"].is_object()) {
            for (const auto& [id, seconds] : j["skill"].items()) {
                // An interval of 0 already means no timed skill, so such entries are left out:
                // "12": 0 adds nothing, while "12": 8 stores 8 for monster 12.
                if (seconds.is_number_integer() && seconds.get<int>() > 0) {
                    d.skill[std::stoi(id)] = seconds.get<int>();
                }
            }
        }
        for (const char* key : {"phases", "ranged"}) {
            if (j.contains(key) && j[key].is_array()) {
                for (const auto& id : j[key]) {
                    if (id.is_number_integer()) {
                        (std::string(key) == "phases" ? d.phases : d.ranged).insert(id.get<int>());
                    }
                }
            }
        }
        return d;
    }();
    return data;
}

GameObject* Child(GameObject& parent, const char* name, Vec3 at) {
    GameObject* o = parent.GetEngine().CreateObject(name, &parent);
    o->GetTransform().SetLocalPosition(at);
    return o;
}

// Has the shape of a Prefab, a function that fills the root it is given, so Dress can store it
// directly in m_Magic.
void BuildProjectile(GameObject& root) {
    root.SetLayer(BattleLayers::EFFECT);
    auto* anim = root.AddComponent<Animator>();
    anim->SetController(BattleContent::PROJECTILE_CONTROLLER);
    BattleLooks::Figure(*root.AddComponent<SpriteRenderer>(), "magic/boss", BattleLooks::PROJECTILE);
    auto* shot = root.AddComponent<BossMonsterThrowAttackSenser>();
    shot->m_Ani = anim;
    shot->m_Rb = root.AddComponent<Rigidbody2D>();
}

void Markers(BossCommon& boss) {
    boss.m_DropItemObj = BattleContent::DropMarker(BattleContent::ITEM_MARKER_SPRITE);
    boss.m_DropWeponObj = BattleContent::DropMarker(BattleContent::WEPON_MARKER_SPRITE);
}

}  // namespace

BossContent::Traits BossContent::Of(int monsterId) {
    const Data& d = Load();
    // An id the file does not list, or any id after a failed read, keeps these defaults and gets
    // no extras.
    Traits t;
    if (auto it = d.skill.find(monsterId); it != d.skill.end()) {
        t.skillInterval = it->second;
    }
    t.phases = d.phases.count(monsterId) != 0;
    t.ranged = d.ranged.count(monsterId) != 0;
    return t;
}

const std::string& BossContent::Error() {
    return Load().error;
}

const nlohmann::json& BossContent::File() {
    return Load().file;
}

void BossContent::Dress(BossMonsterAI& boss) {
    GameObject& o = boss.GetGameObject();
    boss.m_DamageTra = Child(o, "DamageTra", {0.0f, 2.0f, 0.0f});
    Markers(boss);
    const Traits t = Of(boss.m_ID);
    if (t.skillInterval > 0) {
        boss.m_Skill = true;
        boss.m_SkillSecInterval = t.skillInterval;
        GameObject* skill = Child(o, "Skill", {0.0f, 0.0f, 0.0f});
        skill->AddComponent<Animator>()->SetController(SKILL_CONTROLLER);
        skill->AddComponent<SpriteRenderer>()->SetSpriteKey("effect/boss_skill");
        skill->AddComponent<BossSkillAnimReciver>()->m_BossAI = &boss;
        // Switched off only after its components are in place; the phase effect below starts
        // hidden in the same way.
        skill->SetActive(false);
        boss.m_SkillObj = skill;
        GameObject* countdown = Child(o, "SkillSec", {0.0f, 2.6f, 0.0f});
        boss.m_SkillSecText = countdown->AddComponent<Text>();
    }
    if (t.phases) {
        boss.m_Vajura = true;
        boss.m_VajuraAnim = {PHASE_CONTROLLERS[0], PHASE_CONTROLLERS[1]};
        GameObject* ef = Child(o, "VajuraEF", {0.0f, 0.9f, 0.0f});
        ef->AddComponent<SpriteRenderer>()->SetSpriteKey("effect/boss_phase");
        ef->SetActive(false);
        boss.m_VajuraEF = ef;
    }
    if (t.ranged) {
        boss.m_Magic = BuildProjectile;
        boss.m_MagicRec = Child(o, "MagicRec", {-0.6f, 1.0f, 0.0f});
        // Replaces the body's controller with the shooting one, so m_Anim must be set before
        // Dress. Without an animator only this swap is skipped.
        if (Animator* a = boss.m_Anim.Get()) {
            a->SetController(BattleContent::MonsterController("ranged"));
        }
    }
}

void BossContent::Dress(MidleBossMonsterAI& boss) {
    GameObject& o = boss.GetGameObject();
    boss.m_DamageTra = Child(o, "DamageTra", {0.0f, 2.0f, 0.0f});
    Markers(boss);
    // Looked up on the boss's own object, so the renderer must have been added before this call.
    boss.m_Spr = o.GetComponent<SpriteRenderer>();
}

}  // namespace dg
