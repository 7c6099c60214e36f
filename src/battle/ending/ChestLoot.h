#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/ST_GET_DATA.h"

namespace dg {

class ParameterManager;
class SaveFile;

// The run's loot as the result screen hands it out. The drop rolls only record (monster id, drop-table
// row) pairs in DropData and BonusDropData; this turns them into characters, weapons and items, pays
// event currencies and stat potions into their saved counters and writes what the home scene takes in.
//
// The chests open once per run. Refusing the doubling, the back key and the doubling itself all lead
// to an opening, and a second one would hand out every chest again; so an opening hands out only the
// chests not opened before, and the boss bonus only the first time. A doubling granted after the
// opening therefore adds exactly what the doubling adds.
//
// Chest slots are numbered as the result screen lays them out: every item drop first, then every
// weapon drop, in drop order.
class ChestLoot {
public:
    enum class BonusKind { Char, Item, Wepon, Nothing };
    // One row of the boss-bonus panel: the member slot and what its bonus gave (the loot's picture).
    struct BonusRow {
        int slot = 0;
        BonusKind kind = BonusKind::Nothing;
        std::string lootIcon;
    };
    // A character the boss dropped for the run: shown at once in its job frame, no chest.
    struct CharDrop {
        ST_GET_DATA data;
        std::string jobFrame;  // m_JobMat of the character's job
        std::string rareMat;   // m_RareMat of its rarity
        std::string icon;
    };
    struct Chest {
        int slot = 0;
        std::string icon;  // what the chest turned out to hold
    };
    struct Doubled {
        int items = 0;
        int wepons = 0;
    };

    // The character a monster's character row drops (a UR takes the UR row, any other rarity the SR
    // row); nothing when the row names no character of the master table.
    [[nodiscard]] static std::optional<ST_GET_DATA> CharOf(const ParameterManager& prm, int monsterId);

    // Stage clear: resolves the boss bonus into BonusDropData's lists, rows in panel order (characters,
    // items, weapons, members that got nothing).
    std::vector<BonusRow> ResolveBonus(const ParameterManager& prm);
    // Stage clear: the boss's own character drops, appended to DropData::m_Char.
    std::vector<CharDrop> ResolveCharDrops(const ParameterManager& prm);
    // The doubling: a second drop for every item drop (a row redrawn by the rows' weights) and every
    // weapon drop (a row drawn uniformly) of the same monster. Returns how many of each it added.
    Doubled AddDoubling(const ParameterManager& prm);
    // Opens every chest not opened yet. Empty when there was nothing left to open; then nothing is
    // saved again either.
    std::vector<Chest> Open(const ParameterManager& prm, SaveFile& save);

    [[nodiscard]] static int ItemChests();
    [[nodiscard]] static int WeponChests();
    [[nodiscard]] bool IsOpened(int slot) const;
    // What an opened chest showed; null while the chest at that slot is still closed.
    [[nodiscard]] const std::string* OpenedIcon(int slot) const;
    [[nodiscard]] bool AnyOpened() const { return m_opened; }
    // Something is still to hand out: the first opening has not run, or a doubling added chests since.
    [[nodiscard]] bool AnyClosed() const;

private:
    std::vector<std::string> m_itemIcons;   // per item drop already handed out, what it held
    std::vector<std::string> m_weponIcons;  // per weapon drop already handed out
    bool m_opened = false;  // the bonus went in and the pending loot was written at least once
};

}  // namespace dg
