/*
 * Drives the guild window through its own button calls and checks both what it shows and what it
 * leaves in the save and the wallet. Open writes the money, starts the home and builds the window,
 * so a test must write other save keys before calling it. The first tests cover places bought with
 * gems or gold; the later ones cover the guild name, which is judged locally first and then paid
 * for only after the backend accepts it.
 */
#include <gtest/gtest.h>

#include <string>

#include "hub/home/HomeFixture.h"
#include "online/guild/GuildUpdateWindow.h"
#include "online/guild/GuildWindowBuilder.h"
#include "platform/backend/BackendOp.h"
#include "platform/engine/ui/Image.h"
#include "platform/services/ScriptedKeyboard.h"

namespace dg::test {
namespace {

using Box = GuildUpdateWindow::Box;

class GuildUpdateWindowTest : public HomeFixture {
protected:
    // The home settled with a real guild window built beside the stand-ins and set up from the save.
    void Open(int jem = 100, int gold = 10'000'000) {
        // The money must be in the save before the home starts, since the amounts the tests later
        // see spent are read from there.
        Save().SetInt("KeyJemCoin", jem);
        Save().SetInt("KeyGold", gold);
        LogIn();
        Returning();
        StartHomeAndSettle();
        GameObject* holder = engine.CreateObject("GuildHolder");
        const GuildWindowBuilder::Built built = GuildWindowBuilder::Build(*holder, Mng());
        guild = built.guild;
        guild->PUB_Init();
        guild->PUB_Open();
    }
    // The edit button comes first so that a keyboard is there to type into; the step at the end
    // gives the window a frame to take the submitted text.
    void TypeName(const std::string& name) {
        guild->BTN_NameEdit();
        auto& keys = platform->Svc().ScriptedKeys();
        keys.Type(name);
        keys.Submit();
        Step();
    }
    std::string Toast() { return TextAt("Canvas/ShortMes/Text"); }

    GuildUpdateWindow* guild = nullptr;
};

// A capacity is 100 plus the saved extra, so 250 gives 350 and 1200 gives 1300. The limit of 1000
// applies to purchases only, and a box already past it shows dashes in place of a pending amount.
TEST_F(GuildUpdateWindowTest, CapacitiesComeFromTheSavedExtrasWithoutACeiling) {
    Save().SetInt("KeyAddWepnBox", 250);
    Save().SetInt("KeyAddItemBox", 1200);
    Open();
    EXPECT_EQ(Mng().m_MaxCharNum, 100);
    EXPECT_EQ(Mng().m_MaxWeponNum, 350);
    EXPECT_EQ(Mng().m_MaxItemNum, 1300);
    EXPECT_EQ(guild->m_WepnBoxNumText->GetText(), "350");
    EXPECT_EQ(guild->m_ItemAddNumText->GetText(), "---");
}

// Five places cost one gem and the remainder is free: 15 places cost 3, 11 cost 2 and 3 cost 0.
// Steps add up but stay between 0 and the places left below 1000, so 10 followed by -50 ends at 0.
// Red marks an amount stopped by the ceiling.
TEST_F(GuildUpdateWindowTest, PendingPlacesClipAtTheCeilingAndPriceRoundsDown) {
    struct Case {
        int extra;
        std::vector<int> steps;
        int pending;
        Color colour;
        std::string price;
    };
    const Case cases[] = {
        {890, {50}, 10, GuildUpdateWindow::RED, "2"},  // 990 + 50 clips to 10
        {897, {50}, 3, GuildUpdateWindow::RED, "0"},   // 997: three places for nothing
        {0, {10}, 10, GuildUpdateWindow::YELLOW, "2"},    {0, {10, 1}, 11, GuildUpdateWindow::YELLOW, "2"},
        {0, {10, 5}, 15, GuildUpdateWindow::YELLOW, "3"}, {0, {10, -50}, 0, Color::White(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        Restart();
        Save().SetInt("KeyAddCharBox", c.extra);
        Open();
        for (int step : c.steps) {
            guild->BTN_CharAdd(step);
        }
        EXPECT_EQ(guild->m_TmpAddCharNum, c.pending);
        EXPECT_EQ(guild->m_CharAddNumText->GetColor(), c.colour);
        EXPECT_EQ(guild->m_CharGoldNumText->GetText(), c.price);
        EXPECT_EQ(guild->m_CharBtnColor->GetColor(),
                  c.pending > 0 ? Color::White() : GuildUpdateWindow::GREY);
    }
}

TEST_F(GuildUpdateWindowTest, BuyingRaisesTheCapacityAndSavesTheExtra) {
    Save().SetInt("KeyAddCharBox", 890);
    Save().SetInt("KeyAddWepnBox", 897);
    Open(10, 100'000);
    // From 990 the 50 clip to 10 places, which cost 2 of the 10 gems. The key stores the extra,
    // 1000 - 100 = 900, not the capacity.
    guild->BTN_CharAdd(50);
    guild->BTN_UpdateChar();
    EXPECT_EQ(Mng().m_MaxCharNum, 1000);
    EXPECT_EQ(Save().GetInt("KeyAddCharBox", 0), 900);
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 8);
    EXPECT_EQ(guild->m_CharAddNumText->GetText(), "---");
    guild->BTN_CharAdd(10);  // full: the add buttons do nothing
    EXPECT_EQ(guild->m_TmpAddCharNum, 0);

    // Weapon places cost 5000 gold each: 3 of them take 15000 and leave 85000, too little for the
    // item purchase below.
    guild->BTN_WepnAdd(3);
    guild->BTN_UpdateWepn();
    EXPECT_EQ(Mng().m_MaxWeponNum, 1000);
    EXPECT_EQ(Mng().PUB_GetGold(), 85'000);

    guild->BTN_ItemAdd(50);  // 250000 gold for 50 places: refused, the pending amount kept
    guild->BTN_UpdateItem();
    EXPECT_EQ(Toast(), "ゴールドが足りません！");
    EXPECT_EQ(Mng().m_MaxItemNum, 100);
    EXPECT_EQ(guild->m_TmpAddItemNum, 50);
    EXPECT_EQ(Save().GetInt("KeyAddItemBox", 0), 0);
}

TEST_F(GuildUpdateWindowTest, TypedNamesAreJudgedByUtf16Units) {
    struct Case {
        std::string typed;
        bool ok;
        std::string stored;
    };
    // A name of two units is stored with ^A appended, and a long one is cut to ten units. ギルド
    // takes 9 bytes in UTF-8 but counts as 3 units, so it stays as typed. In the last case nine
    // letters and a surrogate pair make 11 units, so the cut falls back to nine.
    const Case cases[] = {
        {"", false, ""},
        {"^", false, ""},
        {"a^b", false, ""},
        {"ab", true, "ab^A"},
        {"abc", true, "abc"},
        {"ギルド", true, "ギルド"},
        {"abcdefghijkl", true, "abcdefghij"},
        // A pair across the tenth unit is left out whole, not split.
        {"abcdefghi\xF0\x9F\x98\x80z", true, "abcdefghi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto j = GuildUpdateWindow::JudgeName(c.typed);
        EXPECT_EQ(j.ok, c.ok);
        EXPECT_EQ(j.stored, c.stored);
        EXPECT_EQ(j.hasCaret, c.typed.find('^') != std::string::npos);
    }
}

TEST_F(GuildUpdateWindowTest, RenameSavesAndPaysOnlyOnSuccess) {
    // A rename costs 5 gems, so 7 pay for one and leave 2, too few for another.
    Open(7);
    TypeName("a^b");
    EXPECT_EQ(Toast(), "文字「^」は使用できません！");
    guild->BTN_NameCheck();
    EXPECT_EQ(Toast(), "ギルド名の入力に不備があります");

    TypeName("ab");
    guild->BTN_NameCheck();
    EXPECT_EQ(guild->m_GuildCheckNameText->GetText(), "ab^A");
    Backend().Faults().Push(BackendOp::UpdateDisplayName,
                            BackendFault::Fail(BackendErrorCode::ConnectionError));
    guild->BTN_NameOK();
    ASSERT_TRUE(RunUntil([&] { return guild->m_NetworkErrorWind->IsOn(); }, 2.0));
    EXPECT_FALSE(guild->m_LoopLoadingWind->IsOn());
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 7);
    EXPECT_EQ(Save().GetString("KeyName", "unset"), "unset");
    // The judged name outlives a failed request, which lets the player press OK again without
    // retyping.
    EXPECT_TRUE(guild->m_UserNameOk);
    guild->BTN_NetworkErrorClose();  // closes in place: the home stays
    EXPECT_FALSE(guild->m_NetworkErrorWind->IsOn());
    EXPECT_TRUE(guild->m_ThisWind->IsOn());

    guild->BTN_NameOK();  // the same name again
    ASSERT_TRUE(RunUntil([&] { return Toast() == "ギルド名を更新しました"; }, 2.0));
    EXPECT_EQ(Save().GetString("KeyName", ""), "ab^A");
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 2);
    EXPECT_EQ(Mng().m_NameText->GetText(), "ab^A");
    EXPECT_FALSE(guild->m_UserNameOk);
    EXPECT_EQ(Backend().CallCount(BackendOp::UpdateDisplayName), 2);

    TypeName("xyz");
    guild->BTN_NameOK();  // 2 gems: refused before any request
    EXPECT_EQ(Toast(), "ジェムコインが足りません！");
    EXPECT_EQ(Backend().CallCount(BackendOp::UpdateDisplayName), 2);
}

// Three units without a caret pass the window's own check, so this refusal comes from the backend
// and appears as the network error window.
TEST_F(GuildUpdateWindowTest, ANameTheBackendRefusesCostsNothing) {
    Open(10);
    TypeName("a\tb");  // a control character: the backend's rules refuse it
    guild->BTN_NameOK();
    ASSERT_TRUE(RunUntil([&] { return guild->m_NetworkErrorWind->IsOn(); }, 2.0));
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 10);
    EXPECT_EQ(Save().GetString("KeyName", "unset"), "unset");
}

}  // namespace
}  // namespace dg::test
