// The run start, which hands the current party to the battle, and the intake, which brings a finished
// run's loot home into the boxes.

#include <string>

#include "core/Common.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "hub/SceneChange.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr const char* BATTLE_SCENE = "Game";

void TurnOn(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOn();
    }
}

}  // namespace

void RadyManager::PUB_RadyPartyData(int use_st, bool no_wepon) {
    // The replay reaches here without the dungeon button's test, so the run start makes it itself.
    if (!PartyFull()) {
        TurnOn(m_PartyErrorWind);
        return;
    }
    TurnOn(m_LoadingLoopEasyWind);
    auto fail = [this] {
        if (UIWindow* loading = m_LoadingLoopEasyWind.Get()) {
            loading->TurnOff();
        }
        TurnOn(m_LoadingLoopErrorWind);
    };
    Platform::Backend().GetServerTime(
        this,
        [this, use_st, no_wepon, fail](const ServerTimeResult& result) {
            if (!result.utcMs) {
                fail();
                return;
            }
            const DateTime now = DateTime::FromUnixMilliseconds(*result.utcMs).AddHours(9);
            SaveFile& save = Platform::Save();
            // The regeneration counts from this launch. The header is not redrawn: the scene ends.
            save.SetString(Common::KEY_ST_TIME, now.ToTicksText());
            save.SetInt(Common::KEY_STAMINA, PUB_GetStamina() - use_st);
            CanvasGroup* cover = m_LoadImage.Get();
            if (SceneChange* change = m_SceneChange.Get(); change != nullptr && cover != nullptr) {
                change->FadeInThenLoad(*cover, BATTLE_SCENE, /*stopCoverTweens=*/false);
            }
            // The battle takes the box's own records; member j is place 3 - j.
            const auto& party = m_PartyDatas[static_cast<std::size_t>(m_PartySlot)];
            for (std::size_t j = 0; j < DungeonData::m_PartyData.size(); ++j) {
                const CharcterDataPtr& member = party[PARTY_PLACES - 1 - j];
                DungeonData::m_PartyData[j] = member;
                WeponDataPtr wepon = !no_wepon ? PUB_GetWeponData(member->m_WeponId) : nullptr;
                if (wepon) {
                    DungeonData::m_WeponData[j] = std::move(wepon);
                } else {
                    // In memory only: the next home start-up reloads the box and its equipment. A weapon
                    // the box no longer has goes the same way, so the battle never looks for it.
                    member->m_WeponId = std::string(Common::STR_NULL);
                }
            }
        },
        [fail](const BackendError&) { fail(); });
}

void RadyManager::TakeInDrops() {
    if (DropData::m_DropCheck) {
        SaveDrop();
        return;
    }
    SaveFile& save = Platform::Save();
    if (save.GetBool(Common::KEY_TMPDATA, false)) {
        DropData::m_Char = save.GetRecords<ST_GET_DATA>(Common::KEY_TMPDATA1);
        DropData::m_Wepon = save.GetRecords<ST_GET_WPN_DATA>(Common::KEY_TMPDATA2);
        DropData::m_Item = save.GetIntList(Common::KEY_TMPDATA3);
        SaveDrop();
    }
}

void RadyManager::SaveDrop() {
    ICharcterListWindow* chars = m_CharListWind.Get();
    IWeponListWindow* wepons = m_WeponListWind.Get();
    IItemListWindow* items = m_ItemListWind.Get();
    if ((!DropData::m_Char.empty() && chars == nullptr) ||
        (!DropData::m_Wepon.empty() && wepons == nullptr) ||
        (!DropData::m_Item.empty() && items == nullptr)) {
        Log("a box for the run's loot is missing; the loot stays pending");
        return;
    }
    // The three boxes and the end of the pending loot are one change of the save: a process ended in
    // the middle leaves either the loot in the boxes and no pending keys, or the boxes as they were and
    // the keys whole for the next start-up. Kept apart, the loot could be lost or taken in twice.
    SaveFile& save = Platform::Save();
    const bool committed = save.Transact([&] {
        if (!DropData::m_Char.empty()) {
            chars->PUB_AddChar(DropData::m_Char, false);
        }
        if (!DropData::m_Wepon.empty()) {
            wepons->PUB_Add(DropData::m_Wepon);
        }
        if (!DropData::m_Item.empty()) {
            items->PUB_Add(DropData::m_Item);
        }
        bool ok = true;
        for (std::string_view key :
             {Common::KEY_TMPDATA, Common::KEY_TMPDATA1, Common::KEY_TMPDATA2, Common::KEY_TMPDATA3}) {
            ok = save.DeleteKey(key) && ok;
        }
        return ok;
    });
    if (!committed) {
        // Nothing reached the file: the boxes go back to what it holds, the loot stays pending.
        Log("the run's loot did not reach the save; it stays pending");
        if (chars != nullptr) {
            chars->PUB_Init();
        }
        if (wepons != nullptr) {
            wepons->PUB_Init();
        }
        if (items != nullptr) {
            items->PUB_Init();
        }
        ResolvePartyRecords();
        GetParty();
        PartyMapSet();
        return;
    }
    DropData::m_Char.clear();
    DropData::m_Wepon.clear();
    DropData::m_Item.clear();
    DropData::m_DropCheck = false;
}

void RadyManager::PUB_CheckDrop() {
    const ICharcterListWindow* chars = m_CharListWind.Get();
    const IItemListWindow* items = m_ItemListWind.Get();
    const IWeponListWindow* wepons = m_WeponListWind.Get();
    // One notice at a time: each box's clean-up asks again when it ends.
    if (chars != nullptr && chars->PUB_GetBoxNum() > m_MaxCharNum) {
        TurnOn(m_CharBoxFullWind);
    } else if (items != nullptr && items->PUB_GetBoxNum() > m_MaxItemNum) {
        TurnOn(m_ItemBoxFullWind);
    } else if (wepons != nullptr && wepons->PUB_GetBoxNum() > m_MaxWeponNum) {
        TurnOn(m_WeponBoxFullWind);
    }
}

void RadyManager::ResolvePartyRecords() {
    const ICharcterListWindow* box = m_CharListWind.Get();
    for (std::size_t i = 0; i < m_PartyIds.size(); ++i) {
        for (std::size_t j = 0; j < m_PartyIds[i].size(); ++j) {
            const std::string& id = m_PartyIds[i][j];
            m_PartyDatas[i][j] =
                box != nullptr && id != Common::STR_NULL ? box->PUB_GetCharData(id) : nullptr;
        }
    }
}

}  // namespace dg
