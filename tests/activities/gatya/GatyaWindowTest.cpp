#include "activities/gatya/GatyaWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "activities/gatya/GatyaWindowBuilder.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "hub/home/HomeFixture.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/services/NullAudioDevice.h"
#include "platform/util/ScriptedRandom.h"

namespace dg::test {
namespace {

GachaMaster Pickup() {
    return {"伝説の探究者", "レジェンド", {29, 7, 72}, {29, 7, 72, 1, 5, 13}, {5, 5, 5, 4, 4, 4}};
}

// The gacha on the home of a returning player, with the character box's stand-in, set up by hand as
// the day check would.
class GatyaWindowTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        LogIn();
        Returning();
        // The reveal's three sounds, so their plays can be counted.
        for (int se = 10; se <= 12; ++se) {
            platform->Svc().NullAudio().RegisterClip("Assets/30_Audio/SE" + std::to_string(se) + ".mp3",
                                                     1.0f);
        }
        StartHomeAndSettle();
        GameObject* holder = engine.CreateObject("GatyaHolder");
        built = GatyaWindowBuilder::Build(*holder, Mng(), charList, nullptr, nullptr);
        g = built.gatya;
        backKey->m_GatyaWindow = g;
        backKey->m_GatyaResultWind = built.result;
        backKey->m_GatyaResultOKBtn = built.resultOk;
        // The start-up's notices would take the back key first.
        for (const Ref<UIWindow>* w : {&Mng().m_InformationWind, &Mng().m_InformationWind2}) {
            if (UIWindow* win = w->Get()) {
                win->TurnOff();
            }
        }
        Step();
    }
    void TearDown() override {
        Random::Game().SetSource(nullptr);
        HomeFixture::TearDown();
    }
    void Init(DateTime today = DateTime(2023, 8, 21), bool sp = false) { g->PUB_Init({Pickup()}, today, sp); }
    void Gems(int n) { Mng().PUB_UpdateJemCoin(n - Mng().PUB_GetJemCoin()); }
    void Box(int n) {
        charList->chars.clear();
        ST_GET_DATA d;
        for (int i = 0; i < n; ++i) {
            charList->PUB_AddChar({d}, false);
        }
        charList->added.clear();
    }
    int Gatya() const { return Count("CharcterListWindow.PUB_AddChar gatya"); }
    const ST_CHAR_DETAIL& UR(int row) {
        return Mng().m_PrmMng->m_CharInfo[3].get[static_cast<std::size_t>(row)];
    }
    static float ScaleOf(const Ref<GameObject>& o) { return o->GetTransform().LocalScale().x; }
    bool Active(const Ref<GameObject>& o) { return o && o->ActiveSelf(); }
    // Plays the reveal until the OK button shows; the seconds it took.
    double RunToOk(double timeout = 40.0) {
        double t = 0.0;
        while (!Active(g->m_ResultOkBtn) && t < timeout) {
            Step();
            t += 1.0 / 60.0;
        }
        return t;
    }

    GatyaWindowBuilder::Built built;
    GatyaWindow* g = nullptr;
};

// Whole days since 2023-08-21 pick the element banner by the remainder of 5 and the job banner by the
// remainder of 4; a negative remainder is the last row (dark, priest).
TEST_F(GatyaWindowTest, TheDayPicksTheElementAndJobBanners) {
    struct Case {
        DateTime today;
        const char* element;
        const char* job;
    };
    const Case cases[] = {
        {DateTime(2023, 8, 21), "火炎の探究者", "迷宮の戦闘者"},
        {DateTime(2023, 8, 21, 23, 59), "火炎の探究者", "迷宮の戦闘者"},
        {DateTime(2023, 8, 22), "森林の探究者", "迷宮の盗賊達"},
        {DateTime(2023, 8, 25), "常闇の探究者", "迷宮の戦闘者"},
        {DateTime(2023, 9, 10), "火炎の探究者", "迷宮の戦闘者"},      // 20 days on
        {DateTime(2023, 8, 20, 12), "火炎の探究者", "迷宮の戦闘者"},  // half a day before: d = 0
        {DateTime(2023, 8, 20), "常闇の探究者", "迷宮の支援者"},      // d = -1
        {DateTime(2023, 8, 16), "火炎の探究者", "迷宮の支援者"},      // d = -5
        {DateTime(2023, 8, 17), "常闇の探究者", "迷宮の戦闘者"},      // d = -4
    };
    for (const Case& c : cases) {
        Init(c.today);
        ASSERT_EQ(g->m_GatyaMasterData.size(), 3u);
        EXPECT_EQ(g->m_GatyaMasterData[0].Name, "伝説の探究者");
        EXPECT_EQ(g->m_GatyaMasterData[1].Name, c.element) << c.today.ToTicksText();
        EXPECT_EQ(g->m_GatyaMasterData[2].Name, c.job) << c.today.ToTicksText();
    }
    Init(DateTime(2023, 8, 22));
    EXPECT_EQ(g->m_Day1->GetText(), "<size=45>草属性</size> ガチャ");
    EXPECT_EQ(g->m_Day2->GetText(), "<size=45>盗賊</size> ガチャ");
    EXPECT_EQ(g->m_Day2->GetColor(), (Color{0.9f, 0.9f, 0.0f, 1.0f}));
    EXPECT_EQ(g->m_GatyaName[1]->GetText(), "森林の探究者");
    EXPECT_EQ(g->m_GatyaSubName[2]->GetText(), "ダンジョンレイダーズ");
}

TEST_F(GatyaWindowTest, TheFirstBackendBannerOnlyAndTheSpecialPanelFollowsTheSwitch) {
    GachaMaster second = Pickup();
    second.Name = "二番目";
    g->PUB_Init({Pickup(), second}, DateTime(2023, 8, 21), true);
    EXPECT_EQ(g->m_GatyaMasterData.size(), 3u);
    EXPECT_EQ(g->m_GatyaMasterData[0], Pickup());
    EXPECT_TRUE(Active(g->m_SPGatyaBody));
    EXPECT_EQ(g->m_SPDetailName->GetText(), UR(77).Name);
    EXPECT_EQ(g->m_SPDetailImg->SpriteKey(), g->m_SPSpr[1]);
    g->BTN_SPPicUp(76);
    EXPECT_EQ(g->m_SPDetailImg->SpriteKey(), g->m_SPSpr[0]);
    g->BTN_SPPicUp(5);
    EXPECT_EQ(g->m_SPDetailImg->SpriteKey(), UR(5).Icon);
    g->PUB_Init({Pickup()}, DateTime(2023, 8, 21), false);
    EXPECT_FALSE(Active(g->m_SPGatyaBody));
}

// The detail shows a pick-up's stats in single precision, seven significant digits, no trailing zeros.
TEST_F(GatyaWindowTest, PickUpDetailsWriteStatsWithSevenSignificantDigits) {
    EXPECT_EQ(GatyaWindow::StatText(1330.0001f), "1330");
    EXPECT_EQ(GatyaWindow::StatText(123.456789f), "123.4568");
    EXPECT_EQ(GatyaWindow::StatText(2.5f), "2.5");
    Init();
    g->BTN_PicUp2(1);  // the fire banner's second pick-up, row 55
    const ST_CHAR_DETAIL& row = UR(55);
    EXPECT_EQ(g->m_DetailName[1]->GetText(), row.Name);
    EXPECT_EQ(g->m_DetailHP[1]->GetText(),
              GatyaWindow::StatText(static_cast<float>(row.BaseHp) + row.BiasHp * 100.0f));
    EXPECT_EQ(g->m_DetailSPD[1]->GetText(), GatyaWindow::StatText(row.BaseAtkSpd + row.BiasAtkSpd * 100.0f));
    EXPECT_EQ(g->m_DetailJob[1]->GetText(),
              std::string(CommonLib::Common::STR_JOB_NAMES[static_cast<std::size_t>(row.Job)]));
    EXPECT_EQ(g->m_PickChar1[0]->SpriteKey(), UR(29).Icon);
}

// The rate detail lists every drawn row in order and gives the banner's own odds.
TEST_F(GatyaWindowTest, RateTextGivesEachBannersOwnFigures) {
    GachaMaster twice = Pickup();
    twice.ID.push_back(29);
    twice.Per.push_back(4);
    g->PUB_Init({twice}, DateTime(2023, 8, 21), false);
    g->BTN_Waria(0);
    EXPECT_TRUE(IsOn(g->m_WariaiWind));
    EXPECT_EQ(g->m_WariaTitle->GetText(), "伝説の探究者 - 詳細");
    std::string lines = g->Wariai1;
    for (int row : twice.ID) {
        lines += "\n　・" + UR(row).Name;
    }
    EXPECT_EQ(g->m_WariaMes->GetText().rfind(lines, 0), 0u) << "one line per row, the repeat included";

    // Fire: the pick-ups weigh 15 of 39, and every confirmed redraw is a pick-up.
    const std::string fire = g->WariaiText(1);
    EXPECT_NE(
        fire.find(
            "＜UR＞　７．９３％\n　・ピックアップキャラ (3.62%)\n　・上記以外 (4.31%)\n＜SR＞　１２．８７％"
            "\n＜ R ＞　３５．６４％\n＜ N ＞　４３．５６％"),
        std::string::npos)
        << fire;
    // The special banner: rows 76 and 77 weigh 26 of 116.
    const std::string sp = GatyaWindow::SPWariaiText(GatyaContent());
    EXPECT_NE(sp.find("(2.50%)\n　・上記以外 (5.43%)"), std::string::npos) << sp;
}

// A list the gacha cannot draw from leaves every draw control dimmed and ignored.
TEST_F(GatyaWindowTest, AMalformedBannerListLeavesTheDrawsOff) {
    const auto broken = [](auto change) {
        GachaMaster b = Pickup();
        change(b);
        return std::vector<GachaMaster>{b};
    };
    const std::vector<std::vector<GachaMaster>> lists = {
        {},
        broken([](GachaMaster& b) { b.Pick.pop_back(); }),
        broken([](GachaMaster& b) { b.Per.pop_back(); }),
        broken([](GachaMaster& b) { b.Per[2] = 0; }),
        broken([](GachaMaster& b) {
            b.ID.push_back(80);
            b.Per.push_back(4);
        }),
        broken([](GachaMaster& b) { b.Pick[0] = -1; }),
    };
    Gems(100);
    Mng().m_DayFreeGatya = 3;
    for (const auto& ms : lists) {
        g->PUB_Init(ms, DateTime(2023, 8, 21), true);
        EXPECT_FALSE(g->IsSetUp());
        for (const Ref<Button>& b : g->m_DrawButtons) {
            EXPECT_FALSE(b->Interactable()) << b->GetGameObject().Name();
        }
        g->BTN_Single(0);
        g->BTN_SingleGatayStart();
        g->BTN_SPMultipleGatayStart();
        g->BTN_Free();
        EXPECT_FALSE(IsOn(g->m_SingleWind));
        EXPECT_FALSE(g->m_Exec);
    }
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 100);
    EXPECT_EQ(Mng().m_DayFreeGatya, 3);
    EXPECT_EQ(Gatya(), 0);
    Init();
    EXPECT_TRUE(g->IsSetUp());
    EXPECT_TRUE(g->m_DrawButtons.front()->Interactable());
}

TEST_F(GatyaWindowTest, RequestsTestGemsBeforeRoom) {
    Init();
    struct Case {
        bool ten;
        int gems;
        int box;
        const char* opens;  // "confirm", "empty" or "full"
    };
    const Case cases[] = {
        {false, 4, 3, "empty"},    {false, 5, 3, "confirm"},  {true, 49, 3, "empty"},
        {true, 50, 3, "confirm"},  {false, 5, 99, "confirm"}, {true, 50, 99, "full"},
        {true, 50, 90, "confirm"}, {true, 50, 91, "full"},    {false, 5, 100, "full"},
        {false, 4, 100, "empty"},
    };
    for (const Case& c : cases) {
        Gems(c.gems);
        Box(c.box);
        for (const Ref<UIWindow>* w :
             {&g->m_SingleWind, &g->m_MultipleWind, &g->m_EmptyWind, &g->m_BoxFullWind}) {
            (*w)->TurnOff();
        }
        c.ten ? g->BTN_Multiple(2) : g->BTN_Single(2);
        const std::string shown = IsOn(g->m_EmptyWind)                                ? "empty"
                                  : IsOn(g->m_BoxFullWind)                            ? "full"
                                  : IsOn(c.ten ? g->m_MultipleWind : g->m_SingleWind) ? "confirm"
                                                                                      : "none";
        EXPECT_EQ(shown, c.opens) << (c.ten ? "ten" : "single") << " with " << c.gems << " gems, " << c.box;
        EXPECT_EQ(g->m_SelectGatyaIdx, 2) << "set also when refused";
    }
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 4) << "a request spends nothing";
}

// The start pays once, adds the results to the box before the reveal and locks paid draws until OK; a
// confirmation left open is tested again.
TEST_F(GatyaWindowTest, AStartPaysOnceAndTestsAgain) {
    Init();
    Gems(10);
    Box(3);
    g->BTN_Single(1);
    g->BTN_SingleGatayStart();
    EXPECT_FALSE(IsOn(g->m_SingleWind)) << "the confirmation closes";
    g->BTN_SingleGatayStart();
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 5);
    EXPECT_EQ(Save().GetInt("KeyJemCoin", -1), 5);
    EXPECT_EQ(Gatya(), 1);
    EXPECT_EQ(charList->added.size(), 1u) << "in the box before the reveal";
    EXPECT_TRUE(g->m_Exec);
    EXPECT_TRUE(IsOn(g->m_ResultWind));
    EXPECT_FALSE(Active(g->m_SkipBtn));
    RunToOk();
    g->BTN_ResultOk();
    EXPECT_FALSE(g->m_Exec);

    // Opened with 5 gems, then the gems went elsewhere: the start refuses and takes nothing.
    g->BTN_Single(0);
    ASSERT_TRUE(IsOn(g->m_SingleWind));
    Gems(4);
    g->BTN_SingleGatayStart();
    EXPECT_TRUE(IsOn(g->m_EmptyWind));
    EXPECT_FALSE(IsOn(g->m_SingleWind));
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 4);
    EXPECT_FALSE(g->m_Exec);
    // Likewise a box filled meanwhile.
    Gems(50);
    g->BTN_SPMultiple();
    ASSERT_TRUE(IsOn(g->m_SPMultipleWind));
    Box(91);
    g->BTN_SPMultipleGatayStart();
    EXPECT_TRUE(IsOn(g->m_BoxFullWind));
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 50);
    EXPECT_EQ(Gatya(), 1);
}

TEST_F(GatyaWindowTest, FreeDrawsCountDownAndWaitForTheReveal) {
    Init();
    Box(3);
    Mng().m_DayFreeGatya = 2;
    g->PUB_Open();
    EXPECT_EQ(g->m_FreeBtn->GetText(), "残り 2 回");
    EXPECT_FALSE(Active(g->m_FreeBlock));
    g->BTN_Free();
    EXPECT_EQ(Save().GetInt("KeyDayliGatya", -1), 1);
    // Pressed again over the reveal: the reveal keeps its result and the draw is not used.
    const std::vector<ST_GET_DATA> shown = g->m_Result;
    g->BTN_Free();
    EXPECT_EQ(g->m_Result, shown);
    EXPECT_EQ(Save().GetInt("KeyDayliGatya", -1), 1);
    RunToOk();
    g->BTN_ResultOk();

    // The confirmed redraw of a free draw comes from the common rows, not a banner's pick-ups.
    ScriptedRandom script([](const std::string& m) { ADD_FAILURE() << m; });
    Random::Game().SetSource(&script);
    const WeightedList<int>& common = g->m_URCharAllWeghtList;
    script.PushPick(g->m_RareWeghtList.Weights(), 0).PushInt(0).PushUnit(0.0f);
    script.PushPick(g->m_URPickWeghtList.Weights(), 0).PushPick(common.Weights(), 7);
    g->BTN_Free();
    Random::Game().SetSource(nullptr);
    EXPECT_EQ(g->m_Result, (std::vector<ST_GET_DATA>{{3, common.At(7), true}}));
    EXPECT_EQ(Save().GetInt("KeyDayliGatya", -1), 0);
    EXPECT_EQ(g->m_FreeBtn->GetText(), "残り 0 回");
    EXPECT_TRUE(Active(g->m_FreeBlock));
    RunToOk();
    g->BTN_ResultOk();
    g->BTN_Free();
    EXPECT_EQ(Mng().m_DayFreeGatya, 0);
    EXPECT_EQ(Gatya(), 2);

    // No room: the box-full window.
    Mng().m_DayFreeGatya = 1;
    Box(100);
    g->BTN_Free();
    EXPECT_TRUE(IsOn(g->m_BoxFullWind));
    EXPECT_EQ(Mng().m_DayFreeGatya, 1);
}

TEST_F(GatyaWindowTest, TheCloseWaitsForTheFirstDrawDuringTheTutorial) {
    Init();
    Mng().m_FirstTutorialMode = true;
    g->BTN_Open();
    EXPECT_TRUE(Logged("FirstTutorialManager.PUB_TutoRialHide"));
    EXPECT_TRUE(IsOn(g->m_ThisWind));
    Box(3);
    g->BTN_Close();
    Step();
    EXPECT_TRUE(IsOn(g->m_ThisWind));
    EXPECT_EQ(TextAt("Canvas/ShortMes/Text"), GatyaWindow::CLOSE_REFUSED);
    EXPECT_FALSE(Logged("FirstTutorialManager.BTN_EventStep"));
    Box(4);
    g->BTN_Waria(0);
    g->BTN_Close();
    EXPECT_FALSE(IsOn(g->m_ThisWind));
    EXPECT_FALSE(IsOn(g->m_WariaiWind));
    EXPECT_EQ(Count("FirstTutorialManager.BTN_EventStep"), 1);

    Mng().m_FirstTutorialMode = false;
    Box(0);
    g->BTN_Open();
    g->BTN_Close();
    EXPECT_FALSE(IsOn(g->m_ThisWind));
    EXPECT_EQ(Count("FirstTutorialManager.BTN_EventStep"), 1);
}

class GatyaRevealTest : public GatyaWindowTest {
protected:
    // A ten-draw of N results on a scripted stream; result `kakutei` (or none) is a confirmed UR.
    void TenDraw(int kakutei = -1) {
        Init();
        Gems(50);
        Box(3);
        ScriptedRandom script([](const std::string& m) { ADD_FAILURE() << m; });
        Random::Game().SetSource(&script);
        const auto& rare = g->m_RareWeghtList.Weights();
        for (int i = 0; i < 10; ++i) {
            if (i == kakutei) {
                script.PushPick(rare, 0).PushInt(0).PushUnit(0.0f);
                script.PushPick(g->m_URPickWeghtList.Weights(), 0).PushUnit(0.5f);
            } else {
                // The tenth may be guaranteed; a low unit gives SR there and N elsewhere.
                script.PushUnit(0.1f).PushInt(i % 7).PushUnit(0.5f);
            }
        }
        platform->Svc().NullAudio().ClearCalls();
        g->BTN_Multiple(0);
        g->BTN_MultipleGatayStart();
        Random::Game().SetSource(nullptr);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // How often the sound of EN_SE `se` played since the draw.
    int Played(int se) {
        const std::string clip = "Assets/30_Audio/SE" + std::to_string(se) + ".mp3";
        int n = 0;
        for (const auto& call : platform->Svc().NullAudio().Calls()) {
            n += call.op == NullAudioDevice::Op::Play && call.clipKey == clip ? 1 : 0;
        }
        return n;
    }
    static constexpr int RADY = 10;
    static constexpr int RESULT = 11;
    static constexpr int KAKUTEI = 12;
};

TEST_F(GatyaRevealTest, TenResultsTakeTwentyFiveSecondsAndAConfirmedOneLonger) {
    TenDraw();
    ASSERT_EQ(g->m_Result.size(), 10u);
    EXPECT_EQ(charList->added.size(), 10u) << "owned before the reveal";
    EXPECT_TRUE(Active(g->m_SkipBtn));
    EXPECT_TRUE(Active(g->m_Close));
    // The back key waits for the OK button.
    Back();
    Step();
    EXPECT_TRUE(IsOn(g->m_ResultWind));
    EXPECT_NEAR(RunToOk(), 25.0, 0.05);
    EXPECT_FALSE(Active(g->m_SkipBtn));
    for (const Ref<GameObject>& slot : g->m_ResultTra) {
        EXPECT_FLOAT_EQ(ScaleOf(slot), 1.0f);
    }
    EXPECT_FALSE(Active(g->m_Father));
    Step();
    EXPECT_EQ(Played(RADY), 20) << "the closed stage, then the opening, of each result";
    EXPECT_EQ(Played(RESULT), 10);
    EXPECT_EQ(Played(KAKUTEI), 0);
    g->BTN_ResultOk();
    EXPECT_FALSE(IsOn(g->m_ResultWind));

    // The confirmed result waits 2 s for its opening where the others wait 0.5 s.
    TenDraw(4);
    EXPECT_TRUE(g->m_Result[4].kakutei);
    EXPECT_NEAR(RunToOk(), 26.5, 0.05);
    EXPECT_TRUE(Active(g->m_Father)) << "stays on until the next set-up";
    EXPECT_EQ(Played(KAKUTEI), 1);
}

TEST_F(GatyaRevealTest, ASkipAfterTheThirdShowsTheTenthAndTheOkHalfASecondLater) {
    TenDraw();
    ASSERT_TRUE(RunUntil([&] { return g->m_AnimIdx == 3; }, 10.0));
    // Inside the third opening: its badge tweens are still in their delay, its result sound pending.
    Run(0.1);
    g->BTN_Skip();
    EXPECT_TRUE(g->m_End);
    EXPECT_FALSE(Active(g->m_SkipBtn));
    EXPECT_TRUE(Active(g->m_Open));
    EXPECT_EQ(g->m_CharName->GetText(), g->m_ResultName[9]);
    EXPECT_EQ(g->m_CharImg->SpriteKey(), g->m_ResultIcons[9]->SpriteKey());
    const int tenth = g->m_Result[9].rare;
    for (int r = 0; r < 4; ++r) {
        EXPECT_FLOAT_EQ(ScaleOf(g->m_CharRare[static_cast<std::size_t>(r)]), r == tenth ? 1.0f : 0.0f) << r;
    }
    EXPECT_FALSE(engine.GetScheduler().IsInvoking(g, "ResultRady"));
    EXPECT_NEAR(RunToOk(), 0.5, 0.05);
    Run(3.0);
    EXPECT_EQ(g->m_AnimIdx, 3) << "no later result is revealed";
    EXPECT_EQ(Played(RADY), 6);
    EXPECT_EQ(Played(RESULT), 3) << "the third result's sound is not cut off by the skip";
    EXPECT_FALSE(Active(g->m_Close));
    for (int r = 0; r < 4; ++r) {
        EXPECT_FLOAT_EQ(ScaleOf(g->m_CharRare[static_cast<std::size_t>(r)]), r == tenth ? 1.0f : 0.0f) << r;
    }
    Back();
    Step();
    EXPECT_FALSE(IsOn(g->m_ResultWind)) << "the back key reaches OK once it shows";
}

}  // namespace
}  // namespace dg::test
