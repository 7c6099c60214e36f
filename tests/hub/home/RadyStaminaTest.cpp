// Stamina: brought up to date from the last spend at the day check, counted down on real frame time,
// and refilled for a gem.

#include <gtest/gtest.h>

#include <string>

#include "core/ui/ImageFilled.h"
#include "hub/home/HomeFixture.h"
#include "hub/settings/ConfigWindow.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/HitTest.h"

namespace dg {
namespace {

using test::HomeFixture;

// Every test counts from the same noon. Spent writes the saved stamina and the instant of the
// spend as a pair, since the current value is worked out from both.
class RadyStamina : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        LogIn();
        // A returning player on the day of their last reset: the day check only brings stamina up to date.
        Returning();
        // One hour before noon is 11:00 on the same date, so no day change lies between the last
        // reset and the check.
        Save().SetString("KeyTime", Now().AddHours(-1).ToTicksText());
    }
    static DateTime Now() { return DateTime(2024, 6, 1, 12); }
    void Spent(int stamina, double secondsAgo) {
        Save().SetInt("KeyStamina", stamina);
        // The age is subtracted: 100 seconds ago is saved as 11:58:20.
        Save().SetString("KeyStTime", Now().AddSeconds(-secondsAgo).ToTicksText());
    }
    std::string StaminaText() { return TextAt("Canvas/Header/StaminaArea/Stamina/Text"); }
    std::string CountdownText() { return TextAt("Canvas/Header/StaminaArea/Stamina/Time"); }
    // The copy the stamina-empty window shows.
    std::string EmptyWindowText() {
        return TextAt("Canvas/HomeWindows/StaminaEmptyWind/StaminaArea/Stamina/Text");
    }
    float Gauge(std::size_t i) { return Mng().m_StaminaGage[i]->FillAmount(); }
};

// Ten points in 900 s make 90 s a point. At 0.5 s no whole second counts: 900 / 90 is 10 missing,
// and one frame later just under 900 s gives 9, so 41 is shown. At 100 s, 800 / 90 gives 8
// missing. At 899.5 s, 899 count and 1 s is left: nothing is missing, yet the countdown still
// runs. At 900 s it does not start.
TEST_F(RadyStamina, TheCheckCountsWholeSecondsAndAPointIsBackOnceLessThanAStepIsLeft) {
    struct Case {
        double secondsAgo;
        int missing;  // right after the check
        bool counting;
        std::string text;  // after the next frame of 1/60 s
        std::string countdown;
    };
    // Maximum 50, 40 saved: 900 s to full.
    for (const Case& c :
         {Case{0.5, 10, true, "41 / 50", "00:14:59"}, Case{100.0, 8, true, "42 / 50", "00:13:19"},
          Case{899.5, 0, true, "50 / 50", "00:00:00"}, Case{900.0, 0, false, "50 / 50", ""},
          Case{2000.0, 0, false, "50 / 50", ""}}) {
        SCOPED_TRACE(c.secondsAgo);
        Restart();
        SetNow(Now());
        StartHomeAndSettle();
        Spent(40, c.secondsAgo);
        // Called directly on the started home, so the state right after the check can be read
        // before a frame takes time off the countdown.
        Mng().StaminaCheck(Now());
        EXPECT_EQ(Mng().m_StaminaCntExec, c.counting);
        EXPECT_EQ(Mng().m_AddStamina, c.missing);
        EXPECT_EQ(Mng().PUB_GetStamina(), 50 - c.missing);
        Step();
        EXPECT_EQ(StaminaText(), c.text);
        EXPECT_EQ(EmptyWindowText(), c.text);
        EXPECT_EQ(CountdownText(), c.countdown);
        const float fill = static_cast<float>(Mng().PUB_GetStamina()) / 50.0f;
        // While counting, the gauge shows the share of the maximum, such as 42 / 50 = 0.84; once
        // the countdown is off it is set to full.
        EXPECT_FLOAT_EQ(Gauge(0), c.counting ? fill : 1.0f);
        EXPECT_FLOAT_EQ(Gauge(1), Gauge(0));
        // Nothing is saved until the countdown ends.
        EXPECT_EQ(Save().GetInt("KeyStamina", -1), 40);
    }
}

TEST_F(RadyStamina, TheCountdownShowsTheTimeUntilFullAndSavesTheMaximumOnceWhenItEnds) {
    Spent(40, 100.0);
    SetNow(Now());
    StartHome();
    ASSERT_TRUE(RunUntil([&] { return Mng().m_StaminaCntExec; }, 1.0));
    // 800 s left: 00:13:20 less the frames run since.
    Run(80.0);
    EXPECT_EQ(StaminaText(), "42 / 50");
    // The 43rd point returns when less than 720 s, eight steps of 90 s, are left. That is about 80
    // s after the check, so ten more seconds bring the countdown to roughly 710 s and seven
    // missing points.
    Run(10.0);
    EXPECT_EQ(StaminaText(), "43 / 50");
    // Large frames, so the end comes quickly; the last one takes the countdown below 0.
    for (int i = 0; i < 80 && Mng().m_StaminaCntExec; ++i) {
        // Eighty frames of 10 s cover 800 s, more than the 710 or so left, and the limit on the
        // loop keeps a countdown that never ends from hanging the test.
        Step(10.0);
    }
    EXPECT_FALSE(Mng().m_StaminaCntExec);
    EXPECT_EQ(StaminaText(), "50 / 50");
    EXPECT_EQ(CountdownText(), "");
    EXPECT_FLOAT_EQ(Gauge(0), 1.0f);
    EXPECT_EQ(Save().GetInt("KeyStamina", -1), 50);
    // Once: nothing writes it again afterwards.
    Save().DeleteKey("KeyStamina");
    // The key is gone at this point, so a write in any frame of this second would bring it back.
    Run(1.0);
    EXPECT_FALSE(Save().HasKey("KeyStamina"));
}

// A stored 120 is held to 50 in memory, and a stored 3 without a spend time counts as 50. In both
// cases the file keeps its old number, as finding stamina full is no reason to save.
TEST_F(RadyStamina, AStaminaAboveTheMaximumIsFullAndANeverSpentOneIsFullWithoutReadingIt) {
    struct Case {
        const char* name;
        int stored;
        // Without a value KeyStTime is left unwritten, which is how a player who never spent
        // stamina looks.
        std::optional<double> secondsAgo;
    };
    for (const Case& c : {Case{"above the maximum", 120, 10.0}, Case{"never spent", 3, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        Restart();
        Save().SetInt("KeyStamina", c.stored);
        if (c.secondsAgo) {
            Save().SetString("KeyStTime", Now().AddSeconds(-*c.secondsAgo).ToTicksText());
        }
        SetNow(Now());
        StartHomeAndSettle();
        EXPECT_FALSE(Mng().m_StaminaCntExec);
        EXPECT_EQ(Mng().m_Stamina, 50);
        EXPECT_EQ(StaminaText(), "50 / 50");
        EXPECT_EQ(Save().GetInt("KeyStamina", -1), c.stored);
    }
}

TEST_F(RadyStamina, TheGemRefillNeedsAGemAndFillsToTheMaximum) {
    for (int gems : {0, 1}) {
        SCOPED_TRACE(gems);
        Restart();
        Save().SetInt("KeyJemCoin", gems);
        // 40 missing points take 3600 s, of which 60 have passed, so the countdown is still
        // running when the refill is asked for.
        Spent(10, 60.0);
        SetNow(Now());
        StartHomeAndSettle();
        Mng().PUB_StaminaEmpty();
        // Both windows are open before the purchase, so the checks can show which are closed: the
        // question stays open when the gem is missing, and both close when it is paid.
        Mng().m_StaminaJemCheckWind->TurnOn();
        ASSERT_TRUE(IsOn(Mng().m_StaminaEmptyWind));
        Mng().BTN_StaminaJem();
        Run(0.2);
        if (gems == 0) {
            EXPECT_EQ(TextAt("Canvas/ShortMes/Text"), "ジェムコインが足りません！");
            EXPECT_TRUE(Mng().m_StaminaCntExec);
            // The refusal changes neither the countdown nor the save: the stored 10 is still the
            // value from the spend.
            EXPECT_EQ(Save().GetInt("KeyStamina", -1), 10);
            EXPECT_TRUE(IsOn(Mng().m_StaminaJemCheckWind));
            EXPECT_FALSE(IsOn(Mng().m_StaminaMaxWind));
        } else {
            EXPECT_EQ(Mng().PUB_GetJemCoin(), 0);
            EXPECT_EQ(Save().GetInt("KeyJemCoin", -1), 0);
            EXPECT_EQ(TextAt("Canvas/Header/Jem/Text"), "0");
            EXPECT_FALSE(Mng().m_StaminaCntExec);
            EXPECT_EQ(Mng().PUB_GetStamina(), 50);
            EXPECT_EQ(StaminaText(), "50 / 50");
            EXPECT_EQ(CountdownText(), "");
            EXPECT_EQ(Save().GetInt("KeyStamina", -1), 50);
            // The instant of the spend stays; the saved maximum makes the next check find it full.
            EXPECT_EQ(Save().GetString("KeyStTime", ""), Now().AddSeconds(-60.0).ToTicksText());
            EXPECT_TRUE(IsOn(Mng().m_StaminaMaxWind));
            EXPECT_FALSE(IsOn(Mng().m_StaminaJemCheckWind));
            EXPECT_FALSE(IsOn(Mng().m_StaminaEmptyWind));
        }
    }
}

// No spend is saved, so stamina is already 50 when the button is called. The gem goes all the
// same, 3 to 2: the method checks the gems but not whether the refill is needed.
TEST_F(RadyStamina, TheGemRefillCostsAGemEvenWhenStaminaIsFull) {
    Save().SetInt("KeyJemCoin", 3);
    StartHomeAndSettle();
    ASSERT_EQ(Mng().PUB_GetStamina(), 50);
    Mng().BTN_StaminaJem();
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 2);
    EXPECT_EQ(Mng().PUB_GetStamina(), 50);
}

TEST_F(RadyStamina, TheAdvertisementGrantsCountTheDailyQuestFirst) {
    Spent(10, 60.0);
    SetNow(Now());
    StartHomeAndSettle();
    log->clear();
    Mng().PUB_StaminaEmpty();
    Mng().PUB_StaminaMax();
    Mng().PUB_FreeGatayStart();
    Mng().PUB_RenkinBoost();
    // Each of the three grants logs the quest update before its own effect. The stamina grant adds
    // no further line, so it is checked by the value and the windows; opening the empty window
    // logs nothing.
    EXPECT_EQ(*log, (std::vector<std::string>{"QuestWindow.PUB_DayliUpdate", "QuestWindow.PUB_DayliUpdate",
                                              "GatyaWindow.PUB_FreeGatayStart", "QuestWindow.PUB_DayliUpdate",
                                              "RenkinWindow.PUB_RenkinBoostExec"}));
    EXPECT_EQ(Mng().PUB_GetStamina(), 50);
    EXPECT_FALSE(IsOn(Mng().m_StaminaEmptyWind));
    EXPECT_TRUE(IsOn(Mng().m_StaminaMaxWind));
}

TEST_F(RadyStamina, ATouchLeavesATapEffectWhileTheSettingIsOn) {
    StartHomeAndSettle();
    GameObject* safe = Mng().m_SafeTra.Get();
    ASSERT_NE(safe, nullptr);
    // The effect appears 30 above the point pressed, so a press at y 300 gives 330, and z -1 puts
    // it in front.
    engine.GetInput().QueuePointerDown({200.0f, 300.0f});
    Step();
    ASSERT_EQ(safe->ChildCount(), 1u);
    const Vec3 at = safe->Child(0)->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 200.0f);
    EXPECT_FLOAT_EQ(at.y, 330.0f);
    EXPECT_FLOAT_EQ(at.z, -1.0f);
    // It is drawn over every window, where the finger is, and a press there goes through it.
    const DrawList list = DrawList::Build(engine);
    ASSERT_FALSE(list.Items().empty());
    // Items are listed in drawing order, so the last one is on top of everything else.
    const DrawList::Item& top = list.Items().back();
    EXPECT_EQ(top.object, safe->Child(0));
    const Vec2 finger = DrawList::ToCanvasPixels({200.0f, 330.0f});
    EXPECT_TRUE(top.rect.Contains(finger));
    EXPECT_GT(top.rect.width, 0.0f);
    EXPECT_FALSE(top.blocksPresses);
    // The hit test passes over the effect although it is topmost, because it does not block
    // presses; otherwise it would swallow a tap on the button beneath it.
    EXPECT_NE(HitTest::At(list, finger).hit, safe->Child(0));
    // Half a second outlasts the effect, which removes itself, so the count for the second press
    // starts from zero.
    Run(0.5);
    EXPECT_EQ(safe->ChildCount(), 0u);

    // The same press is repeated with the setting off, so the setting is the only difference
    // between one effect and none.
    Mng().m_Conf->PUB_TapEffect(false);
    engine.GetInput().QueuePointerDown({200.0f, 300.0f});
    Step();
    EXPECT_EQ(safe->ChildCount(), 0u);
}

}  // namespace
}  // namespace dg
