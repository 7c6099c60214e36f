// The services of the home controller: the wallet with its bounds and sounds, the potion stocks, and
// the forwarders that carry one window's request to another.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "hub/home/HomeFixture.h"
#include "platform/services/LinkRecorder.h"
#include "platform/services/NullAudioDevice.h"

namespace dg {
namespace {

using test::HomeFixture;

// SE_BUY belongs to negative amounts, SE_SELL to zero and positive ones. Both are named objects
// because the gold test keeps references to them and tells them apart by address.
const std::string SE_BUY = "Assets/30_Audio/SE8.mp3";
const std::string SE_SELL = "Assets/30_Audio/SE9.mp3";

// Logs in and prepares the save without starting the home, so each test can still write its own
// stored values first. Sounds are checked through the calls recorded by the null audio device.
class RadyServices : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        LogIn();
        Save().SetBool("KeyFirstParty", false);
        for (const std::string& clip : {SE_BUY, SE_SELL}) {
            platform->Svc().NullAudio().RegisterClip(clip, 1.0f);
        }
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& call : platform->Svc().NullAudio().Calls()) {
            // The && binds tighter than the ?:, so a call adds 1 only if it is a Play of exactly
            // this clip; other operations on the clip are not counted.
            n += call.op == NullAudioDevice::Op::Play && call.clipKey == clip ? 1 : 0;
        }
        return n;
    }
};

// Results stay within 0 and 999,999,999. 100 + 999,999,900 is one over and is cut to the bound;
// 2,000,000,000 + 500,000,000 would exceed an int and still has to end there. Stored gold over the
// bound is cut even by a payment: 2,000,000,000 - 1 gives 999,999,999, with the buying sound.
TEST_F(RadyServices, GoldIsBoundedAndItsSoundFollowsTheSignOfTheAmount) {
    struct Case {
        int stored;
        int amount;
        int result;
        // A reference and not a copy, since the check for the other sound compares its address
        // with that of SE_BUY.
        const std::string& sound;
    };
    for (const Case& c :
         {Case{100, 999'999'900, 999'999'999, SE_SELL}, Case{100, -500, 0, SE_BUY},
          Case{100, 0, 100, SE_SELL}, Case{999'999'999, 1, 999'999'999, SE_SELL},
          // Saved gold past the bound (the battle pays without one) neither wraps nor drops to 0.
          Case{2'000'000'000, 500'000'000, 999'999'999, SE_SELL},
          Case{2'000'000'000, -1, 999'999'999, SE_BUY}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.amount));
        // Each case starts afresh, so the stored value is read by a new start-up and the counts of
        // one and zero plays belong to this case alone.
        Restart();
        Save().SetInt("KeyGold", c.stored);
        StartHome();
        Mng().PUB_UpdateGold(c.amount);
        Step();
        EXPECT_EQ(Mng().PUB_GetGold(), c.result);
        EXPECT_EQ(Save().GetInt("KeyGold", -1), c.result);
        EXPECT_EQ(TextAt("Canvas/Header/Gold/Text"), std::to_string(c.result));
        EXPECT_EQ(Plays(c.sound), 1);
        EXPECT_EQ(Plays(&c.sound == &SE_BUY ? SE_SELL : SE_BUY), 0);
    }
}

// 5 - 6 is kept as -1, so there is no lower bound at 0. At the top, max - 10 plus 100 stops at the
// largest int instead of wrapping to a negative number.
TEST_F(RadyServices, GemsHaveNoBoundButNeverWrapAndMakeNoSound) {
    struct Case {
        int stored;
        int amount;
        int result;
    };
    const int max = std::numeric_limits<int>::max();
    for (const Case& c : {Case{5, -6, -1}, Case{0, 50, 50}, Case{max - 10, 100, max}}) {
        SCOPED_TRACE(c.stored);
        Restart();
        Save().SetInt("KeyJemCoin", c.stored);
        StartHome();
        Mng().PUB_UpdateJemCoin(c.amount);
        Step();
        EXPECT_EQ(Mng().PUB_GetJemCoin(), c.result);
        EXPECT_EQ(Save().GetInt("KeyJemCoin", 0), c.result);
        // Every gem text, the refill question's too.
        EXPECT_EQ(TextAt("Canvas/Header/Jem/Text"), std::to_string(c.result));
        EXPECT_EQ(TextAt("Canvas/HomeWindows/StaminaJemCheckWind/Jem/Text"), std::to_string(c.result));
        EXPECT_EQ(Plays(SE_BUY) + Plays(SE_SELL), 0);
    }
}

TEST_F(RadyServices, PotionStocksChangeWithoutABoundAndTheBoxRedrawsThem) {
    StartHome();
    log->clear();
    Mng().PUB_UpdatePotion(1, -1);
    Mng().PUB_UpdatePotion(0, 3);
    // An index outside the two stocks changes nothing.
    Mng().PUB_UpdatePotion(2, 5);
    // Both stocks start at 0, so the first goes to 3 and the second to -1. The box is redrawn
    // twice for three calls, as the call with index 2 is dropped before the redraw.
    EXPECT_EQ(Mng().m_PotionNum, (std::vector<int>{3, -1}));
    EXPECT_EQ(Save().GetIntList("KeyPotion"), (std::vector<int>{3, -1}));
    EXPECT_EQ(Count("CharcterListWindow.PUB_UpdatePotion"), 2);
}

TEST_F(RadyServices, AnAlchemyStartTakesItsMaterialsAndCountsTheDailyQuest) {
    Save().SetInt("KeyDayliQuest3", 1);
    StartHome();
    log->clear();
    Mng().PUB_RenkinStart({"a", "b", "c"});
    // The exact log also fixes the order: the materials leave the box before the quest display is
    // updated.
    EXPECT_EQ(*log, (std::vector<std::string>{"ItemListWindow.PUB_Delete 3", "QuestWindow.PUB_DayliUpdate"}));
    EXPECT_EQ(Save().GetInt("KeyDayliQuest3", 0), 2);
}

TEST_F(RadyServices, TheForwardersPassTheirArgumentsOnAndTheDetailFollowsEveryEquipmentChange) {
    StartHome();
    log->clear();
    // The answer the fake character box will give; the manager has to hand it back to the caller
    // unchanged.
    charEpic->unEpicAndEpicResult = "w001";
    Mng().PUB_WeponSet("w001");
    Mng().PUB_SelectIDUnEpic("w002");
    EXPECT_EQ(Mng().PUB_UnEpicAndEpic("w003"), "w001");
    // Both start at -1, so the 3 and 7 below can only have been written by the call.
    int cr = -1;
    int ci = -1;
    Mng().PUB_GetUseWeponChar("w004", cr, ci);
    EXPECT_EQ(cr, 3);
    EXPECT_EQ(ci, 7);
    // The slot and the kind change places on the way to the box.
    Mng().PUB_GetRenkinRecipItem(1, 2, 17);
    Mng().PUB_GetRenkinItem(0, 1, true);
    Mng().PUB_SelectRenkinItem(nullptr, 2, -1);
    Mng().PUB_RenkinResult({{0, 1, 1}});
    Mng().PUB_FirendAddQuest(12);
    Mng().PUB_Share();
    Mng().PUB_NextEvent();
    Mng().PUB_FirstTutorialHide();
    // The whole log is compared, order included: each of the three equipment calls reaches the
    // character box first and the detail window right after. The plain look-up for w004 causes no
    // such refresh.
    EXPECT_EQ(*log, (std::vector<std::string>{
                        "CharcterListWindow.PUB_Epic w001",
                        "PartyDetailWindow.WeponSet",
                        "CharcterListWindow.PUB_SelectIDUnEpic w002",
                        "PartyDetailWindow.WeponSet",
                        "CharcterListWindow.PUB_UnEpicAndEpic w003",
                        "PartyDetailWindow.WeponSet",
                        "CharcterListWindow.PUB_CheckWepon2 w004",
                        "ItemListWindow.PUB_GetRenkinRecipItem 17 2 1",
                        "ItemListWindow.PUB_SelectRenkinModeOpen 0 1 all",
                        "RenkinWindow.PUB_ReciveItem 2 -1",
                        "WeponListWindow.PUB_Add 1",
                        "QuestWindow.PUB_FirendAddQuest 12",
                        "FriendWindow.BTN_Tweet",
                        "FirstTutorialManager.BTN_EventStep",
                        "FirstTutorialManager.PUB_TutoRialUnHide",
                        "FirstTutorialManager.PUB_TutoRialHide",
                    }));
    EXPECT_EQ(Mng().PUB_KillData(16), 160);
}

// "null" is the id for having no weapon and is answered without asking the box. An unknown id such
// as "w9" also gives nullptr, but only after the box has been asked.
TEST_F(RadyServices, AWeaponLookUpForNullNeverReachesTheBox) {
    StartHome();
    log->clear();
    EXPECT_EQ(Mng().PUB_GetWeponData("null"), nullptr);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(Mng().PUB_GetWeponData("w9"), nullptr);
    EXPECT_EQ(*log, std::vector<std::string>{"WeponListWindow.PUB_GetData w9"});
}

TEST_F(RadyServices, TheCharacterBoxHasRoomOnlyBelowItsCapacity) {
    StartHome();
    // Every added place shares one record, which is enough because only the number counts: 99
    // leaves room, 100 does not, and raising the limit to 101 makes room again.
    charList->chars.resize(99, std::make_shared<CharcterData>());
    EXPECT_TRUE(Mng().PUB_CharBoxNumCheck());
    charList->chars.resize(100, std::make_shared<CharcterData>());
    EXPECT_FALSE(Mng().PUB_CharBoxNumCheck());
    Mng().m_MaxCharNum = 101;
    EXPECT_TRUE(Mng().PUB_CharBoxNumCheck());
    // A present is added as a gacha draw is.
    log->clear();
    Mng().PUB_AddChar({{3, 1, false}});
    EXPECT_EQ(*log, std::vector<std::string>{"CharcterListWindow.PUB_AddChar gatya"});
}

TEST_F(RadyServices, TheGroupChatOpensTheLinkOfTheSettings) {
    StartHome();
    // Set after the home has started, so the button has to read the address at the tap and not
    // keep one from the start-up.
    Mng().m_GroupChatPage = "https://chat.example.com/invite/abc";
    ASSERT_TRUE(Tap("Canvas/Menu/DiscordBtn"));
    EXPECT_EQ(platform->Svc().OpenedLinks().Last(), "https://chat.example.com/invite/abc");
}

}  // namespace
}  // namespace dg
