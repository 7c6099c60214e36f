/*
 * Looks up the recorded (monster id, row) pairs in the master tables and moves the results through
 * three stages. ResolveBonus and ResolveCharDrops fill the static loot lists at stage clear,
 * AddDoubling may lengthen the recorded pairs, and Open turns pairs into icons, list entries and
 * saved counters. ResolveBonus must run before the first Open, which is the one that merges the
 * bonus lists. The two icon lists double as progress marks: their sizes tell how many item and
 * weapon drops are already handed out, so Open can resume after a doubling.
 */
#include "battle/ending/ChestLoot.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "core/BonusDropData.h"
#include "core/Common.h"
#include "core/DropData.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_ITEM.h"
#include "core/enums/EN_RARE_TYPE.h"
#include "core/enums/EnumCast.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using CommonLib::Common;

// The caps are applied when the counters are saved, not while Open adds to them.
constexpr int MAX_CURRENCY = 99999;
constexpr int MAX_POTION = Common::PRM_MAX_POTION_NUM;
// Item kinds fall into three consecutive ranges: list items up to here, then currencies, then
// potions. Open subtracts the start of a range to index its counters, so a range must not grow
// wider than the matching array there.
constexpr int LAST_BOX_ITEM = ToInt(EN_ITEM::EN21_SP_LEAF);
constexpr int FIRST_CURRENCY = ToInt(EN_ITEM::EN22_SUIKA);
constexpr int FIRST_POTION = ToInt(EN_ITEM::EN25_HP_POTION);
constexpr int LAST_POTION = ToInt(EN_ITEM::EN28_SPD_POTION);

// Bounds-checked lookup behind every table access here: a negative or too large index gives null.
// The pointer aims into the vector, so it holds only while that vector is not resized.
template <class T>
const T* At(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

const ST_MONSTER_DETAIL* Monster(const ParameterManager& prm, int id) {
    return At(prm.m_MonsterInfo, id);
}

const DROP_ITEM* ItemRow(const ParameterManager& prm, int id, int row) {
    const ST_MONSTER_DETAIL* m = Monster(prm, id);
    return m != nullptr ? At(m->drop.drop_item, row) : nullptr;
}

const DROP_WEPN* WeponRow(const ParameterManager& prm, int id, int row) {
    const ST_MONSTER_DETAIL* m = Monster(prm, id);
    return m != nullptr ? At(m->drop.drop_wepn, row) : nullptr;
}

const ST_CHAR_DETAIL* CharDetail(const ParameterManager& prm, int rare, int idx) {
    const ST_CHAR_INFO* info = At(prm.m_CharInfo, rare);
    return info != nullptr ? At(info->get, idx) : nullptr;
}

const ST_WEPON_DETAIL* WeponDetail(const ParameterManager& prm, int rare, int idx) {
    const ST_WEPON_INFO* info = At(prm.m_WeponInfo, rare);
    return info != nullptr ? At(info->get, idx) : nullptr;
}

std::string ItemIcon(const ParameterManager& prm, int kind) {
    const ST_ITEM_DETAIL* item = At(prm.m_ItemInfo, kind);
    return item != nullptr ? item->Icon : std::string();
}

// A dropped weapon's level, drawn from 1 to 100.
int DrawWeponLevel() {
    // The upper bound of Range is exclusive, hence the + 1.
    return Random::Game().Range(1, Common::PRM_MAX_LV + 1);
}

// The weapon of a drop row, when the row names one of the master table.
std::optional<ST_GET_WPN_DATA> WeponOf(const ParameterManager& prm, int id, int row) {
    const DROP_WEPN* r = WeponRow(prm, id, row);
    // The row is checked before the level is drawn, so a row that names no weapon takes nothing
    // from the game's random stream.
    if (r == nullptr || WeponDetail(prm, r->rare, r->wepn) == nullptr) {
        return std::nullopt;
    }
    return ST_GET_WPN_DATA{r->rare, r->wepn, DrawWeponLevel()};
}

// Stays at INT_MAX, since a saved counter could already be there and signed overflow is undefined.
int AddOne(int value) {
    return value == INT_MAX ? value : value + 1;
}

// Parallel lists are walked up to the shorter one, so an index below this count is valid in both.
int Count(const std::vector<int>& a, const std::vector<int>& b) {
    return static_cast<int>(std::min(a.size(), b.size()));
}

}  // namespace

std::optional<ST_GET_DATA> ChestLoot::CharOf(const ParameterManager& prm, int monsterId) {
    const ST_MONSTER_DETAIL* m = Monster(prm, monsterId);
    if (m == nullptr) {
        return std::nullopt;
    }
    const DROP_CHAR& c = m->drop.drop_char;
    // The monster's row carries two indices, and its rarity decides which applies. The pair is
    // then checked against the master table, so callers can look the character up again without a
    // null check.
    const int idx = c.rare == ToInt(EN_RARE_TYPE::EN04_UR) ? c.ur_idx : c.sr_idx;
    if (CharDetail(prm, c.rare, idx) == nullptr) {
        return std::nullopt;
    }
    return ST_GET_DATA{c.rare, idx, false};
}

int ChestLoot::ItemChests() {
    return Count(DropData::m_DropItemID, DropData::m_DropItemIDX);
}

int ChestLoot::WeponChests() {
    return Count(DropData::m_DropWeponID, DropData::m_DropWeponIDX);
}

bool ChestLoot::IsOpened(int slot) const {
    return OpenedIcon(slot) != nullptr;
}

// Slots are split by the current number of item drops, so a doubling moves the weapon slots. With
// 3 item drops, weapon 0 sits at slot 3; once 3 more are added it sits at slot 6. Slots past
// either icon list give null.
const std::string* ChestLoot::OpenedIcon(int slot) const {
    const int items = ItemChests();
    if (slot < 0) {
        return nullptr;
    }
    return slot < items ? At(m_itemIcons, slot) : At(m_weponIcons, slot - items);
}

bool ChestLoot::AnyClosed() const {
    // Before the first opening this is true even without a single chest, because that opening
    // still has to merge the bonus and write the pending loot.
    return !m_opened || static_cast<int>(m_itemIcons.size()) < ItemChests() ||
           static_cast<int>(m_weponIcons.size()) < WeponChests();
}

// Appends to BonusDropData's loot lists without clearing them, so a second call would add the
// bonus twice. A drop that resolves to nothing still gets its row, with an empty icon, so the
// member stays on the panel.
std::vector<ChestLoot::BonusRow> ChestLoot::ResolveBonus(const ParameterManager& prm) {
    std::vector<BonusRow> rows;
    const int chars = Count(BonusDropData::m_DropCharID, BonusDropData::m_DropCharPTID);
    for (int k = 0; k < chars; ++k) {
        const auto u = static_cast<std::size_t>(k);
        const int id = BonusDropData::m_DropCharID[u];
        BonusRow row{BonusDropData::m_DropCharPTID[u], BonusKind::Char, {}};
        if (const auto got = CharOf(prm, id)) {
            BonusDropData::m_Char.push_back(*got);
            // Monster cannot be null here, since CharOf succeeded for the same id.
            row.lootIcon = Monster(prm, id)->Icon;
        }
        rows.push_back(row);
    }
    // Three lists run in parallel for items and weapons: monster, row and member slot.
    const int items =
        static_cast<int>(std::min({BonusDropData::m_DropItemID.size(), BonusDropData::m_DropItemIDX.size(),
                                   BonusDropData::m_DropItemPTID.size()}));
    for (int k = 0; k < items; ++k) {
        const auto u = static_cast<std::size_t>(k);
        BonusRow row{BonusDropData::m_DropItemPTID[u], BonusKind::Item, {}};
        if (const DROP_ITEM* r =
                ItemRow(prm, BonusDropData::m_DropItemID[u], BonusDropData::m_DropItemIDX[u])) {
            BonusDropData::m_Item.push_back(r->item);
            row.lootIcon = ItemIcon(prm, r->item);
        }
        rows.push_back(row);
    }
    const int wepons =
        static_cast<int>(std::min({BonusDropData::m_DropWeponID.size(), BonusDropData::m_DropWeponIDX.size(),
                                   BonusDropData::m_DropWeponPTID.size()}));
    for (int k = 0; k < wepons; ++k) {
        const auto u = static_cast<std::size_t>(k);
        BonusRow row{BonusDropData::m_DropWeponPTID[u], BonusKind::Wepon, {}};
        if (const auto w = WeponOf(prm, BonusDropData::m_DropWeponID[u], BonusDropData::m_DropWeponIDX[u])) {
            BonusDropData::m_Wepon.push_back(*w);
            row.lootIcon = WeponDetail(prm, w->rare, w->idx)->Icon;
        }
        rows.push_back(row);
    }
    for (int slot : BonusDropData::m_PTID) {
        rows.push_back(BonusRow{slot, BonusKind::Nothing, {}});
    }
    return rows;
}

std::vector<ChestLoot::CharDrop> ChestLoot::ResolveCharDrops(const ParameterManager& prm) {
    std::vector<CharDrop> drops;
    for (int id : DropData::m_DropCharID) {
        const auto got = CharOf(prm, id);
        // An unresolvable character is left out entirely, unlike a bonus row, which is kept
        // without an icon.
        if (!got) {
            continue;
        }
        DropData::m_Char.push_back(*got);
        const ST_CHAR_DETAIL* c = CharDetail(prm, got->rare, got->idx);
        const std::string* frame = At(prm.m_JobMat, c->Job);
        const std::string* mat = At(prm.m_RareMat, got->rare);
        drops.push_back(CharDrop{*got, frame != nullptr ? *frame : std::string(),
                                 mat != nullptr ? *mat : std::string(), c->Icon});
    }
    return drops;
}

ChestLoot::Doubled ChestLoot::AddDoubling(const ParameterManager& prm) {
    // The counts are taken before anything is appended. The loops stop at them, so the added drops
    // are not doubled in turn.
    const Doubled d{ItemChests(), WeponChests()};
    Random& random = Random::Game();
    for (int i = 0; i < d.items; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Copied by value, because the push_back below may reallocate the list.
        const int id = DropData::m_DropItemID[u];
        int row = DropData::m_DropItemIDX[u];
        if (const ST_MONSTER_DETAIL* m = Monster(prm, id)) {
            std::vector<float> weights;
            for (const DROP_ITEM& r : m->drop.drop_item) {
                weights.push_back(r.Per);
            }
            // Rows that all weigh 0 (an item that only dropped through a weapon's drop bonus) give
            // nothing to draw from: the second drop is then the row that dropped.
            const int drawn = random.PickWeighted(weights);
            row = drawn >= 0 ? drawn : row;
        }
        DropData::m_DropItemID.push_back(id);
        DropData::m_DropItemIDX.push_back(row);
    }
    for (int j = 0; j < d.wepons; ++j) {
        const auto u = static_cast<std::size_t>(j);
        const int id = DropData::m_DropWeponID[u];
        int row = DropData::m_DropWeponIDX[u];
        const ST_MONSTER_DETAIL* m = Monster(prm, id);
        // An unknown monster or an empty weapon table leaves nothing to draw from, so the recorded
        // row is repeated.
        if (m != nullptr && !m->drop.drop_wepn.empty()) {
            row = random.Range(0, static_cast<int>(m->drop.drop_wepn.size()));
        }
        DropData::m_DropWeponID.push_back(id);
        DropData::m_DropWeponIDX.push_back(row);
    }
    return d;
}

// Works in memory first and saves at the end: counters are read, new chests resolved, the bonus
// merged once, then everything is written together. Chests are returned in slot order within each
// kind, items before weapons.
std::vector<ChestLoot::Chest> ChestLoot::Open(const ParameterManager& prm, SaveFile& save) {
    const int items = ItemChests();
    const int wepons = WeponChests();
    std::vector<Chest> chests;
    if (!AnyClosed()) {
        return chests;
    }
    // The first drop not yet handed out. After 2 opened item chests are doubled to 4, the loop
    // below starts at 2 and leaves the earlier loot alone.
    const int openedItems = static_cast<int>(m_itemIcons.size());
    const int openedWepons = static_cast<int>(m_weponIcons.size());

    std::array<int, 3> suika{};
    for (std::size_t k = 0; k < suika.size(); ++k) {
        suika[k] = save.GetInt(std::string(Common::SUIKA_NUM_KEY) + std::to_string(k), 0);
    }
    std::array<int, 4> potions{};
    for (std::size_t k = 0; k < potions.size(); ++k) {
        potions[k] = save.GetInt(std::string(Common::KEY_STATE_POTION) + std::to_string(k), 0);
    }
    bool currencyAdded = false;
    bool potionAdded = false;
    // Sorts one item by its kind: list items go to DropData::m_Item, while currencies and potions
    // only raise their counter and never enter the list. A kind outside the three ranges adds
    // nothing.
    const auto take = [&](int kind) {
        if (kind >= 0 && kind <= LAST_BOX_ITEM) {
            DropData::m_Item.push_back(kind);
        } else if (kind >= FIRST_CURRENCY && kind < FIRST_POTION) {
            int& n = suika[static_cast<std::size_t>(kind - FIRST_CURRENCY)];
            n = AddOne(n);
            currencyAdded = true;
        } else if (kind >= FIRST_POTION && kind <= LAST_POTION) {
            int& n = potions[static_cast<std::size_t>(kind - FIRST_POTION)];
            n = AddOne(n);
            potionAdded = true;
        }
    };

    for (int s = openedItems; s < items; ++s) {
        const auto u = static_cast<std::size_t>(s);
        Chest chest{s, {}};
        if (const DROP_ITEM* r = ItemRow(prm, DropData::m_DropItemID[u], DropData::m_DropItemIDX[u])) {
            take(r->item);
            chest.icon = ItemIcon(prm, r->item);
        }
        // Recorded even when the row resolved to nothing and the icon is empty; otherwise the list
        // would fall behind the drops, and the next opening would start at the wrong one.
        m_itemIcons.push_back(chest.icon);
        chests.push_back(chest);
    }
    for (int j = openedWepons; j < wepons; ++j) {
        const auto u = static_cast<std::size_t>(j);
        // Weapon chests are numbered after all item chests, including those a doubling has just
        // added.
        Chest chest{items + j, {}};
        if (const auto w = WeponOf(prm, DropData::m_DropWeponID[u], DropData::m_DropWeponIDX[u])) {
            DropData::m_Wepon.push_back(*w);
            chest.icon = WeponDetail(prm, w->rare, w->idx)->Icon;
        }
        m_weponIcons.push_back(chest.icon);
        chests.push_back(chest);
    }
    // Bonus loot has no chest of its own, so it joins the run's lists here. Doing this again on a
    // later opening would hand it out twice.
    if (!m_opened) {
        DropData::m_Char.insert(DropData::m_Char.end(), BonusDropData::m_Char.begin(),
                                BonusDropData::m_Char.end());
        DropData::m_Wepon.insert(DropData::m_Wepon.end(), BonusDropData::m_Wepon.begin(),
                                 BonusDropData::m_Wepon.end());
        // Bonus items take the same route as chest items, so a bonus currency or potion also ends
        // in its counter.
        for (int kind : BonusDropData::m_Item) {
            take(kind);
        }
    }
    m_opened = true;

    // Everything the opening saves goes in one transaction: a game killed in the middle must not
    // leave the pending mark over lists not yet written (the home scene would take them as empty and
    // delete the keys), nor currencies paid for chests whose loot never reached the save.
    DropData::m_DropCheck = true;
    // The first failed write makes the rest be skipped, and false goes back to Transact. The three
    // loot lists are written whole, not just this opening's part, so after a doubling they still
    // hold what the first opening gave.
    save.Transact([&] {
        bool ok = true;
        // Counters are written only when one of their kind was added.
        if (currencyAdded) {
            for (std::size_t k = 0; k < suika.size(); ++k) {
                // Capped here: 99998 held plus 3 picked up is saved as 99999.
                ok = ok && save.SetInt(std::string(Common::SUIKA_NUM_KEY) + std::to_string(k),
                                       std::min(suika[k], MAX_CURRENCY));
            }
        }
        if (potionAdded) {
            for (std::size_t k = 0; k < potions.size(); ++k) {
                ok = ok && save.SetInt(std::string(Common::KEY_STATE_POTION) + std::to_string(k),
                                       std::min(potions[k], MAX_POTION));
            }
        }
        // The pending loot, in this order: the home scene takes the lists from memory, or from here
        // when the application ended before it could.
        return ok && save.SetBool(Common::KEY_TMPDATA, true) &&
               save.SetRecords(Common::KEY_TMPDATA1, DropData::m_Char) &&
               save.SetRecords(Common::KEY_TMPDATA2, DropData::m_Wepon) &&
               save.SetIntList(Common::KEY_TMPDATA3, DropData::m_Item);
    });
    return chests;
}

}  // namespace dg
