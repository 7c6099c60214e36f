/*
 * Keeps the player's characters in memory as one list and writes the whole list back to the save
 * after every change made here. PUB_Init has to run first, because it replaces m_MasterData with
 * the saved list and would discard records added before it. The home manager supplies the box
 * limit, the potion counts and, through its parameter manager, the master tables; without it
 * characters can still be added, but no first party is placed.
 */
#include "collections/CharcterListWindow.h"

#include <algorithm>
#include <utility>

#include "collections/OwnedRecords.h"
#include "collections/list/BoxCountText.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

using CommonLib::Common;
using Records = OwnedRecords<CharcterData>;

constexpr int RARE_SR = 2;
constexpr int RARE_UR = 3;
constexpr int GATYA_LUCK = 5;

}  // namespace

CharcterData CharcterListWindow::NewCharcter(const ST_GET_DATA& get, bool gatya, std::string id,
                                             const ParameterManager* prm) {
    CharcterData data;
    data.m_ID = std::move(id);
    data.m_Rare = get.rare;
    data.m_Idx = get.idx;
    data.m_LV = 1;
    // The gacha flag and the rarity must both hold: rare 3 with gatya false still gives 1.
    data.m_Mult = gatya && (get.rare == RARE_SR || get.rare == RARE_UR) ? GATYA_LUCK : 1;
    // Both ends of the range are tested before the cast to size_t, which would turn a negative
    // index into a huge one.
    if (prm != nullptr && get.rare >= 0 && get.rare < static_cast<int>(prm->m_CharInfo.size())) {
        const auto& rows = prm->m_CharInfo[static_cast<std::size_t>(get.rare)].get;
        if (get.idx >= 0 && get.idx < static_cast<int>(rows.size())) {
            data.m_Job = rows[static_cast<std::size_t>(get.idx)].Job;
            data.m_Zokusei = rows[static_cast<std::size_t>(get.idx)].zokusei;
        }
    }
    return data;
}

void CharcterListWindow::SaveData() {
    Records::Save(Platform::Save(), Common::KEY_CHAR, m_MasterData);
}

void CharcterListWindow::PUB_Init() {
    m_MasterData = Records::Load(Platform::Save(), Common::KEY_CHAR);
    PUB_BoxNumTextUpdate();
    PUB_UpdatePotion();
}

void CharcterListWindow::PUB_AddChar(const std::vector<ST_GET_DATA>& get, bool gatya) {
    const RadyManager* mng = m_RadyMng.Get();
    const ParameterManager* prm = mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
    Records::Append(m_MasterData, get, [&](const ST_GET_DATA& entry, std::string id) {
        return NewCharcter(entry, gatya, std::move(id), prm);
    });
    // Comes after the append, since the text is written from the current list size.
    PUB_BoxNumTextUpdate();
    SaveData();
}

void CharcterListWindow::PUB_FirstPartyIn() {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr) {
        return;
    }
    // A party has four places, whatever the box holds.
    const std::size_t placed = std::min<std::size_t>(m_MasterData.size(), RadyManager::PARTY_PLACES);
    for (std::size_t i = 0; i < placed; ++i) {
        mng->PUB_FirstSetParty(m_MasterData[i], static_cast<int>(i));
        // The flag is set on the shared record itself, so the save below stores it with the list.
        m_MasterData[i]->m_SlotUse1 = true;
    }
    if (m_MasterData.size() < RadyManager::PARTY_PLACES) {
        mng->PUB_FirstSetParty(nullptr, RadyManager::PARTY_PLACES - 1);
    }
    SaveData();
}

void CharcterListWindow::PUB_ResetBugUseSlot() {
    // Clears all five flags of every record but does not touch the manager's own party places.
    for (const CharcterDataPtr& data : m_MasterData) {
        data->m_SlotUse1 = data->m_SlotUse2 = data->m_SlotUse3 = data->m_SlotUse4 = data->m_SlotUse5 = false;
    }
    SaveData();
}

CharcterDataPtr CharcterListWindow::PUB_GetCharData(const std::string& id) const {
    return Records::Find(m_MasterData, id);
}

int CharcterListWindow::PUB_GetBoxNum() const {
    return static_cast<int>(m_MasterData.size());
}

void CharcterListWindow::PUB_BoxNumTextUpdate() {
    const RadyManager* mng = m_RadyMng.Get();
    BoxCountText::Write(m_ListNumText.Get(), PUB_GetBoxNum(), mng != nullptr ? mng->m_MaxCharNum : 0);
}

void CharcterListWindow::PUB_UpdatePotion() {
    const RadyManager* mng = m_RadyMng.Get();
    // Both counts are needed, so with fewer than two neither text is changed.
    if (mng == nullptr || mng->m_PotionNum.size() < 2) {
        return;
    }
    if (Text* text = m_PotionNumText.Get()) {
        text->SetText("x" + std::to_string(mng->m_PotionNum[0]));
    }
    if (Text* text = m_SPPotionNumText.Get()) {
        text->SetText("x" + std::to_string(mng->m_PotionNum[1]));
    }
}

}  // namespace dg
