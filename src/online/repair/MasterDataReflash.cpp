/*
 * Repairs the stored characters, weapons, items and party grid in one pass. A press loads the four
 * collections into members, runs the repair steps on them, hands the results back to the save and
 * lets a timer report the end. The party steps work on m_EmptyPartyIds, the grid that gets
 * written, while m_PartyIds keeps what was read. CopyPartyGrid therefore has to run before
 * RepairParty and RepairMarks.
 */
#include "online/repair/MasterDataReflash.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "core/Common.h"
#include "core/ui/ShortMessage.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;

const Color SPENT_BUTTON{0.5f, 0.5f, 0.5f, 1.0f};

// Gives 5 rows of 4 cells, each holding the STR_NULL text and not an empty optional. RepairParty
// and RepairMarks rely on this when they dereference cells without a check.
StringGrid AllNull() {
    return StringGrid(MasterDataReflash::PARTY_ROWS,
                      std::vector<std::optional<std::string>>(MasterDataReflash::PARTY_COLUMNS,
                                                              std::string(Common::STR_NULL)));
}

// Turns a party row counted from 0 into the character's mark counted from 1: row 0 gives
// m_SlotUse1 and row 4 gives m_SlotUse5. The result is a reference, so the caller can clear the
// mark through it. The index is not checked and must stay within 0 to 4.
bool& SlotUse(CharcterData& c, int party) {
    const std::array<bool*, MasterDataReflash::PARTY_ROWS> marks{&c.m_SlotUse1, &c.m_SlotUse2, &c.m_SlotUse3,
                                                                 &c.m_SlotUse4, &c.m_SlotUse5};
    return *marks[static_cast<std::size_t>(party)];
}

}  // namespace

void MasterDataReflash::Awake() {
    RegisterHandler("BTN_Reflash", &MasterDataReflash::BTN_Reflash);
    m_EmptyPartyIds = AllNull();
}

void MasterDataReflash::BTN_Reflash() {
    if (!m_Exec) {
        return;
    }
    // Cleared before anything is read, so a second press returns at once; nothing in this class
    // sets it again.
    m_Exec = false;
    if (Image* button = m_ReflashColor.Get()) {
        button->SetColor(SPENT_BUTTON);
    }
    if (UIWindow* load = m_LoadWind.Get()) {
        load->TurnOn();
    }
    SaveFile& save = Platform::Save();
    m_MasterData = save.GetRecords<CharcterData>(Common::KEY_CHAR);
    m_WpnMasterData = save.GetRecords<WeponData>(Common::KEY_WEPN);
    m_ItmMasterData = save.GetRecords<ItemData>(Common::KEY_ITEM);
    // Links are checked before new identifiers are given. In the other order a fresh identifier
    // could happen to equal a broken link and make it look valid.
    RepairWeaponLinks();
    GiveWeaponIds();
    m_PartyIds = save.GetStringGrid(Common::KEY_PARTY, AllNull());
    CopyPartyGrid();
    RepairParty();
    RepairMarks();
    // Items are reset without asking whether a hold was still in use, unlike the weapon and party
    // steps, which first look for a match.
    for (ItemData& item : m_ItmMasterData) {
        item.m_UseRenkinSlot = -1;
        item.m_Colect = false;
    }
    save.SetRecords(Common::KEY_CHAR, m_MasterData);
    save.SetRecords(Common::KEY_WEPN, m_WpnMasterData);
    save.SetRecords(Common::KEY_ITEM, m_ItmMasterData);
    save.SetStringGrid(Common::KEY_PARTY, m_EmptyPartyIds);

    // The repair is already done here; the 2 seconds just keep the waiting window up before the
    // message. The window and the toast are looked up again when the timer fires, since either may
    // be gone by then.
    GetEngine().GetScheduler().Schedule(this, DONE_DELAY, Clock::Real, [this] {
        if (UIWindow* load = m_LoadWind.Get()) {
            load->TurnOff();
        }
        if (ShortMessage* toast = m_ShortMes.Get()) {
            toast->PUB_Mes(std::string(MES_DONE), TOAST_DELAY);
        }
    });
}

void MasterDataReflash::RepairWeaponLinks() {
    for (CharcterData& c : m_MasterData) {
        if (c.m_WeponId == Common::STR_NULL) {
            continue;
        }
        const bool found = std::any_of(m_WpnMasterData.begin(), m_WpnMasterData.end(),
                                       [&](const WeponData& w) { return w.m_ID == c.m_WeponId; });
        if (!found) {
            c.m_WeponId = std::string(Common::STR_NULL);
        }
    }
}

void MasterDataReflash::GiveWeaponIds() {
    for (WeponData& weapon : m_WpnMasterData) {
        if (weapon.m_ID != Common::STR_NULL) {
            continue;
        }
        std::string id;
        // Draws again until no weapon has the identifier. Each result is stored at once, so later
        // weapons are compared with it too: if the first gets A and the second also draws A, the
        // second draws again.
        do {
            id = Common::GenerateCustomID();
        } while (std::any_of(m_WpnMasterData.begin(), m_WpnMasterData.end(),
                             [&](const WeponData& w) { return w.m_ID == id; }));
        weapon.m_ID = id;
    }
}

// The grid is read as 5 rows of 4 whatever shape was stored: a cell the stored grid lacks counts as
// absent, and cells past that shape are left behind.
void MasterDataReflash::CopyPartyGrid() {
    m_EmptyPartyIds = AllNull();
    m_debugLines.clear();
    for (int i = 0; i < PARTY_ROWS; ++i) {
        for (int j = 0; j < PARTY_COLUMNS; ++j) {
            const auto row = static_cast<std::size_t>(i);
            const auto column = static_cast<std::size_t>(j);
            // The order of the tests matters, because each size is checked before it is used as an
            // index. With a stored grid of 4 rows, the cells 4:0 to 4:3 fail the first test, keep
            // the STR_NULL text and are logged in red.
            const bool present = row < m_PartyIds.size() && column < m_PartyIds[row].size() &&
                                 m_PartyIds[row][column].has_value();
            std::string line;
            if (present) {
                m_EmptyPartyIds[row][column] = m_PartyIds[row][column];
                line = "<color=cyan>破損なし  :" + std::to_string(i) + " : " + std::to_string(j) + " : " +
                       *m_PartyIds[row][column] + "</color>";
            } else {
                line = "<color=red>破損あり  :" + std::to_string(i) + " : " + std::to_string(j) + "</color>";
            }
            std::clog << line << '\n';
            m_debugLines.push_back(std::move(line));
        }
    }
}

void MasterDataReflash::RepairParty() {
    for (auto& row : m_EmptyPartyIds) {
        for (auto& cell : row) {
            if (*cell == Common::STR_NULL) {
                continue;
            }
            const bool owned = std::any_of(m_MasterData.begin(), m_MasterData.end(),
                                           [&](const CharcterData& c) { return c.m_ID == *cell; });
            if (!owned) {
                // The cell is overwritten, not removed, so the row keeps its 4 columns and the
                // other members keep their places.
                cell = std::string(Common::STR_NULL);
            }
        }
    }
}

// A mark no row confirms is cleared; a mark that is missing is never set here.
void MasterDataReflash::RepairMarks() {
    for (CharcterData& c : m_MasterData) {
        for (int party = 0; party < PARTY_ROWS; ++party) {
            bool& mark = SlotUse(c, party);
            const auto& row = m_EmptyPartyIds[static_cast<std::size_t>(party)];
            // A character with m_SlotUse2 set whose identifier is not in row 1 loses that mark;
            // its marks for other parties are judged by their own rows.
            if (mark &&
                std::none_of(row.begin(), row.end(), [&](const auto& cell) { return *cell == c.m_ID; })) {
                mark = false;
            }
        }
    }
}

}  // namespace dg
