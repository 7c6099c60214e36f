/*
 * Turns the stage file and the monster table into templates that build whole object trees in code.
 * Data reads the file on first use and keeps the result or the error text for the other functions.
 * Register then stores a builder under each stage, sky and monster key; nothing is created until
 * such a builder is called with an empty root object. The master tables have to be loaded before
 * Register, since their size decides how many monster templates there are.
 */
#include "battle/content/BattleContent.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "battle/content/BossContent.h"
#include "battle/content/StageContentCheck.h"
#include "battle/controller/BattleLayers.h"
#include "battle/controller/BattleLooks.h"
#include "battle/controller/BattleRules.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/Healthbar.h"
#include "battle/enemies/MNAnimationReciver.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/enemies/MonsterBattleSenser.h"
#include "battle/enemies/MonsterDamegeSenser.h"
#include "battle/enemies/MonsterThrowAttackSenser.h"
#include "battle/party/ThrowAttackSenser.h"
#include "battle/stage/BossAreaSenser.h"
#include "battle/stage/DungeonLevelUpSenser.h"
#include "battle/stage/DungeonMonsterChangeSenser.h"
#include "battle/stage/GroundMoveSenser.h"
#include "battle/stage/MiddleBossSenser.h"
#include "battle/stage/StageManager.h"
#include "core/helpers/FadeUp.h"
#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {
namespace {

using Json = nlohmann::json;

// The stages, bosses and their keys are checked with the master data whenever the battle is part of
// the program: a stage naming a monster that is not there must stop the game at start, not in a run.
const bool STAGE_CHECK_ADDED = MasterStore::AddCheck(&StageContentCheck::Shipped);

// The parsed stage file and what is drawn from it. `table` holds one list of music and sky pairs
// for each mode from 0 to 5; `ranged` and `bomber` hold monster ids. An empty `error` after
// loading means the file was usable.
struct Content {
    Json file;
    Json stages;
    std::array<ST_STAGES, 6> table{};
    std::set<int> ranged, bomber, spawned;
    std::string error;
    bool loaded = false;
};

// Loads on the first call and returns the same object ever after, so references handed out from it
// stay valid for the life of the program.
Content& Data() {
    static Content content;
    if (content.loaded) {
        return content;
    }
    // Set before reading, so a failed load is not tried again; the first error stays.
    content.loaded = true;
    const auto path = MasterStore::DataDir() / "stages" / "stages.json";
    std::ifstream in(path);
    if (!in) {
        content.error = "cannot read " + path.string();
        return content;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: malformed text comes back as a discarded value and
    // ends as an error message below.
    Json j = Json::parse(text.str(), nullptr, false);
    // The order matters: the key may be looked up only once the value is known to be an object,
    // and indexed only once the key is known to exist.
    if (j.is_discarded() || !j.is_object() || !j.contains("stages") || !j["stages"].is_array()) {
        content.error = path.string() + " is not a stage file";
        return content;
    }
    content.file = j;
    content.stages = j["stages"];
    if (j.contains("table") && j["table"].is_object()) {
        for (int mode = 0; mode < 6; ++mode) {
            // JSON keys are strings, so mode 2 is looked up as "2". A mode that is absent keeps an
            // empty list.
            const std::string m = std::to_string(mode);
            if (!j["table"].contains(m)) {
                continue;
            }
            for (const Json& e : j["table"][m]) {
                content.table[static_cast<std::size_t>(mode)].mng.push_back(
                    {e.value("bgm", 0), e.value("sky", 0)});
            }
        }
    }
    // Both lists are optional; an id found in neither is built as a melee monster by Register.
    for (const char* key : {"ranged", "bomber"}) {
        if (j.contains(key) && j[key].is_array()) {
            for (const Json& v : j[key]) {
                (std::string(key) == "ranged" ? content.ranged : content.bomber).insert(v.get<int>());
            }
        }
    }
    return content;
}

// A collider on a child of `parent`.
BoxCollider2D* AddCollider(GameObject& parent, const char* name, int layer, Vec2 offset, Vec2 size,
                           const char* tag = nullptr) {
    // Each collider gets an object of its own because layer and tag belong to the object, and the
    // parts of one monster need different ones.
    GameObject* o = parent.GetEngine().CreateObject(name, &parent);
    o->SetLayer(layer);
    if (tag != nullptr) {
        o->SetTag(tag);
    }
    auto* c = o->AddComponent<BoxCollider2D>();
    c->offset = offset;
    c->size = size;
    return c;
}

// An animated body child with the controller of `key`.
Animator* AddBody(GameObject& parent, const std::string& key) {
    GameObject* body = parent.GetEngine().CreateObject("Body", &parent);
    auto* anim = body->AddComponent<Animator>();
    anim->SetController(key);
    body->AddComponent<SpriteRenderer>();
    return anim;
}

// Serves as the m_Magic template of ranged monsters, so it runs per projectile and not when the
// monster is built.
void BuildMonsterProjectile(GameObject& root) {
    root.SetLayer(BattleLayers::EFFECT);
    BattleLooks::Figure(*root.AddComponent<SpriteRenderer>(), "magic/monster", BattleLooks::PROJECTILE);
    auto* anim = root.AddComponent<Animator>();
    anim->SetController(BattleContent::PROJECTILE_CONTROLLER);
    auto* s = root.AddComponent<MonsterThrowAttackSenser>();
    s->m_Ani = anim;
}

// Builds an ordinary monster of one id. The root carries the AI and the rigid body; colliders,
// picture, damage anchor and HP bar are children, linked to the AI through its fields. `kind`
// picks the controller and decides between melee, bomber and ranged behaviour.
void BuildMonster(GameObject& root, int id, const std::string& kind) {
    root.SetLayer(BattleLayers::MONSTER_BODY);
    auto* ai = root.AddComponent<MonsterAI>();
    ai->m_ID = id;
    ai->m_rb = root.AddComponent<Rigidbody2D>();
    BoxCollider2D* body =
        AddCollider(root, "BodyCol", BattleLayers::MONSTER_BODY, {0.0f, 0.6f}, {0.6f, 1.2f}, "Body");
    // Sits on the collider's object rather than the root, so a hit on the body finds it there and
    // can reach the AI through m_AI.
    auto* dms = body->GetGameObject().AddComponent<MonsterDamegeSenser>();
    dms->m_AI = ai;
    BoxCollider2D* sensor =
        AddCollider(root, "BattleCol", BattleLayers::MONSTER_SENSOR, {-0.5f, 0.6f}, {0.3f, 1.0f});
    auto* mbs = sensor->GetGameObject().AddComponent<MonsterBattleSenser>();
    mbs->m_AI = ai;
    // Makes contact trigger PUB_DeathAtk instead of the normal attack.
    mbs->m_DeathAtk = kind == "bomber";
    BoxCollider2D* atk = AddCollider(root, "AtkCol", BattleLayers::EFFECT, {-0.5f, 0.6f}, {0.5f, 0.5f});
    ai->m_BodyCol = body;
    ai->m_BattleCol = sensor;
    ai->m_AtkCol = atk;
    Animator* anim = AddBody(root, BattleContent::MonsterController(kind));
    ai->m_Anim = anim;
    // The animator is on the "Body" child while the AI is on the root, so this receiver stands
    // beside the animator and links its events to the AI.
    anim->GetGameObject().AddComponent<MNAnimationReciver>()->m_MonAI = ai;
    // AddBody has already added the renderer, so the lookup succeeds and the next line may use it
    // directly.
    ai->m_Spr = anim->GetGameObject().GetComponent<SpriteRenderer>();
    BattleLooks::Figure(*ai->m_Spr, "mon/" + std::to_string(id), BattleLooks::MONSTER);
    GameObject* tra = root.GetEngine().CreateObject("DamageTra", &root);
    tra->GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    ai->m_DamageTra = tra;
    ai->m_DropItemObj = BattleContent::DropMarker(BattleContent::ITEM_MARKER_SPRITE);
    ai->m_DropWeponObj = BattleContent::DropMarker(BattleContent::WEPON_MARKER_SPRITE);
    GameObject* state = root.GetEngine().CreateObject("StateBar", &root);
    ai->m_StateBar = state;
    // The bar is nested three deep: the state bar holds the HP bar, which holds the inner piece
    // that m_tfBar points to.
    GameObject* barObj = root.GetEngine().CreateObject("HPBar", state);
    auto* bar = barObj->AddComponent<Healthbar>();
    bar->m_tfBar = barObj->GetEngine().CreateObject("Bar", barObj);
    BattleLooks::HealthBar(*state, *barObj, *bar->m_tfBar);
    auto* barAnim = barObj->AddComponent<Animator>();
    barAnim->SetController(BattleContent::HEALTHBAR_CONTROLLER);
    bar->m_Anim = barAnim;
    ai->m_HPBar = bar;
    // Only ranged monsters get a projectile and the point it starts from; for other kinds both
    // fields stay unset.
    if (kind == "ranged") {
        ai->m_Magic = BuildMonsterProjectile;
        GameObject* rec = root.GetEngine().CreateObject("MagicRec", &root);
        rec->GetTransform().SetLocalPosition({-0.4f, 0.7f, 0.0f});
        ai->m_MagicRec = rec;
    }
}

// Builds a boss or a middle boss as a child of the stage; both share the same layout, and the AI
// type decides which links are set. The result is inactive, which lets one stage hold the bosses
// of several sets at the same spot.
template <class AI>
AI* BuildPlacedBoss(GameObject& stage, const char* name, int id, float x, bool isBoss) {
    GameObject* o = stage.GetEngine().CreateObject(name, &stage);
    o->GetTransform().SetLocalPosition({x, -0.2f, 0.0f});
    o->SetLayer(BattleLayers::MONSTER_BODY);
    auto* ai = o->AddComponent<AI>();
    ai->m_ID = id;
    ai->m_rb = o->AddComponent<Rigidbody2D>();
    BoxCollider2D* body =
        AddCollider(*o, "BodyCol", BattleLayers::MONSTER_BODY, {0.0f, 0.9f}, {1.0f, 1.8f}, "Body");
    auto* dms = body->GetGameObject().AddComponent<MonsterDamegeSenser>();
    // The negative x offset puts the sensor on the left, the side the bosses walk towards.
    BoxCollider2D* sensor =
        AddCollider(*o, "BattleCol", BattleLayers::MONSTER_SENSOR, {-0.7f, 0.9f}, {0.3f, 1.4f});
    auto* mbs = sensor->GetGameObject().AddComponent<MonsterBattleSenser>();
    // Decided at compile time because each branch assigns a pointer that only fits its own AI
    // type; a plain if would not compile.
    if constexpr (std::is_same_v<AI, BossMonsterAI>) {
        dms->m_BossAI = ai;
        dms->m_Boss = true;
        mbs->m_BossAI = ai;
        mbs->m_Boss = true;
    } else {
        dms->m_MdlBossAI = ai;
        dms->m_MdlBoss = true;
        mbs->m_MdlBossAI = ai;
        mbs->m_MdleBoss = true;
    }
    (void)isBoss;
    ai->m_BodyCol = body;
    ai->m_BattleCol = sensor;
    ai->m_AtkCol = AddCollider(*o, "AtkCol", BattleLayers::EFFECT, {-0.7f, 0.9f}, {0.5f, 0.5f});
    // The animator sits on the boss's own object, so its clips' hit events reach the boss directly.
    auto* anim = o->AddComponent<Animator>();
    anim->SetController(BattleContent::MonsterController("melee"));
    BattleLooks::Figure(*o->AddComponent<SpriteRenderer>(), "mon/" + std::to_string(id), BattleLooks::BOSS);
    ai->m_Anim = anim;
    // Called after the colliders, renderer and animator are linked, so it receives a fully wired
    // boss.
    BossContent::Dress(*ai);
    o->SetActive(false);
    return ai;
}

// Makes a narrow gate, 0.5 wide and 10 high, so that it is hard to miss at whatever height it is
// crossed.
GameObject* AddSensor(GameObject& stage, const char* name, float x) {
    GameObject* o = stage.GetEngine().CreateObject(name, &stage);
    o->SetLayer(BattleLayers::STAGE_SENSOR);
    o->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = {0.5f, 10.0f};
    return o;
}

// Reads one spawn set. Numbers left out fall back to one monster every 2 to 3 time units, but
// "monsters" itself must be present: indexing a const JSON object does not create a missing key.
ST_STAGE_MONSTER_IDX ReadSet(const Json& s) {
    ST_STAGE_MONSTER_IDX set;
    for (const Json& m : s["monsters"]) {
        set.m_tgt.push_back({m.value("id", 0), m.value("per", 1.0f)});
    }
    set.m_Min = s.value("min", 1);
    set.m_Max = s.value("max", 1);
    set.m_MinMakeTime = s.value("minTime", 2.0f);
    set.m_MaxMakeTime = s.value("maxTime", 3.0f);
    return set;
}

// Builds a stage from its JSON entry: spawner first, then the bosses, the trigger sensors and the
// ground. The "own" set fills the spawner's fields directly, while each entry of "sets" becomes an
// element of m_MonsterTgts.
void BuildStage(GameObject& root, const Json& st) {
    root.SetActive(false);  // the battle set-up activates the spawner once it is initialised
    auto* mng = root.AddComponent<StageManager>();
    const ST_STAGE_MONSTER_IDX own = ReadSet(st["own"]);
    mng->m_Monsters = own.m_tgt;
    mng->m_Min = own.m_Min;
    mng->m_Max = own.m_Max;
    mng->m_MinMakeTime = own.m_MinMakeTime;
    mng->m_MaxMakeTime = own.m_MaxMakeTime;
    // Left out, it becomes -1, and the stage then gets neither a boss marker nor a boss or rare
    // boss from any set.
    const float bossX = st.value("bossX", -1.0f);
    if (bossX > 0.0f) {
        GameObject* marker = root.GetEngine().CreateObject("BossPos", &root);
        marker->GetTransform().SetLocalPosition({bossX, 0.0f, 0.0f});
        mng->m_BossPos = marker;
        const int ownBoss = st["own"].value("boss", -1);
        // Monster id 0 is valid, so -1 stands for no boss.
        if (ownBoss >= 0) {
            mng->m_Boss = BuildPlacedBoss<BossMonsterAI>(root, "Boss", ownBoss, bossX, true);
        }
    }
    // Counts in step with m_MonsterTgts, so "Boss1" belongs to the set at index 1.
    int setIndex = 0;
    for (const Json& s : st["sets"]) {
        ST_STAGE_MONSTER_IDX set = ReadSet(s);
        const int boss = s.value("boss", -1);
        if (boss >= 0 && bossX > 0.0f) {
            set.m_Boss = BuildPlacedBoss<BossMonsterAI>(root, ("Boss" + std::to_string(setIndex)).c_str(),
                                                        boss, bossX, true);
        }
        // The rare boss is placed at the same x as the set's normal boss; both are inactive at
        // first, so they do not get in each other's way.
        if (s.value("rareBoss", -1) >= 0 && bossX > 0.0f) {
            set.m_RareBossMode = true;
            set.m_RareBossPer = s.value("rarePer", 0);
            set.m_RareBoss = BuildPlacedBoss<BossMonsterAI>(
                root, ("RareBoss" + std::to_string(setIndex)).c_str(), s["rareBoss"].get<int>(), bossX, true);
        }
        int k = 0;
        for (const Json& mid : s["middle"]) {
            // With bossX at 100 the middle boss stands at 60 and its sensor at 50, so the party
            // crosses the sensor before reaching the boss. All middle bosses of a stage share this
            // spot; m_id tells their sensors apart within a set.
            const float mx = bossX * 0.6f;
            ST_STAGE_MID_BOSS m;
            m.BossObj = BuildPlacedBoss<MidleBossMonsterAI>(
                root, ("Middle" + std::to_string(setIndex) + "_" + std::to_string(k)).c_str(), mid.get<int>(),
                mx, false);
            GameObject* sensor = AddSensor(root, "MiddleSenser", mx - 10.0f);
            auto* ms = sensor->AddComponent<MiddleBossSenser>();
            ms->m_Mng = mng;
            ms->m_id = k;
            sensor->SetActive(false);
            m.BossSenser = sensor;
            set.m_mdl.push_back(m);
            ++k;
        }
        // The set is copied here, so its bosses and sensors must be filled in beforehand.
        mng->m_MonsterTgts.push_back(set);
        ++setIndex;
    }
    // Each sensor gets a link to the spawner and the values of its kind; an entry of unknown kind
    // is passed over.
    for (const Json& s : st["sensors"]) {
        const std::string kind = s.value("kind", "");
        const float x = s.value("x", 0.0f);
        if (kind == "boss") {
            AddSensor(root, "BossArea", x)->AddComponent<BossAreaSenser>()->m_Mng = mng;
        } else if (kind == "levelUp") {
            auto* lv = AddSensor(root, "LevelUp", x)->AddComponent<DungeonLevelUpSenser>();
            lv->m_Mng = mng;
            lv->m_Min = s.value("min", 1);
            lv->m_Max = s.value("max", 1);
        } else if (kind == "ground") {
            auto* g = AddSensor(root, "GroundMove", x)->AddComponent<GroundMoveSenser>();
            g->m_Mng = mng;
            g->m_id_ori = s.value("ori", 0);
            g->m_id_move = s.value("move", 0);
        } else if (kind == "change") {
            auto* c = AddSensor(root, "MonsterChange", x)->AddComponent<DungeonMonsterChangeSenser>();
            c->m_Mng = mng;
            c->m_id = s.value("id", 0);
            c->m_Ijyou = s.value("ijyou", false);
            c->m_IjyouType = s.value("type", 0);
            c->m_Mes = s.value("mes", "");
        }
    }
    int g = 0;
    // The pieces join m_Ground in the order of the file, so an index there matches the position in
    // the "ground" list.
    for (const Json& gx : st["ground"]) {
        GameObject* piece = root.GetEngine().CreateObject("Ground" + std::to_string(g++), &root);
        piece->GetTransform().SetLocalPosition({gx.get<float>(), -0.5f, 0.0f});
        mng->m_Ground.emplace_back(piece);
        BattleLooks::GroundTile(*piece);
    }
}

}  // namespace

// Registers the templates, or returns the load error before anything has been registered.
BattleContent::Result BattleContent::Register(AssetRegistry& assets) {
    Content& c = Data();
    if (!c.error.empty()) {
        return {false, c.error};
    }
    for (const Json& st : c.stages) {
        const std::string key = st.value("key", "");
        // The stage entry is captured by copy, so the builder can run long after this loop has
        // ended.
        assets.Register(key, [st](GameObject& root) { BuildStage(root, st); });
        const int sky = st.value("sky", 0);
        // Stages may name the same sky; the key then comes up again with a builder that draws the
        // same picture.
        assets.Register(BattleRules::SkyKey(sky), [sky](GameObject& root) {
            BattleLooks::Figure(*root.AddComponent<SpriteRenderer>(), "sky/" + std::to_string(sky),
                                BattleLooks::SKY);
        });
    }
    // Every monster id of the master data has its template; the plan's kind decides how it fights.
    const auto tables = MasterStore::Tables();
    // Without loaded tables the count is 0: no monster template is registered, yet the result
    // still reports success.
    const std::size_t count = tables ? tables->m_MonsterInfo.size() : 0;
    for (std::size_t id = 0; id < count; ++id) {
        const int i = static_cast<int>(id);
        // Ranged is tested first, so an id in both lists becomes a ranged monster.
        const std::string kind = c.ranged.count(i) ? "ranged" : (c.bomber.count(i) ? "bomber" : "melee");
        assets.Register(StageManager::MonsterKey(i),
                        [i, kind](GameObject& root) { BuildMonster(root, i, kind); });
    }
    return {true, {}};
}

// Returns a builder for a party projectile; element 2, for example, gets the picture "magic/2".
Prefab BattleContent::MagicTemplate(int element) {
    return [element](GameObject& root) {
        root.SetLayer(BattleLayers::EFFECT);
        auto* anim = root.AddComponent<Animator>();
        anim->SetController(MAGIC_CONTROLLER);
        BattleLooks::Figure(*root.AddComponent<SpriteRenderer>(), "magic/" + std::to_string(element),
                            BattleLooks::PROJECTILE);
        root.AddComponent<ThrowAttackSenser>()->m_Ani = anim;
    };
}

Prefab BattleContent::DropMarker(const char* sprite) {
    // The name is copied into a string so that the builder does not depend on the caller's pointer
    // staying valid.
    return [key = std::string(sprite)](GameObject& root) {
        root.SetLayer(BattleLayers::EFFECT);
        auto* spr = root.AddComponent<SpriteRenderer>();
        BattleLooks::Figure(*spr, key, BattleLooks::DROP_MARKER);
        spr->SetColor({1.0f, 1.0f, 1.0f, 0.0f});  // it fades in as it rises
        auto* fade = root.AddComponent<FadeUp>();
        // The fade works on the sprite while the movement applies to the whole root object.
        fade->m_Obj = spr;
        fade->m_Tra = &root;
    };
}

// Holds a null JSON value when the load failed, so check Error first.
const nlohmann::json& BattleContent::StageFile() {
    return Data().file;
}

// Asking for the error also triggers the load; empty means it succeeded.
const std::string& BattleContent::Error() {
    return Data().error;
}

// Indexed by mode, 0 to 5; a mode the file does not list has no entries.
const std::array<ST_STAGES, 6>& BattleContent::StageTable() {
    return Data().table;
}

// Lists the keys in file order, read the same way as in Register, so each one names a registered
// stage template once Register has succeeded.
std::vector<std::string> BattleContent::StageKeys() {
    std::vector<std::string> keys;
    for (const Json& st : Data().stages) {
        keys.push_back(st.value("key", ""));
    }
    return keys;
}

}  // namespace dg
