// The home start-up: the saved state as the header shows it, the windows set up in their order, the
// first run's starters and the party grid's repairs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "hub/home/HomeFixture.h"
#include "platform/engine/ui/Image.h"

namespace dg {
namespace {

using test::HomeFixture;

class RadyStartup : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        LogIn();
    }
    StringGrid Grid(std::initializer_list<std::vector<std::optional<std::string>>> rows) {
        return StringGrid(rows);
    }
    std::optional<std::string> SavedCell(int slot, int place) {
        StringGrid grid = Save().GetStringGrid("KeyParty", {});
        if (slot >= static_cast<int>(grid.size()) || place >= static_cast<int>(grid[slot].size())) {
            return std::nullopt;
        }
        return grid[slot][place];
    }
    // A save past the first run, its party as given.
    void Returning(const StringGrid& party) {
        Save().SetBool("KeyFirstParty", false);
        Save().SetStringGrid("KeyParty", party);
        Prefs().SetBool("BUG_SLOT", false);
    }
};

TEST_F(RadyStartup, AFreshInstallStartsWithTheStartingWalletTheStartersAndNoOffers) {
    StartHomeAndSettle();
    EXPECT_EQ(TextAt("Canvas/Header/Jem/Text"), "5");
    EXPECT_EQ(TextAt("Canvas/Header/Gold/Text"), "100");
    EXPECT_EQ(TextAt("Canvas/Header/Name"), "名無しのギルド");
    EXPECT_EQ(TextAt("Canvas/Header/Rank/Text"), "1");
    EXPECT_EQ(TextAt("Canvas/Header/Rank/Exp"), "あと111");
    EXPECT_FLOAT_EQ(Mng().m_RankGage->FillAmount(), 0.0f);
    EXPECT_EQ(TextAt("Canvas/Header/StaminaArea/Stamina/Text"), "50 / 50");
    EXPECT_EQ(TextAt("Canvas/Party/SlotText"), "パーティー1");
    EXPECT_EQ(Mng().m_MAXStamina, 50);
    EXPECT_EQ(Mng().m_DayFreeGatya, 3);
    EXPECT_EQ(Mng().m_PotionNum, (std::vector<int>{0, 0}));
    ASSERT_NE(Mng().m_PrmMng.Get(), nullptr);
    // The wallet is on file, so the battle's payout adds to 100 and not to nothing.
    EXPECT_EQ(Save().GetInt("KeyJemCoin", -1), 5);
    EXPECT_EQ(Save().GetInt("KeyGold", -1), 100);

    // Three N starters of rows 4, 5 and 6, added as loot, in places 0 to 2 of the first party.
    ASSERT_EQ(charList->added.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(charList->added[i], (ST_GET_DATA{0, static_cast<int>(4 + i), false}));
    }
    EXPECT_TRUE(Logged("CharcterListWindow.PUB_AddChar drop"));
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(Mng().m_PartyIds[0][j], charList->chars[j]->m_ID);
        EXPECT_EQ(Mng().m_PartyDatas[0][j], charList->chars[j]);
        EXPECT_EQ(SavedCell(0, j), charList->chars[j]->m_ID);
    }
    EXPECT_EQ(Mng().m_PartyIds[0][3], "null");
    EXPECT_EQ(SavedCell(0, 3), "null");
    EXPECT_FALSE(Save().GetBool("KeyFirstParty", true));
    for (const char* flag : {"BUG_SLOT", "KeyEien1", "KeyEien5", "KeyEien10"}) {
        EXPECT_FALSE(Prefs().GetBool(flag, true)) << flag;
    }
    // The one-time party repair found nothing to clear on a fresh save.
    EXPECT_FALSE(Logged("CharcterListWindow.PUB_ResetBugUseSlot"));
    EXPECT_FALSE(Shown("Canvas/Menu/RePlayBtn"));
    EXPECT_FALSE(IsOn(Mng().m_ReviewWind));
}

TEST_F(RadyStartup, ASavedWalletIsKeptAsItIs) {
    Save().SetInt("KeyJemCoin", 0);
    Save().SetInt("KeyGold", 2'000'000'000);
    StartHome();
    EXPECT_EQ(Save().GetInt("KeyJemCoin", -1), 0);
    EXPECT_EQ(Save().GetInt("KeyGold", -1), 2'000'000'000);
    EXPECT_EQ(TextAt("Canvas/Header/Gold/Text"), "2000000000");
}

TEST_F(RadyStartup, TheRankSetsTheMaximumStaminaAndTheExperienceLine) {
    struct Case {
        int rank;
        int maxStamina;
        std::string exp;
        float gauge;
    };
    // Experience 40 of 160 below the top rank; the top rank never reads it.
    for (const Case& c :
         {Case{1, 50, "あと120", 0.25f}, Case{551, 600, "あと120", 0.25f}, Case{552, 600, "あと120", 0.25f},
          Case{699, 600, "あと120", 0.25f}, Case{700, 600, "最大ランク到達", 1.0f}}) {
        SCOPED_TRACE(c.rank);
        Restart();
        Save().SetInt("KeyRank", c.rank);
        Save().SetInt("KeyExp", 40);
        Save().SetInt("KeyNextExp", 160);
        StartHome();
        EXPECT_EQ(Mng().m_MAXStamina, c.maxStamina);
        EXPECT_EQ(TextAt("Canvas/Header/Rank/Text"), std::to_string(c.rank));
        EXPECT_EQ(TextAt("Canvas/Header/Rank/Exp"), c.exp);
        EXPECT_FLOAT_EQ(Mng().m_RankGage->FillAmount(), c.gauge);
        EXPECT_EQ(Mng().m_EXP, c.rank < 700 ? 40 : 0);
    }
}

TEST_F(RadyStartup, TheNameShowsWhatStandsBeforeACaretAfterTheFirstCharacterAsPlainText) {
    struct Case {
        std::string stored;
        std::string shown;
    };
    for (const Case& c : {Case{"ab^A", "ab"}, Case{"^ab", "^ab"}, Case{"a^b^c", "a"},
                          Case{"<size=99>x</size>", "<size=99>x</size>"}}) {
        SCOPED_TRACE(c.stored);
        Restart();
        Save().SetString("KeyName", c.stored);
        StartHome();
        EXPECT_EQ(TextAt("Canvas/Header/Name"), c.shown);
        // A guild name is the player's own text, shown as typed.
        EXPECT_FALSE(Mng().m_NameText->RichText());
        EXPECT_EQ(Save().GetString("KeyName", ""), c.stored);
    }
}

TEST_F(RadyStartup, TheWindowsAreSetUpInTheirOrderBeforeThePartyIsRead) {
    StartHome();
    const std::vector<std::string> expected = {"GuildUpdateWindow.PUB_Init",
                                               "CharcterListWindow.PUB_Init",
                                               "WeponListWindow.PUB_Init",
                                               "ItemListWindow.PUB_Init",
                                               "AllMonsterListWindow.PUB_Init",
                                               "AllWeponListWindow.PUB_Init",
                                               "QuestWindow.PUB_Init",
                                               "CharcterListWindow.PUB_AddChar drop",
                                               "CharcterListWindow.PUB_FirstPartyIn"};
    std::vector<std::string> startUp(log->begin(),
                                     log->begin() + std::min<std::size_t>(log->size(), expected.size()));
    EXPECT_EQ(startUp, expected);
}

TEST_F(RadyStartup, TheFirstRunIsOneChangeOfTheSave) {
    // Seen from another reader of the same file while the places are being set: nothing of the first run
    // is there yet, neither the starters' places nor the end of the first run.
    std::optional<bool> firstPartySeen;
    bool partySeen = true;
    engine.Scenes().Register("Rady", [this, &firstPartySeen, &partySeen](Engine& e) {
        RadySceneBuilder::Built built = RadySceneBuilder::Build(e);
        mng = built.manager;
        backKey = built.backKey;
        GameObject* holder = e.CreateObject("Box");
        auto* box = holder->AddComponent<test::FakeCharList>();
        box->mng = mng;
        box->duringFirstPartyIn = [this, &firstPartySeen, &partySeen] {
            SaveFile other(Save().Path());
            firstPartySeen = other.GetBool("KeyFirstParty", true);
            partySeen = other.HasKey("KeyParty");
        };
        mng->m_CharListWind = box;
    });
    ASSERT_TRUE(engine.Scenes().LoadSceneImmediate("Rady"));
    Step();
    ASSERT_TRUE(firstPartySeen.has_value());
    EXPECT_TRUE(*firstPartySeen);
    EXPECT_FALSE(partySeen);
    // And once it returned, all of it is there.
    SaveFile after(Save().Path());
    EXPECT_FALSE(after.GetBool("KeyFirstParty", true));
    EXPECT_TRUE(after.HasKey("KeyParty"));
}

TEST_F(RadyStartup, WithoutACharacterBoxTheFirstRunWaitsForOne) {
    wireCharList = false;
    StartHome();
    EXPECT_TRUE(Save().GetBool("KeyFirstParty", true));
    EXPECT_FALSE(Save().HasKey("KeyParty"));
}

TEST_F(RadyStartup, TheSavedGridIsRepairedOnceAndSavedWhenItChanged) {
    struct Case {
        const char* name;
        StringGrid stored;
        bool bugSlot;
        bool masterBug;
        // Expected: the first party in memory, and the saved grid's first party (nothing: not saved).
        std::vector<std::string> party;
        std::optional<std::vector<std::optional<std::string>>> saved;
    };
    const std::string n = "null";
    const std::vector<Case> cases = {
        // A grid without slot 0, place 3 is rewritten with "null" in every absent place.
        {"absent place",
         Grid({{"c0", "c1", std::nullopt}, {"c2"}}),
         false,
         false,
         {"c0", "c1", n, n},
         std::vector<std::optional<std::string>>{"c0", "c1", n, n}},
        // A short grid: the missing parties read as empty.
        {"short grid", Grid({{"c0", "c1", "c2", n}}), false, false, {"c0", "c1", "c2", n}, std::nullopt},
        // The membership repair empties every party and saves the emptied grid.
        {"membership repair",
         Grid({{"c0", "c1", "c2", n}, {n, n, n, n}, {n, n, n, n}, {n, n, n, n}, {n, n, n, n}}),
         true,
         false,
         {n, n, n, n},
         std::vector<std::optional<std::string>>{n, n, n, n}},
        // A place naming a character the box no longer has is emptied, and the grid saved.
        {"dangling id",
         Grid({{"c0", "gone", "c2", n}, {n, n, n, n}, {n, n, n, n}, {n, n, n, n}, {n, n, n, n}}),
         false,
         true,
         {"c0", n, "c2", n},
         std::vector<std::optional<std::string>>{"c0", n, "c2", n}},
        // Nothing dangling: nothing saved.
        {"all present",
         Grid({{"c0", "c1", "c2", n}, {n, n, n, n}, {n, n, n, n}, {n, n, n, n}, {n, n, n, n}}),
         false,
         true,
         {"c0", "c1", "c2", n},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Returning(c.stored);
        Prefs().SetBool("BUG_SLOT", c.bugSlot);
        Prefs().SetBool("MasterBUG", c.masterBug);
        engine.Scenes().Register("Rady", [this](Engine& e) {
            RadySceneBuilder::Built built = RadySceneBuilder::Build(e);
            mng = built.manager;
            backKey = built.backKey;
            auto* box = e.CreateObject("Box")->AddComponent<test::FakeCharList>();
            box->log = log;
            box->mng = mng;
            for (const char* id : {"c0", "c1", "c2"}) {
                box->chars.push_back(std::make_shared<CharcterData>());
                box->chars.back()->m_ID = id;
            }
            mng->m_CharListWind = box;
            charList = box;
        });
        ASSERT_TRUE(engine.Scenes().LoadSceneImmediate("Rady"));
        const StringGrid before = Save().GetStringGrid("KeyParty", {});
        Step();
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(Mng().m_PartyIds[0][j], c.party[j]) << j;
            const CharcterDataPtr record = Mng().m_PartyDatas[0][j];
            EXPECT_EQ(record ? record->m_ID : n, c.party[j]) << j;
        }
        // Parties the grid lacks read as empty.
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(Mng().m_PartyIds[i][3], n) << i;
        }
        const StringGrid after = Save().GetStringGrid("KeyParty", {});
        if (c.saved) {
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after[0], *c.saved);
        } else {
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(Logged("CharcterListWindow.PUB_ResetBugUseSlot"), c.bugSlot);
        EXPECT_FALSE(Prefs().GetBool("BUG_SLOT", true));
        EXPECT_FALSE(Prefs().GetBool("MasterBUG", true));
    }
}

TEST_F(RadyStartup, TheShownPartyComesFromTheSaveAndASlotOutsideTheFiveReadsAsTheFirst) {
    for (auto [stored, shown] : {std::pair{2, 2}, {4, 4}, {5, 0}, {-1, 0}}) {
        SCOPED_TRACE(stored);
        Restart();
        Save().SetInt("KeyUseSlot", stored);
        StartHome();
        EXPECT_EQ(Mng().m_PartySlot, shown);
        EXPECT_EQ(TextAt("Canvas/Party/SlotText"), "パーティー" + std::to_string(shown + 1));
    }
}

TEST_F(RadyStartup, TheReplayButtonShowsOnlyAfterARunOfThisProcess) {
    DungeonData::m_Dungeon = 0;
    StartHome();
    EXPECT_TRUE(Shown("Canvas/Menu/RePlayBtn"));
}

TEST_F(RadyStartup, TheReviewIsOfferedOnceAfterTheSixthMainStage) {
    Save().SetBool("KeyMainDgn5", true);
    StartHome();
    EXPECT_TRUE(IsOn(Mng().m_ReviewWind));
    EXPECT_FALSE(Save().GetBool("KeyReview", true));
    Restart();
    Save().SetBool("KeyMainDgn5", true);
    Save().SetBool("KeyReview", false);
    StartHome();
    EXPECT_FALSE(IsOn(Mng().m_ReviewWind));
}

TEST_F(RadyStartup, TheMenuTurnsAboutItsVerticalAxisOnRealTime) {
    StartHome();
    engine.SetTimeScale(0.0f);
    Run(0.5);
    // A quarter turn: seen edge-on.
    EXPECT_NEAR(Mng().m_MenuParts->GetTransform().LocalScale().x, 0.0f, 0.05f);
    Run(0.5);
    EXPECT_NEAR(Mng().m_MenuParts->GetTransform().LocalScale().x, -1.0f, 0.05f);
    Run(1.0);
    EXPECT_NEAR(Mng().m_MenuParts->GetTransform().LocalScale().x, 1.0f, 0.05f);
}

}  // namespace
}  // namespace dg
