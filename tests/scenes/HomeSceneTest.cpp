// The home scene as the game puts it together, with the real boxes behind the controller's ports.

#include <gtest/gtest.h>

#include "hub/daily/ST_LOGIN_BOUNUS_DATA.h"

#include <memory>
#include <string>
#include <utility>

#include "collections/characters/CharcterListWindow.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"
#include "scenes/HomeScene.h"
#include "scenes/HomeSceneFixture.h"

namespace dg {
namespace {

class HomeSceneTest : public test::HomeSceneFixture {};

// Starts on an empty data folder and compares three views of the same starters: the records on
// file, the saved party grid and the controller's own grid. A second start then has to leave the
// box and the first party as they were.
TEST_F(HomeSceneTest, AFreshInstallHasItsThreeStartersInTheFirstPartyAndOnFile) {
    StartHome();
    const std::vector<CharcterData> box = Save().GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(box.size(), 3u);
    const ParameterManager& prm = *Mng().m_PrmMng;
    const StringGrid party = Save().GetStringGrid("KeyParty", {});
    ASSERT_EQ(party.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CharcterData& c = box[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.m_Rare, 0);
        // The starters are rows 4, 5 and 6 of rarity 0, so i = 2 expects m_Idx 6; job and zokusei
        // are checked against that same master row.
        EXPECT_EQ(c.m_Idx, 4 + i);
        EXPECT_EQ(c.m_LV, 1);
        EXPECT_EQ(c.m_Mult, 1);
        EXPECT_EQ(c.m_Job, prm.m_CharInfo[0].get[static_cast<std::size_t>(4 + i)].Job);
        EXPECT_EQ(c.m_Zokusei, prm.m_CharInfo[0].get[static_cast<std::size_t>(4 + i)].zokusei);
        EXPECT_TRUE(c.m_SlotUse1);
        EXPECT_EQ(party[0][static_cast<std::size_t>(i)], c.m_ID);
        // The controller's grid holds the box's own records.
        EXPECT_EQ(Mng().m_PartyDatas[0][static_cast<std::size_t>(i)], Box().PUB_GetCharData(c.m_ID));
    }
    EXPECT_EQ(party[0][3], "null");
    // The other four parties exist from the start, each with four places holding the text "null"
    // rather than an empty optional.
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(party[i], (std::vector<std::optional<std::string>>(4, "null"))) << i;
    }
    // Read with true as the default, so this passes only if the start-up really wrote false.
    EXPECT_FALSE(Save().GetBool("KeyFirstParty", true));
    EXPECT_EQ(TextAt("Canvas/Windows/CharListWind/ListNum"), "3 / 100");
    EXPECT_EQ(TextAt("Canvas/Windows/CharListWind/Potion/Luck"), "x0");
    EXPECT_EQ(TextAt("Canvas/Windows/WeponListWind/ListNum"), "0 / 100");
    // The starting wallet, with the first login-bonus day already paid into it.
    const std::vector<ST_LOGIN_BOUNUS_DATA> card = Save().GetRecords<ST_LOGIN_BOUNUS_DATA>("KeyLoginBounus");
    ASSERT_EQ(card.size(), 10u);
    EXPECT_TRUE(card[0].get);
    // A bonus that isn't gold is counted as jems, so one of the two sums stays at its starting
    // value. With a first day of 10 gold, the header would show 5 jems and 110 gold.
    const bool gold = card[0].type == EN02_GOLD;
    EXPECT_EQ(TextAt("Canvas/Header/Jem/Text"), std::to_string(5 + (gold ? 0 : card[0].num)));
    EXPECT_EQ(TextAt("Canvas/Header/Gold/Text"), std::to_string(100 + (gold ? card[0].num : 0)));
    EXPECT_EQ(TextAt("Canvas/Header/StaminaArea/Stamina/Text"), "50 / 50");
    EXPECT_EQ(TextAt("Canvas/Party/SlotText"), "パーティー1");

    // Coming home again makes no second set.
    StartHome();
    // A repeated first run would show as six records here, or as new IDs in the first party below.
    EXPECT_EQ(Save().GetRecords<CharcterData>("KeyChar").size(), 3u);
    EXPECT_EQ(Save().GetStringGrid("KeyParty", {})[0], party[0]);
}

// Saves characters but leaves KeyFirstParty unwritten, so the start-up still does its first-run
// work on a box that is already filled. The party row must stay four places long although nine
// characters are then available.
TEST_F(HomeSceneTest, AnUnfinishedFirstRunOfAnOlderSaveFillsOnlyTheFourPlaces) {
    // Six characters already on file while the first run never ended (an older save written in steps).
    std::vector<CharcterData> six(6);
    for (int i = 0; i < 6; ++i) {
        // The IDs old0 to old5 follow box order, which lets the party check below tell exactly
        // which records were picked.
        six[static_cast<std::size_t>(i)] =
            CharcterListWindow::NewCharcter({0, i, false}, false, "old" + std::to_string(i), nullptr);
    }
    Save().SetRecords("KeyChar", six);
    StartHome();
    const StringGrid party = Save().GetStringGrid("KeyParty", {});
    EXPECT_EQ(party[0], (std::vector<std::optional<std::string>>{"old0", "old1", "old2", "old3"}));
    const std::vector<CharcterData> box = Save().GetRecords<CharcterData>("KeyChar");
    // The six on file plus the three starters, which are still added.
    ASSERT_EQ(box.size(), 9u);
    for (std::size_t i = 0; i < box.size(); ++i) {
        // The in-party mark has to agree with the grid: set on old0 to old3, clear on old4, old5
        // and the three new starters.
        EXPECT_EQ(box[i].m_SlotUse1, i < 4) << i;
    }
    EXPECT_FALSE(Save().GetBool("KeyFirstParty", true));
}

// The first start creates a valid party, the test then plants an unknown ID in it, and the second
// start has to clear that place alone.
TEST_F(HomeSceneTest, APartyPlaceNamingACharacterNoLongerOwnedIsEmptiedOnce) {
    StartHome();
    // Copied into a string of its own, because the grid it is read from is a temporary that ends
    // with this statement.
    const std::string kept = *Save().GetStringGrid("KeyParty", {})[0][0];
    StringGrid party = Save().GetStringGrid("KeyParty", {});
    party[1][2] = "gone";
    Save().SetStringGrid("KeyParty", party);
    // Raises the flag for the one-time party check, so that the next start runs it on the planted
    // ID.
    platform->Prefs().SetBool("MasterBUG", true);
    StartHome();
    const StringGrid after = Save().GetStringGrid("KeyParty", {});
    EXPECT_EQ(after[1][2], "null");
    // A place naming an owned character must survive; a check that emptied the whole grid would
    // fail here.
    EXPECT_EQ(after[0][0], kept);
    // The start-up has to lower the flag itself; with true as the default, a missing value would
    // fail too.
    EXPECT_FALSE(platform->Prefs().GetBool("MasterBUG", true));
}

// The seasonal buttons the dungeon selection shows while their events run open the seasonal cards.
TEST_F(HomeSceneTest, TheDungeonSelectionsSeasonalButtonsOpenTheSeasonalCards) {
    Save().SetBool("KeyFirstTutorial", false);  // the first-play talk would mask the hub
    StartHome();
    for (const auto& [button, window] :
         {std::pair{"XmasBtn", "XmasWind"}, std::pair{"NYearBtn", "NYearWind"}}) {
        GameObject* open = engine.Find(std::string("Canvas/Windows/DungeonWindow/DungeonWind/") + button);
        ASSERT_NE(open, nullptr) << button;
        open->SetActive(true);  // the event's set-up shows it
        GameObject* card = engine.Find(std::string("Canvas/Windows/") + window);
        ASSERT_NE(card, nullptr) << window;
        // The card must start closed, or the check after the press would pass without the button
        // doing anything.
        ASSERT_FALSE(card->ActiveInHierarchy()) << window;
        // The button sits inside this window, which has to be open for the press to reach it.
        engine.Find("Canvas/Windows/DungeonWindow/DungeonWind")->GetComponent<UIWindow>()->TurnOn();
        // The press is only queued here; the frames run by the next line carry it out.
        engine.GetInput().QueuePress(std::string("Canvas/Windows/DungeonWindow/DungeonWind/") + button);
        Run(1.0);
        ASSERT_FALSE(engine.GetInput().PressResults().empty());
        // The last result belongs to this round's press. Its status shows that the button took the
        // press, and the active card shows that the button is wired to the right window.
        EXPECT_EQ(engine.GetInput().PressResults().back().status, Input::PressStatus::Pressed) << window;
        EXPECT_TRUE(card->ActiveInHierarchy()) << window;
        // Closes the card and gives it a second to finish, so the next round starts without it
        // over the dungeon selection.
        card->GetComponent<UIWindow>()->TurnOff();
        Run(1.0);
    }
}

}  // namespace
}  // namespace dg
