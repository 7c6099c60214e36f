/*
 * Builds the character windows once per test and gives the tests short ways to fill, open and read
 * them. SetUp creates the platform over a temporary directory, then the manager with its parameter
 * tables, then the boxes, and last the detail windows that are built on top of those boxes. A test
 * then calls Load with a roster, drives the windows through their button methods, and compares two
 * views of the result: Get for the record the box holds and Saved for what reached the save. The
 * raw pointers refer to objects of the engine's scene, so they are good only between SetUp and
 * TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/BoxWindowsBuilder.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/characters/CharcterWindowsBuilder.h"
#include "collections/characters/PartyDetailWindow.h"
#include "collections/characters/PotionUpWindow.h"
#include "collections/weapons/WeponListWindow.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "core/ui/SceneParts.h"
#include "core/ui/ShortMessage.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg::test {

// The character box with the weapon box, the party member detail and the stat-potion window as the
// home scene wires them, over a temporary save; the home controller is not started, so nothing but
// the test drives them. Toasts land in a real toast line.
class CharcterWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MasterStore::Load());
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok());
        for (const char* flag : {"LVBUG", "LUCUP", "PTNBUG"}) {
            platform->Prefs().SetBool(flag, false);
        }
        GameObject* canvas = UIBuilder::Canvas(engine);
        GameObject* home = engine.CreateObject("Home");
        mng = home->AddComponent<RadyManager>();
        mng->SetEnabled(false);  // its start-up is not under test
        backKey = home->AddComponent<RadyBackkeyManager>();
        mng->m_PrmMng = engine.CreateObject("Prm")->AddComponent<ParameterManager>();
        mng->m_PotionNum = {0, 0};
        mng->m_ShortMes = SceneParts::BuildToast(*canvas, nullptr);
        mng->m_CharBoxFullWind = UIBuilder::AddWindow(*canvas, "CharBoxFullWind", {0, 0, 900, 700});
        const BoxWindowsBuilder::Built boxes = BoxWindowsBuilder::Build(*canvas, *mng);
        box = boxes.charList;
        boxWindow = boxes.charWindow;
        wepons = boxes.weponList;
        // One box serves as both the list and the equipment-side list, so a selection made through
        // either pointer is the same selection. The weapon box is shared in the same way.
        mng->m_CharListWind = box;
        mng->m_CharListEpic = box;
        mng->m_WeponListWind = wepons;
        mng->m_WeponListEpic = wepons;
        built = CharcterWindowsBuilder::Build(*canvas, *mng, *backKey, *box, *boxWindow, wepons);
        party = built.partyDetail;
        potion = built.potion;
    }
    // Destructors run in reverse order of declaration, which would end the platform before the
    // engine. Destroying the scene here lets its objects go while the platform still exists, and
    // the platform goes before the directory it writes to.
    void TearDown() override {
        engine.DestroyScene();
        platform.reset();
    }

    SaveFile& Save() { return platform->Save(); }
    // Read afresh from the save at each call and kept in roster order, so Saved()[1] is the second
    // character given to Load.
    std::vector<CharcterData> Saved() { return Save().GetRecords<CharcterData>("KeyChar"); }
    CharcterDataPtr Get(const std::string& id) { return box->PUB_GetCharData(id); }
    // The rarity picks the table and m_Idx the row in it. Neither is range-checked, so test
    // characters must name rows the master data has.
    const ST_CHAR_DETAIL& Row(const CharcterData& c) {
        return mng->m_PrmMng->m_CharInfo[static_cast<std::size_t>(c.m_Rare)]
            .get[static_cast<std::size_t>(c.m_Idx)];
    }
    static std::string TextOf(const Ref<Text>& text) { return text ? text->GetText() : "(no text)"; }
    std::string Toast() { return TextOf(mng->m_ShortMes->m_Mes); }
    // Stores `roster`, loads the box from it.
    void Load(const std::vector<CharcterData>& roster) {
        // The save is written first because both boxes fill themselves from it. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(Save().SetRecords("KeyChar", roster));
        box->PUB_Init();
        wepons->PUB_Init();
    }
    // Fields not set here keep their defaults; tests rely on that for zero potion points, no
    // weapon and no lock.
    static CharcterData Char(std::string id, int rare, int idx, int lv = 1) {
        CharcterData c;
        c.m_ID = std::move(id);
        c.m_Rare = rare;
        c.m_Idx = idx;
        c.m_LV = lv;
        return c;
    }
    // The party detail opened on `c` as a party card opens it.
    void OpenParty(const CharcterDataPtr& c) {
        // Goes straight to the detail without entering `c` in the party tables, so no place or
        // card is involved.
        const ST_CHAR_DETAIL& row = Row(*c);
        party->PUB_DetailOpen(c, row, mng->m_PrmMng->m_CharInfo[static_cast<std::size_t>(c->m_Rare)].Rare);
    }

    Engine engine;
    TempDir dir;
    std::unique_ptr<GamePlatform> platform;
    RadyManager* mng = nullptr;
    RadyBackkeyManager* backKey = nullptr;
    CharcterListWindow* box = nullptr;
    UIWindow* boxWindow = nullptr;
    WeponListWindow* wepons = nullptr;
    CharcterWindowsBuilder::Built built;
    PartyDetailWindow* party = nullptr;
    PotionUpWindow* potion = nullptr;
};

}  // namespace dg::test
