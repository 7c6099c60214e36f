/*
 * Checks the loaded master tables against the ranges, row counts and cross-references the game
 * relies on, and collects the breaches in one list instead of stopping at the first.
 * ContentCheck::Run builds a Checker, which looks at the shapes of the tables, then at single
 * rows, then at references between tables, and last at the random draws. The passes share the
 * error list, and the monster pass also fills the set of droppable item kinds that the reference
 * pass reads, so it has to come earlier. An empty result means that no check failed.
 */
#include "core/master/ContentCheck.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/Common.h"
#include "core/enums/EN_ITEM.h"
#include "core/enums/EN_JOB_TYPE.h"
#include "core/enums/EN_RARE_TYPE.h"
#include "core/enums/EN_ZOKUSEI.h"
#include "core/enums/EnumCast.h"
#include "core/master/MasterFiles.h"
#include "core/master/MasterTables.h"

namespace dg {

namespace {

using CommonLib::Common;

// Each NUM is one past the last value, so the range checks below use these counts minus one as
// their upper end.
constexpr int RARITIES = ToInt(EN_RARE_TYPE::NUM);
constexpr int ELEMENTS = ToInt(EN_ZOKUSEI::NUM);
constexpr int JOBS = ToInt(EN_JOB_TYPE::NUM);
constexpr int ITEM_KINDS = ToInt(EN_ITEM::NUM);
// The value ranges of the battle's skill enumerations: passives 0-79, active-skill effects 0-24,
// status effects -1-8 (of which a skill may grant the three "up" types 0, 2 and 4).
constexpr int PASSIVES = 80;
// PASSIVES and SKILL_TYPES are counts, whereas BUFF_MIN and BUFF_MAX are themselves allowed
// values.
constexpr int SKILL_TYPES = 25;
constexpr int BUFF_MIN = -1;
constexpr int BUFF_MAX = 8;
// Effect types whose amount lies between Min and Max, so Skill checks the order of the two.
constexpr int DRAWN_HEAL_TYPES[] = {2, 8};
// Effect types that need a Max above 0. Type 18 is also in the next list and has to meet both
// rules.
constexpr int POWER_TYPES[] = {1, 3, 7, 18, 19, 22};
constexpr int SELF_BUFF_TYPES[] = {18, 20};
// Skill accepts this type only on characters of element 0, 3 or 4.
constexpr int FORM_CHANGE_TYPE = 24;
// The decoded weapon-skill values; anything between them is no skill the battle knows.
bool IsWeaponSkill(int s) {
    // The groups leave gaps: 5 and 10 pass, 6 to 9 do not. A new skill value has to be added here,
    // or weapons that carry it are reported.
    return s == 0 || (s >= 1 && s <= 5) || (s >= 10 && s <= 14) || (s >= 50 && s <= 54) ||
           (s >= 90 && s <= 95) || (s >= 140 && s <= 144) || s == 150 || (s >= 200 && s <= 222);
}
constexpr int MAX_DROP_ROWS = 4;  // the encyclopedia's detail shows four of each kind
// Matched by position with the pictures and names arrays in Shapes, m_JobMat first and
// m_BuffSprite last, so the three have to be changed together.
constexpr size_t PICTURE_COUNTS[] = {5, 4, 2, 6, 6};

template <class C>
bool Contains(const C& c, int v) {
    // std::begin and std::end let one search serve both the plain arrays above and the list of
    // redrawn rows in the requirements.
    return std::find(std::begin(c), std::end(c), v) != std::end(c);
}

// Asset keys are lower-case words joined by "/" ("chr/ur/012", "anim/warrior_std"), never paths.
bool IsAssetKey(const std::string& key) {
    // The empty test comes first because front and back need at least one character. The last test
    // demands a slash, so "warrior" alone is refused.
    if (key.empty() || key.front() == '/' || key.back() == '/' || key.find("//") != std::string::npos ||
        key.find('/') == std::string::npos) {
        return false;
    }
    // Dots, spaces, backslashes and capitals fall outside this set, so "../chr" and "Chr/ur" both
    // fail.
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
    });
}

// Serves a single check of one set of tables. It keeps references to the tables and the
// requirements, so both must outlive it, and Run moves the error list out at the end, so an
// instance is not meant to run twice.
class Checker {
public:
    Checker(const MasterTables& t, const ContentRequirements& r) : m_t(t), m_req(r) {}

    std::vector<ContentError> Run() {
        Shapes();
        // A wrong number of tables has been reported by Shapes; the loops take what is there, up
        // to the known rarities, so a missing table does not hide errors in the others.
        for (int rare = 0; rare < static_cast<int>(m_t.m_CharInfo.size()) && rare < RARITIES; ++rare) {
            const auto& rows = m_t.m_CharInfo[static_cast<size_t>(rare)].get;
            for (size_t i = 0; i < rows.size(); ++i) {
                Character(rare, i, rows[i]);
            }
        }
        for (int rare = 0; rare < static_cast<int>(m_t.m_WeponInfo.size()) && rare < RARITIES; ++rare) {
            const auto& rows = m_t.m_WeponInfo[static_cast<size_t>(rare)].get;
            for (size_t i = 0; i < rows.size(); ++i) {
                Weapon(rare, i, rows[i]);
            }
        }
        for (size_t k = 0; k < m_t.m_ItemInfo.size(); ++k) {
            Item(k, m_t.m_ItemInfo[k]);
        }
        for (size_t id = 0; id < m_t.m_MonsterInfo.size(); ++id) {
            Monster(id, m_t.m_MonsterInfo[id]);
        }
        References();
        Draws();
        return std::move(m_errors);
    }

private:
    // An empty entry marks an error about the table as a whole and not about one row.
    void Fail(std::string file, std::string entry, std::string message) {
        m_errors.push_back(ContentError{std::move(file), std::move(entry), std::move(message)});
    }

    // Looks up a row by rarity and index and returns null when either is out of range, negatives
    // included, so callers can pass raw values such as -1 and test only the result. The pointer
    // leads into the tables and is not owned.
    const ST_CHAR_DETAIL* Char(int rare, int idx) const {
        if (rare < 0 || rare >= static_cast<int>(m_t.m_CharInfo.size())) {
            return nullptr;
        }
        const auto& rows = m_t.m_CharInfo[static_cast<size_t>(rare)].get;
        return idx >= 0 && idx < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(idx)] : nullptr;
    }
    // Keeps the same contract as Char, for the weapon tables.
    const ST_WEPON_DETAIL* Wepon(int rare, int idx) const {
        if (rare < 0 || rare >= static_cast<int>(m_t.m_WeponInfo.size())) {
            return nullptr;
        }
        const auto& rows = m_t.m_WeponInfo[static_cast<size_t>(rare)].get;
        return idx >= 0 && idx < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(idx)] : nullptr;
    }
    // Falls back to the bare number, so a message about a rarity outside the label table can still
    // be built: 7 gives "7".
    static std::string RareName(int rare) {
        return rare >= 0 && rare < RARITIES ? std::string(Common::STR_RARE[static_cast<size_t>(rare)])
                                            : std::to_string(rare);
    }

    // Table sizes: four tables of each kind in rarity order, one item per kind, the row counts the
    // game's enumerations and tables imply, the picture tables.
    void Shapes() {
        if (m_t.m_CharInfo.size() != RARITIES) {
            Fail("char_*.json", "",
                 "expected " + std::to_string(RARITIES) + " character tables, found " +
                     std::to_string(m_t.m_CharInfo.size()));
        }
        if (m_t.m_WeponInfo.size() != RARITIES) {
            Fail("wepon_*.json", "",
                 "expected " + std::to_string(RARITIES) + " weapon tables, found " +
                     std::to_string(m_t.m_WeponInfo.size()));
        }
        // Goes by the known rarities and skips an absent table, which the two size checks above
        // have already reported.
        for (int rare = 0; rare < RARITIES; ++rare) {
            const auto r = static_cast<size_t>(rare);
            if (r < m_t.m_CharInfo.size()) {
                const int n = static_cast<int>(m_t.m_CharInfo[r].get.size());
                const std::string file = MasterFiles::CharFile(rare);
                // A negative exact count means that none is set, and only the minimum applies.
                // With an exact count of 10, a table of 9 or 11 rows fails here and the minimum is
                // not tried; a table of 10 rows still has to meet it.
                if (m_req.exactCharRows[r] >= 0 && n != m_req.exactCharRows[r]) {
                    Fail(file, "get",
                         "expected exactly " + std::to_string(m_req.exactCharRows[r]) + " " + RareName(rare) +
                             " characters, found " + std::to_string(n));
                } else if (n < m_req.minCharRows[r]) {
                    Fail(file, "get",
                         "expected at least " + std::to_string(m_req.minCharRows[r]) + " " + RareName(rare) +
                             " characters, found " + std::to_string(n));
                }
                if (m_t.m_CharInfo[r].Rare.empty()) {
                    Fail(file, "Rare", "the rarity label is empty");
                }
            }
            if (r < m_t.m_WeponInfo.size()) {
                const int n = static_cast<int>(m_t.m_WeponInfo[r].get.size());
                const std::string file = MasterFiles::WeponFile(rare);
                if (n < m_req.minWeponRows[r]) {
                    Fail(file, "get",
                         "expected at least " + std::to_string(m_req.minWeponRows[r]) + " " + RareName(rare) +
                             " weapons, found " + std::to_string(n));
                }
                if (m_t.m_WeponInfo[r].Rare.empty()) {
                    Fail(file, "Rare", "the rarity label is empty");
                }
            }
        }
        // Exact and not a minimum, because a row's position is its EN_ITEM value: a row left out
        // would shift the kinds after it.
        if (static_cast<int>(m_t.m_ItemInfo.size()) != m_req.itemKinds) {
            Fail(std::string(MasterFiles::ITEMS), "",
                 "expected exactly " + std::to_string(m_req.itemKinds) +
                     " item kinds in EN_ITEM order, found " + std::to_string(m_t.m_ItemInfo.size()));
        }
        if (static_cast<int>(m_t.m_MonsterInfo.size()) < m_req.minMonsters) {
            Fail(std::string(MasterFiles::MONSTERS), "",
                 "expected at least " + std::to_string(m_req.minMonsters) + " monsters, found " +
                     std::to_string(m_t.m_MonsterInfo.size()));
        }
        const std::vector<std::string>* pictures[] = {&m_t.m_JobMat, &m_t.m_RareMat, &m_t.m_ShopFrame,
                                                      &m_t.m_ZokuseiSprite, &m_t.m_BuffSprite};
        const char* names[] = {"m_JobMat", "m_RareMat", "m_ShopFrame", "m_ZokuseiSprite", "m_BuffSprite"};
        for (size_t p = 0; p < std::size(pictures); ++p) {
            const auto& list = *pictures[p];
            // A wrong count does not end the check. The keys that are present are still looked at,
            // so one run shows both kinds of error.
            if (list.size() != PICTURE_COUNTS[p]) {
                Fail(std::string(MasterFiles::PICTURES), names[p],
                     "expected " + std::to_string(PICTURE_COUNTS[p]) + " pictures, found " +
                         std::to_string(list.size()));
            }
            for (size_t i = 0; i < list.size(); ++i) {
                Key(std::string(MasterFiles::PICTURES), std::string(names[p]) + "[" + std::to_string(i) + "]",
                    "picture", list[i]);
            }
        }
    }

    // Judges the form of the key only; whether an asset exists under it is not looked up here.
    void Key(const std::string& file, const std::string& entry, const std::string& field,
             const std::string& key) {
        if (!IsAssetKey(key)) {
            Fail(file, entry, field + " \"" + key + "\" is not an asset key (lower-case words joined by /)");
        }
    }

    // Both ends are allowed values. The text in what completes the message, article included: a
    // Job of 7 reads "Job 7 is not a job (1 to 4)".
    void Range(const std::string& file, const std::string& entry, const std::string& field, int value, int lo,
               int hi, const char* what) {
        if (value < lo || value > hi) {
            Fail(file, entry,
                 field + " " + std::to_string(value) + " is not " + what + " (" + std::to_string(lo) +
                     " to " + std::to_string(hi) + ")");
        }
    }

    void NotNegative(const std::string& file, const std::string& entry, const std::string& field,
                     double value) {
        // The negated comparison also catches NaN, which a plain value < 0 would let through. Zero
        // passes; fields that need more have a check of their own.
        if (!(value >= 0.0)) {
            Fail(file, entry, field + " must not be negative");
        }
    }

    // Checks one character row by itself; rarity and row number only serve the file name and the
    // label. A failed check does not end the method, so one row can give several messages.
    void Character(int rare, size_t row, const ST_CHAR_DETAIL& c) {
        const std::string file = MasterFiles::CharFile(rare);
        const std::string entry = MasterFiles::RowLabel("get", row, c.Name);
        if (c.Name.empty()) {
            Fail(file, entry, "Name is empty");
        }
        // The range starts at 1 because 0 stands for no job, which a character in the table may
        // not have.
        Range(file, entry, "Job", c.Job, 1, JOBS - 1, "a job");
        Range(file, entry, "zokusei", c.zokusei, 0, ELEMENTS - 1, "an element");
        Key(file, entry, "Icon", c.Icon);
        Key(file, entry, "Anim", c.Anim);
        // Asked only when the requirements bring a list of controllers, and only for a well-formed
        // key, so a malformed one is not reported twice.
        if (m_req.animatorControllers && IsAssetKey(c.Anim) && !m_req.animatorControllers->count(c.Anim)) {
            Fail(file, entry, "Anim \"" + c.Anim + "\" names no animator controller");
        }
        // Negated for the same reason as in NotNegative: NaN has to fail too. BaseAtkSpd below is
        // tested the same way.
        if (!(c.Size > 0.0f)) {
            Fail(file, entry, "Size must be above 0");
        }
        // The battle divides a monster's attack by the member's defence, so a member needs some.
        if (c.BaseHp < 1) {
            Fail(file, entry, "BaseHp must be at least 1");
        }
        if (c.BaseVit < 1) {
            Fail(file, entry, "BaseVit must be at least 1");
        }
        if (!(c.BaseAtkSpd > 0.0f)) {
            Fail(file, entry, "BaseAtkSpd must be above 0");
        }
        NotNegative(file, entry, "BaseAtk", c.BaseAtk);
        NotNegative(file, entry, "BiasHp", c.BiasHp);
        NotNegative(file, entry, "BiasAtk", c.BiasAtk);
        NotNegative(file, entry, "BiasVit", c.BiasVit);
        NotNegative(file, entry, "BiasAtkSpd", c.BiasAtkSpd);
        NotNegative(file, entry, "BaseUpGold", c.BaseUpGold);
        NotNegative(file, entry, "BiasUpGold", c.BiasUpGold);
        NotNegative(file, entry, "BaseSellGold", c.BaseSellGold);
        NotNegative(file, entry, "BiasSellGold", c.BiasSellGold);
        // The encyclopedia shows every character at level 100 against the member caps.
        const float lv = static_cast<float>(Common::PRM_MAX_LV);
        AtMost(file, entry, "HP at level 100", c.BaseHp + c.BiasHp * lv, Common::PRM_MAX_HP);
        AtMost(file, entry, "ATK at level 100", c.BaseAtk + c.BiasAtk * lv, Common::PRM_MAX_ATK);
        AtMost(file, entry, "VIT at level 100", c.BaseVit + c.BiasVit * lv, Common::PRM_MAX_VIT);
        AtMost(file, entry, "SPD at level 100", c.BaseAtkSpd + c.BiasAtkSpd * lv, Common::PRM_MAX_ATKSPD);
        Range(file, entry, "PusibSkill", c.PusibSkill, 0, PASSIVES - 1, "a passive skill");
        // Passive 0 may go without a name, other values may not.
        if (c.PusibSkill != 0 && c.PushibName.empty()) {
            Fail(file, entry, "PushibName is empty for passive " + std::to_string(c.PusibSkill));
        }
        // Both slots share one check, and the slot name becomes the front of the field names in
        // messages, as in Skill1Sec. Max is passed before Min; both are plain ints, so the
        // compiler would not notice a swap.
        Skill(file, entry, c, "Skill1", c.Skill1Sec, c.Skill1Name, c.Skill1Type, c.Skill1Zokusei, c.Skill1Max,
              c.Skill1Min, c.Skill1Buff);
        Skill(file, entry, c, "Skill2", c.Skill2Sec, c.Skill2Name, c.Skill2Type, c.Skill2Zokusei, c.Skill2Max,
              c.Skill2Min, c.Skill2Buff);
    }

    void AtMost(const std::string& file, const std::string& entry, const std::string& what, double value,
                double cap) {
        // A value equal to the cap passes.
        if (value > cap) {
            Fail(file, entry,
                 what + " is " + std::to_string(value) + ", above the cap " + std::to_string(cap));
        }
    }

    // Checks one skill slot. Type and Buff are looked at even when the slot is empty; type 0 then
    // ends the check, so the other fields of such a slot may hold anything. A type out of range is
    // reported and still goes through the rules below, which can add further messages.
    void Skill(const std::string& file, const std::string& entry, const ST_CHAR_DETAIL& c,
               const std::string& slot, int sec, const std::string& name, int type, int element, int max,
               int min, int buff) {
        Range(file, entry, slot + "Type", type, 0, SKILL_TYPES - 1, "a skill effect");
        Range(file, entry, slot + "Buff", buff, BUFF_MIN, BUFF_MAX, "a status effect");
        if (type == 0) {
            return;
        }
        // Every skill that can be fired picks its strike effect and banner by its element.
        Range(file, entry, slot + "Zokusei", element, 0, ELEMENTS - 1, "an element");
        if (sec < 1) {
            Fail(file, entry, slot + "Sec must be at least 1 for a skill of type " + std::to_string(type));
        }
        if (name.empty()) {
            Fail(file, entry, slot + "Name is empty");
        }
        // Min equal to Max is accepted: 50 and 50 pass, while a Min of 60 with a Max of 50 fails,
        // as does a Min of -1.
        if (Contains(DRAWN_HEAL_TYPES, type) && (min < 0 || min > max)) {
            Fail(file, entry, slot + " heals between Min and Max, so 0 <= Min <= Max is needed");
        }
        if (Contains(POWER_TYPES, type) && max <= 0) {
            Fail(file, entry, slot + "Max must be above 0 for a skill of type " + std::to_string(type));
        }
        // Stricter than the range check above: -1 passes there but fails here, since a skill of
        // type 18 or 20 has to name one of the three.
        if (Contains(SELF_BUFF_TYPES, type) && buff != 0 && buff != 2 && buff != 4) {
            Fail(file, entry,
                 slot + "Buff must be 0, 2 or 4 (an up type) for a skill of type " + std::to_string(type));
        }
        // Looks at the character's element and not at the skill's: a character of element 2 fails
        // here even if the skill itself is of element 0.
        if (type == FORM_CHANGE_TYPE && c.zokusei != 0 && c.zokusei != 3 && c.zokusei != 4) {
            Fail(file, entry,
                 slot + " changes form from fire, dark or light only, but the character is of element " +
                     std::to_string(c.zokusei));
        }
    }

    // Follows the pattern of Character with looser lower bounds: HP, VIT and speed may be 0 on a
    // weapon, where a character needs some of each.
    void Weapon(int rare, size_t row, const ST_WEPON_DETAIL& w) {
        const std::string file = MasterFiles::WeponFile(rare);
        const std::string entry = MasterFiles::RowLabel("get", row, w.Name);
        if (w.Name.empty()) {
            Fail(file, entry, "Name is empty");
        }
        Key(file, entry, "Icon", w.Icon);
        NotNegative(file, entry, "BaseHp", w.BaseHp);
        NotNegative(file, entry, "BaseAtk", w.BaseAtk);
        NotNegative(file, entry, "BaseVit", w.BaseVit);
        NotNegative(file, entry, "BaseAtkSpd", w.BaseAtkSpd);
        NotNegative(file, entry, "BiasHp", w.BiasHp);
        NotNegative(file, entry, "BiasAtk", w.BiasAtk);
        NotNegative(file, entry, "BiasVit", w.BiasVit);
        NotNegative(file, entry, "BiasAtkSpd", w.BiasAtkSpd);
        NotNegative(file, entry, "BaseSellGold", w.BaseSellGold);
        NotNegative(file, entry, "BiasSellGold", w.BiasSellGold);
        NotNegative(file, entry, "BaseBuyGold", w.BaseBuyGold);
        NotNegative(file, entry, "BiasBuyGold", w.BiasBuyGold);
        // The sum decides, so either part may be 0: a base of 0 with a bias of 5 passes, 0 with 0
        // does not. Weapons without Shop may have no price.
        if (w.Shop && w.BaseBuyGold + w.BiasBuyGold < 1) {
            Fail(file, entry, "a shop weapon needs a price (BaseBuyGold + BiasBuyGold above 0)");
        }
        // Same formula as for characters, but against the separate and weapon-specific PRM_MAX_WPN
        // caps.
        const float lv = static_cast<float>(Common::PRM_MAX_LV);
        AtMost(file, entry, "HP at level 100", w.BaseHp + w.BiasHp * lv, Common::PRM_MAX_WPN_HP);
        AtMost(file, entry, "ATK at level 100", w.BaseAtk + w.BiasAtk * lv, Common::PRM_MAX_WPN_ATK);
        AtMost(file, entry, "VIT at level 100", w.BaseVit + w.BiasVit * lv, Common::PRM_MAX_WPN_VIT);
        AtMost(file, entry, "SPD at level 100", w.BaseAtkSpd + w.BiasAtkSpd * lv, Common::PRM_MAX_WPN_ATKSPD);
        // Tested against the groups in IsWeaponSkill, as a plain range would accept the values in
        // the gaps.
        if (!IsWeaponSkill(w.Skill)) {
            Fail(file, entry, "Skill " + std::to_string(w.Skill) + " is not a weapon skill");
        }
        if (w.Skill != 0 && w.PushibName.empty()) {
            Fail(file, entry, "PushibName is empty for weapon skill " + std::to_string(w.Skill));
        }
    }

    // The row's position is its item kind, and the item box rule below depends on that.
    void Item(size_t kind, const ST_ITEM_DETAIL& it) {
        const std::string file(MasterFiles::ITEMS);
        const std::string entry = MasterFiles::RowLabel("", kind, it.Name);
        // Every kind, currencies and potions included, shows in chests and popups.
        if (it.Name.empty()) {
            Fail(file, entry, "Name is empty");
        }
        Key(file, entry, "Icon", it.Icon);
        NotNegative(file, entry, "BaseSellGold", it.BaseSellGold);
        NotNegative(file, entry, "BaseBuyGold", it.BaseBuyGold);
        if (it.Shop) {
            // A bought item goes into the item box, which holds materials only.
            if (static_cast<int>(kind) >= m_req.boxItemKinds) {
                Fail(file, entry,
                     "only kinds 0 to " + std::to_string(m_req.boxItemKinds - 1) +
                         " enter the item box, so the shop cannot sell this kind");
            }
            if (it.BaseBuyGold < 1) {
                Fail(file, entry, "a shop item needs a price (BaseBuyGold above 0)");
            }
        }
    }

    void Per(const std::string& file, const std::string& entry, const std::string& field, float p) {
        // Both 0 and 1 are valid chances, and NaN fails because the test is negated.
        if (!(p >= 0.0f && p <= 1.0f)) {
            Fail(file, entry, field + " " + std::to_string(p) + " is not a chance (0 to 1)");
        }
    }

    // Checks one monster row with its drop lists and, along the way, notes in m_dropped the item
    // kinds this monster can really give.
    void Monster(size_t id, const ST_MONSTER_DETAIL& m) {
        const std::string file(MasterFiles::MONSTERS);
        const std::string entry = MasterFiles::RowLabel("", id, m.Name);
        if (m.Name.empty()) {
            Fail(file, entry, "Name is empty");
        }
        // Middle bosses and bosses show their element icon, so every monster carries one.
        Range(file, entry, "zokusei", m.zokusei, 0, ELEMENTS - 1, "an element");
        Key(file, entry, "Icon", m.Icon);
        Range(file, entry, "Hp", m.Hp, 1, Common::PRM_MAX_MONSTER_HP, "a monster HP");
        NotNegative(file, entry, "Atk", m.Atk);
        // A Vit of 0 is refused where Atk may be 0, because it is used as a divisor.
        if (m.Vit < 1) {
            Fail(file, entry, "Vit must be at least 1 (every party hit divides by it)");
        }
        NotNegative(file, entry, "DropGold", m.DropGold);
        NotNegative(file, entry, "DropExp", m.DropExp);
        const DROP_INFO& d = m.drop;
        Per(file, entry, "drop.WeponDropPer", d.WeponDropPer);
        Per(file, entry, "drop.ItemDropPer", d.ItemDropPer);
        // Rows past the fourth are reported as a whole here, yet the loops below still check each
        // of them.
        if (d.drop_item.size() > MAX_DROP_ROWS) {
            Fail(file, entry,
                 "drop.drop_item has " + std::to_string(d.drop_item.size()) + " rows, at most " +
                     std::to_string(MAX_DROP_ROWS) + " are shown");
        }
        if (d.drop_wepn.size() > MAX_DROP_ROWS) {
            Fail(file, entry,
                 "drop.drop_wepn has " + std::to_string(d.drop_wepn.size()) + " rows, at most " +
                     std::to_string(MAX_DROP_ROWS) + " are shown");
        }
        for (size_t k = 0; k < d.drop_item.size(); ++k) {
            const std::string f = "drop.drop_item[" + std::to_string(k) + "]";
            Per(file, entry, f + ".Per", d.drop_item[k].Per);
            Range(file, entry, f + ".item", d.drop_item[k].item, 0, ITEM_KINDS - 1, "an item kind");
            // Both chances have to be above 0 for the row to count as a source: a Per of 0.5 under
            // an ItemDropPer of 0 gives nothing. Leaving such rows out lets the recipe check find
            // materials that are listed but cannot be had.
            if (d.drop_item[k].item >= 0 && d.drop_item[k].item < ITEM_KINDS && d.drop_item[k].Per > 0.0f &&
                d.ItemDropPer > 0.0f) {
                m_dropped.insert(d.drop_item[k].item);
            }
        }
        for (size_t k = 0; k < d.drop_wepn.size(); ++k) {
            const std::string f = "drop.drop_wepn[" + std::to_string(k) + "]";
            const DROP_WEPN& w = d.drop_wepn[k];
            Per(file, entry, f + ".Per", w.Per);
            Range(file, entry, f + ".rare", w.rare, 0, RARITIES - 1, "a rarity");
            // The rarity is tested again so that a wrong one is reported once, by Range, and not a
            // second time as a missing row.
            if (w.rare >= 0 && w.rare < RARITIES && !Wepon(w.rare, w.wepn)) {
                Fail(file, entry,
                     f + " names " + RareName(w.rare) + " weapon row " + std::to_string(w.wepn) +
                         ", which does not exist");
            }
        }
        const DROP_CHAR& c = d.drop_char;
        if (c.Per < 0.0f || c.Per > 1.0f) {
            Fail(file, entry, "drop.drop_char.Per " + std::to_string(c.Per) + " is not a chance (0 to 1)");
        }
        // Only an entry above 0.1 can drop; it then names an SR row (sr_idx) or a UR row (ur_idx).
        if (c.Per > 0.1f) {
            if (c.rare == ToInt(EN_RARE_TYPE::EN04_UR)) {
                if (!Char(c.rare, c.ur_idx)) {
                    Fail(
                        file, entry,
                        "drop.drop_char names UR row " + std::to_string(c.ur_idx) + ", which does not exist");
                }
            } else if (c.rare == ToInt(EN_RARE_TYPE::EN03_SR)) {
                if (!Char(c.rare, c.sr_idx)) {
                    Fail(
                        file, entry,
                        "drop.drop_char names SR row " + std::to_string(c.sr_idx) + ", which does not exist");
                }
            } else {
                Fail(file, entry,
                     "drop.drop_char.rare must be 2 (SR, with sr_idx) or 3 (UR, with ur_idx), found " +
                         std::to_string(c.rare));
            }
        }
    }

    // Rows the game's own tables name, and the facts they assume about them.
    void References() {
        // Tests existence only; names are compared further down. The why text stands directly
        // before "names this" in the message, so it should read as the subject of that phrase.
        for (const auto& ref : m_req.chars) {
            if (!Char(ref.rare, ref.idx)) {
                Fail(MasterFiles::CharFile(ref.rare), "get[" + std::to_string(ref.idx) + "]",
                     "missing: " + ref.why + " names this " + RareName(ref.rare) + " row");
            }
        }
        for (const auto& ref : m_req.wepons) {
            if (!Wepon(ref.rare, ref.idx)) {
                Fail(MasterFiles::WeponFile(ref.rare), "get[" + std::to_string(ref.idx) + "]",
                     "missing: " + ref.why + " names this " + RareName(ref.rare) + " row");
            }
        }
        for (const auto& ref : m_req.monsters) {
            // Monsters form one flat table without rarities, so the id is compared with its size
            // directly.
            if (ref.id < 0 || ref.id >= static_cast<int>(m_t.m_MonsterInfo.size())) {
                Fail(std::string(MasterFiles::MONSTERS), "[" + std::to_string(ref.id) + "]",
                     "missing: " + ref.why + " names this monster");
            }
        }
        for (const auto& named : m_req.namedChars) {
            const ST_CHAR_DETAIL* c = Char(named.rare, named.idx);
            // A row that does not exist is passed over here; absent character rows are reported
            // from m_req.chars above.
            if (c && c->Name != named.name) {
                Fail(MasterFiles::CharFile(named.rare),
                     MasterFiles::RowLabel("get", static_cast<size_t>(named.idx), c->Name),
                     "must be named " + named.name + " (" + named.why + ")");
            }
        }
        for (const auto& named : m_req.namedWepons) {
            const ST_WEPON_DETAIL* w = Wepon(named.rare, named.idx);
            // A named weapon reports its own absence, so it needs no second entry in m_req.wepons.
            if (!w) {
                Fail(MasterFiles::WeponFile(named.rare), "get[" + std::to_string(named.idx) + "]",
                     "missing: " + named.why + " names this row");
            } else if (w->Name != named.name) {
                Fail(MasterFiles::WeponFile(named.rare),
                     MasterFiles::RowLabel("get", static_cast<size_t>(named.idx), w->Name),
                     "must be named " + named.name + " (" + named.why + ")");
            }
        }
        // Banner rows are indexes into the UR table, hence the fixed rarity for both kinds of
        // banner.
        const int ur = ToInt(EN_RARE_TYPE::EN04_UR);
        // Each listed row has to exist and carry the banner's element. Reordering the UR table
        // therefore shows up here when a row of another element takes the listed place.
        for (const auto& banner : m_req.urElementBanners) {
            for (int row : banner.rows) {
                const ST_CHAR_DETAIL* c = Char(ur, row);
                if (!c) {
                    Fail(MasterFiles::CharFile(ur), "get[" + std::to_string(row) + "]",
                         "missing: " + banner.why + " lists it");
                } else if (c->zokusei != banner.value) {
                    Fail(MasterFiles::CharFile(ur),
                         MasterFiles::RowLabel("get", static_cast<size_t>(row), c->Name),
                         "zokusei is " + std::to_string(c->zokusei) + " but " + banner.why +
                             " offers it as element " + std::to_string(banner.value));
                }
            }
        }
        // The same test with the job in place of the element; a row listed in both kinds of banner
        // has to match both.
        for (const auto& banner : m_req.urJobBanners) {
            for (int row : banner.rows) {
                const ST_CHAR_DETAIL* c = Char(ur, row);
                if (!c) {
                    Fail(MasterFiles::CharFile(ur), "get[" + std::to_string(row) + "]",
                         "missing: " + banner.why + " lists it");
                } else if (c->Job != banner.value) {
                    Fail(MasterFiles::CharFile(ur),
                         MasterFiles::RowLabel("get", static_cast<size_t>(row), c->Name),
                         "Job is " + std::to_string(c->Job) + " but " + banner.why + " offers it as job " +
                             std::to_string(banner.value));
                }
            }
        }
        for (int kind : m_req.recipeMaterials) {
            // One source is enough, shop or drop. For a material that no monster drops, clearing
            // its Shop flag makes this check fail; a kind outside the item table counts as not
            // sold.
            const bool sold = kind >= 0 && kind < static_cast<int>(m_t.m_ItemInfo.size()) &&
                              m_t.m_ItemInfo[static_cast<size_t>(kind)].Shop;
            if (!sold && !m_dropped.count(kind)) {
                // The name is read only when the kind lies inside the table; otherwise the label
                // is built with an empty one.
                std::string name = kind >= 0 && kind < static_cast<int>(m_t.m_ItemInfo.size())
                                       ? m_t.m_ItemInfo[static_cast<size_t>(kind)].Name
                                       : std::string();
                Fail(std::string(MasterFiles::ITEMS),
                     MasterFiles::RowLabel("", static_cast<size_t>(kind), name),
                     "an alchemy recipe needs this material, but no monster drops it and the shop does not "
                     "sell it");
            }
        }
    }

    // Every "draw again until" of the game must have something to stop at, or it never ends.
    void Draws() {
        for (int rare = 0; rare < RARITIES && rare < static_cast<int>(m_t.m_WeponInfo.size()); ++rare) {
            const auto& rows = m_t.m_WeponInfo[static_cast<size_t>(rare)].get;
            const std::string file = MasterFiles::WeponFile(rare);
            // none_of is also true for an empty table, so a rarity without weapons fails this test
            // and the next. One flagged weapon per rarity satisfies each of them, and the same
            // weapon may serve both.
            if (std::none_of(rows.begin(), rows.end(), [](const ST_WEPON_DETAIL& w) { return w.Shop; })) {
                Fail(file, "get",
                     "no " + RareName(rare) +
                         " weapon has Shop, so the daily shop would draw a weapon of this rarity forever");
            }
            if (std::none_of(rows.begin(), rows.end(), [](const ST_WEPON_DETAIL& w) { return w.Renkin; })) {
                Fail(file, "get",
                     "no " + RareName(rare) +
                         " weapon has Renkin, so a random alchemy result of this rarity would draw forever");
            }
        }
        // One kind on sale is enough, whichever it is; an empty item table fails here as well.
        if (std::none_of(m_t.m_ItemInfo.begin(), m_t.m_ItemInfo.end(),
                         [](const ST_ITEM_DETAIL& i) { return i.Shop; })) {
            Fail(std::string(MasterFiles::ITEMS), "",
                 "no item kind has Shop, so the daily shop would draw an item forever");
        }
        // The gacha draws N and R rows uniformly and SR rows again while they are drop-only rows.
        for (int rare : {0, 1}) {
            if (rare < static_cast<int>(m_t.m_CharInfo.size()) &&
                m_t.m_CharInfo[static_cast<size_t>(rare)].get.empty()) {
                Fail(MasterFiles::CharFile(rare), "get",
                     "the gacha draws a row of this rarity, but there is none");
            }
        }
        const int sr = ToInt(EN_RARE_TYPE::EN03_SR);
        if (sr < static_cast<int>(m_t.m_CharInfo.size())) {
            const int n = static_cast<int>(m_t.m_CharInfo[static_cast<size_t>(sr)].get.size());
            bool drawable = false;
            for (int row = 0; row < n; ++row) {
                // One row outside the redraw list is enough: with 10 rows and a list of 8 and 9,
                // row 0 already settles it. With no SR rows at all the loop does not run and
                // drawable stays false, so an empty table is reported too.
                drawable = drawable || !Contains(m_req.srGachaRedraw, row);
            }
            if (!drawable) {
                Fail(MasterFiles::CharFile(sr), "get",
                     "every SR row is one the gacha draws again on, so an SR result would draw forever");
            }
        }
    }

    const MasterTables& m_t;
    const ContentRequirements& m_req;
    std::vector<ContentError> m_errors;
    std::set<int> m_dropped;  // item kinds some monster can drop
};

}  // namespace

// Builds a new Checker for each call, so nothing carries over and tables can be checked again
// after a change. The Checker ends with the return statement, while both arguments are still
// alive, which keeps its references valid.
std::vector<ContentError> ContentCheck::Run(const MasterTables& tables,
                                            const ContentRequirements& requirements) {
    return Checker(tables, requirements).Run();
}

}  // namespace dg
