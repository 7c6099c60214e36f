/*
 * Runs the title's start-up under many starting states and checks where it ends. A test prepares
 * the account, the title data, the device and any backend faults first, then opens the scene and
 * lets RunToStop() step frames until a known window or the title screen appears. The cases follow
 * the start-up through the analytics answer, the login, the version check, the account's gates and
 * the guild name or title screen. Later tests cover the retry after a failure, the way into the
 * home scene and the effect left by a touch.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TitleFixture.h"

namespace dg::test {
namespace {

// Where a start-up ended.
enum class Stop { GuildName, TitleScreen, Penalty, MultiLogin, Update, NetError, None };

const char* Name(Stop s) {
    // Without a default label a compiler can warn when a new Stop has no text here; None leaves
    // the switch and gets the text at the end.
    switch (s) {
        case Stop::GuildName:
            return "guild name";
        case Stop::TitleScreen:
            return "title screen";
        case Stop::Penalty:
            return "penalty";
        case Stop::MultiLogin:
            return "second device";
        case Stop::Update:
            return "update";
        case Stop::NetError:
            return "network error";
        case Stop::None:
            break;
    }
    return "nothing";
}

// Returns the first stop that shows, or None when nothing has appeared after RunUntil's 10
// seconds. The state is checked before the first frame is run, so a window still open from an
// earlier stop is reported at once; it has to be closed before a second call.
Stop RunToStop(TitleScene& t) {
    Stop seen = Stop::None;
    t.RunUntil([&] {
        // The order settles which stop is reported when several are visible at once. The play
        // button comes last, so an open window takes precedence over the title screen behind it.
        if (t.WindowOn("PenaltyWind")) {
            seen = Stop::Penalty;
        } else if (t.WindowOn("MultiLoginWind")) {
            seen = Stop::MultiLogin;
        } else if (t.WindowOn("UpdateWindow")) {
            seen = Stop::Update;
        } else if (t.WindowOn("NetErrorWindow")) {
            seen = Stop::NetError;
        } else if (t.WindowOn("GildSettingWind")) {
            seen = Stop::GuildName;
        } else if (t.Shown("Canvas/PlayBtn")) {
            seen = Stop::TitleScreen;
        }
        return seen != Stop::None;
    });
    return seen;
}

TEST(TitleStartUp, FirstLaunchMakesAnIdentifierAndAnAccountThenAsksTheGuildName) {
    TitleScene t;
    t.Open();
    t.Frame();
    // After a single frame the start-up is still waiting, with the cover fully opaque and the
    // loading indicator on.
    EXPECT_EQ(t.Alpha("Canvas/LoadCover"), 1.0f);
    EXPECT_TRUE(t.Shown("Canvas/LoadingLoop"));
    EXPECT_FALSE(t.GetEngine().GetInput().MultiTouchEnabled());
    EXPECT_EQ(t.Find("Canvas/Version")->GetComponent<Text>()->GetText(), "Ver1.0.0<size=30>(b1)</size>");

    ASSERT_EQ(RunToStop(t), Stop::GuildName);
    const std::string id = t.Prefs().GetLoginId();
    ASSERT_EQ(id.size(), 16u);
    // The search looks for a character outside the permitted set, so npos means that all 16 belong
    // to it.
    EXPECT_EQ(id.find_first_not_of(TitleManager::ID_CHARACTERS), std::string::npos) << id;
    EXPECT_TRUE(t.Backend().Store().FindByCustomId(id));
    EXPECT_FALSE(t.Prefs().GetBool("LUCUP", true));
    EXPECT_TRUE(t.Mng().isLoginOk);
    EXPECT_EQ(t.Mng().m_CustumID, id);
    // The names run crosswise: m_MasterID holds the account's playerId, and m_PlayerID its
    // entityId.
    EXPECT_EQ(t.Mng().m_MasterID, t.Backend().Store().FindByCustomId(id)->playerId);
    EXPECT_EQ(t.Mng().m_PlayerID, t.Backend().Store().FindByCustomId(id)->entityId);
    EXPECT_EQ(t.Svc().AnalyticsLog().Events(), std::vector<std::string>{"app_open"});
    EXPECT_FALSE(t.Shown("Canvas/LoadingLoop"));

    // The cover fades out over 0.5 s after 1 s, then goes.
    t.RunFor(0.9);
    EXPECT_TRUE(t.Shown("Canvas/LoadCover"));
    t.RunFor(0.7);
    EXPECT_FALSE(t.Shown("Canvas/LoadCover"));
}

TEST(TitleStartUp, TheAnalyticsAnswerComesFromItsOwnThreadAndAnUnavailableOneStillLogsIn) {
    TitleScene t;
    // Set before Open, so the start-up's first question already gets this answer.
    t.Svc().AnalyticsLog().SetDependencyStatus(AnalyticsDependencyStatus::Unavailable);
    t.Open();
    ASSERT_EQ(RunToStop(t), Stop::GuildName);
    const auto threads = t.Svc().AnalyticsLog().AnswerThreads();
    ASSERT_EQ(threads.size(), 1u);
    // The answer is given on a thread other than the one that steps the frames, so it has to be
    // posted back before the title can act on it.
    EXPECT_NE(threads[0], std::this_thread::get_id());
    // The login goes ahead without analytics, but no event is logged, not even app_open.
    EXPECT_TRUE(t.Svc().AnalyticsLog().Events().empty());
}

TEST(TitleStartUp, ALaterLaunchShowsTheTitleScreen13SecondsAfterSetUp) {
    TitleScene t;
    t.MakeAccount("EXISTING");
    t.NamedBefore();
    t.Open();
    // The loading indicator disappears when the set-up is done, which makes it the starting point
    // for the 1.3 s.
    ASSERT_TRUE(t.RunUntil([&] { return !t.Shown("Canvas/LoadingLoop"); }));
    // 1.2 s stops just short of the delay, so a title that appears too early is caught by the next
    // check.
    t.RunFor(1.2);
    EXPECT_EQ(t.Alpha("Canvas/Title"), 0.0f) << "not before 1.3 s";
    ASSERT_EQ(RunToStop(t), Stop::TitleScreen);
    EXPECT_EQ(t.Alpha("Canvas/Menu"), 1.0f);
    EXPECT_TRUE(t.WindowOn("InfoWind")) << "the information window once";
    EXPECT_FALSE(t.Prefs().GetBool("TITLEINFO1", true));
    EXPECT_EQ(t.Prefs().GetLoginId(), "EXISTING");
    EXPECT_EQ(t.Backend().CallCount(BackendOp::LoginWithCustomId), 1);
}

TEST(TitleStartUp, ATakenIdentifierIsReplacedAndOnlyTheNewOneStored) {
    TitleScene t;
    // Created straight in the store, because MakeAccount would also put the identifier on this
    // device and the launch would no longer be a first one.
    t.Backend().Store().CreateAccount("TAKENTAKENTAKEN1", 0);
    std::vector<std::string> ids = {"TAKENTAKENTAKEN1", "FRESHFRESHFRESH2"};
    t.Open([&](TitleManager& m) {
        // Hands out the two identifiers in order. at() throws if a third is asked for, so needless
        // further attempts cannot pass unnoticed.
        m.m_IdSource = [&ids, i = std::size_t{0}]() mutable { return ids.at(i++); };
    });
    ASSERT_EQ(RunToStop(t), Stop::GuildName);
    EXPECT_EQ(t.Prefs().GetLoginId(), "FRESHFRESHFRESH2");
    // One login found the first identifier taken, the second used the fresh one. The store then
    // holds the account that was there before and the new one.
    EXPECT_EQ(t.Backend().CallCount(BackendOp::LoginWithCustomId), 2);
    EXPECT_EQ(t.Backend().Store().Accounts()->size(), 2u);
    EXPECT_EQ(t.Mng().m_CustumID, "FRESHFRESHFRESH2");
}

TEST(TitleStartUp, NoRandomSourceSendsNoLoginAndShowsTheNetworkError) {
    TitleScene t;
    t.Open([](TitleManager& m) { m.m_IdSource = [] { return std::string(); }; });
    ASSERT_EQ(RunToStop(t), Stop::NetError);
    // The start-up stops before any request is sent, and nothing is stored that a later launch
    // would take for an identifier.
    EXPECT_EQ(t.Backend().CallCount(BackendOp::LoginWithCustomId), 0);
    EXPECT_TRUE(t.Prefs().GetLoginId().empty());
}

// Pena x the account's token x this device's token x the release marker x a title-data failure.
TEST(TitleStartUp, AccountGates) {
    // These lists and the failure flag give 4 x 3 x 2 x 2 x 2 = 96 start-ups. "True" is included
    // because only the exact text "true" is a penalty.
    const std::optional<std::string> penas[] = {"true", "false", std::nullopt, "True"};
    const std::optional<std::string> userTokens[] = {std::nullopt, "DEVICE-A", "RELEASE"};
    const std::optional<std::string> prefTokens[] = {std::nullopt, "DEVICE-A"};
    const std::optional<std::string> markers[] = {std::nullopt, "RELEASE"};
    for (const auto& pena : penas) {
        for (const auto& userToken : userTokens) {
            for (const auto& prefToken : prefTokens) {
                for (const auto& marker : markers) {
                    for (bool titleFails : {false, true}) {
                        // The guild name is the normal end here, since the first-launch flag is
                        // never cleared for these accounts.
                        Stop expected = Stop::GuildName;
                        // A device without a token counts as "none", so an account token of
                        // "DEVICE-A" does not match it and opens the second-device window.
                        const std::string mine = prefToken.value_or("none");
                        // An account token equal to the release marker lets any device in. With
                        // "RELEASE" in both, the start-up passes; when the title data fail, the
                        // marker is unknown and the same account is stopped.
                        const bool released = marker && !titleFails && userToken == marker;
                        // Tested first because the penalty outranks a token mismatch.
                        if (pena == std::optional<std::string>("true")) {
                            expected = Stop::Penalty;
                        } else if (userToken && *userToken != mine && !released) {
                            expected = Stop::MultiLogin;
                        }
                        const std::string label =
                            "Pena " + pena.value_or("-") + ", user token " + userToken.value_or("-") +
                            ", device token " + prefToken.value_or("-") + ", marker " + marker.value_or("-") +
                            (titleFails ? ", title data failing" : "");

                        TitleScene t("gates");
                        std::map<std::string, std::string> data;
                        if (pena) {
                            data["Pena"] = *pena;
                        }
                        if (userToken) {
                            data["KeyHardId"] = *userToken;
                        }
                        t.MakeAccount("GATED", data);
                        if (prefToken) {
                            t.Prefs().SetString("KeyHardId", *prefToken);
                        }
                        if (marker) {
                            t.Backend().Store().SetTitleData("ReleaseMarker", *marker);
                        }
                        if (titleFails) {
                            // Pushed once, so a single title data request fails, and the start-up
                            // is expected to carry on without the data.
                            t.Backend().Faults().Push(BackendOp::GetTitleData,
                                                      BackendFault::Fail(BackendErrorCode::ConnectionError));
                        }
                        t.Open();
                        // The names are compared instead of the enum values, so a failure prints
                        // readable text. The std::string makes it a comparison of contents and not
                        // of pointers.
                        EXPECT_EQ(Name(RunToStop(t)), std::string(Name(expected))) << label;
                        // The loading indicator stays on behind the second-device window and is
                        // gone at the penalty and the guild name.
                        EXPECT_EQ(t.Shown("Canvas/LoadingLoop"), expected == Stop::MultiLogin) << label;
                    }
                }
            }
        }
    }
}

TEST(TitleStartUp, VersionGateComparesFieldByField) {
    struct Case {
        const char* required;
        const char* app;
        bool update;
        bool noted;
    };
    // Fields are compared as numbers: 1.10 is above 1.9 because 10 is above 9, where a comparison
    // as text would say the opposite. A missing field counts as 0, so 1.0 equals 1.0.0. A version
    // that cannot be read on either side, such as "1..2" or "v1", asks for no update and leaves a
    // note instead.
    const Case cases[] = {
        {"1.10", "1.9", true, false},     {"1.9", "1.10", false, false}, {"1.0.1", "1.0", true, false},
        {"1.0", "1.0.0", false, false},   {"2", "1.99.99", true, false}, {"1.2.3", "1.2.3", false, false},
        {"0.0.0", "1.0.0", false, false}, {"1.x", "1.0", false, true},   {"", "1.0", false, true},
        {"1..2", "1.0", false, true},     {"9.0", "v1", false, true},
    };
    for (const auto& c : cases) {
        TitleScene t("version");
        t.MakeAccount("VERSIONED");
        t.NamedBefore();
        t.Backend().Store().SetTitleData("AndroidVersion", c.required);
        t.Svc().Device().SetAppVersion(c.app);
        t.Open();
        const Stop stop = RunToStop(t);
        EXPECT_EQ(stop == Stop::Update, c.update) << c.required << " vs " << c.app << ": " << Name(stop);
        EXPECT_EQ(!t.Mng().Notes().empty(), c.noted) << c.required << " vs " << c.app;
        if (c.update) {
            // The version check comes before the user data are requested, so an outdated app does
            // not get as far as the account's gates.
            EXPECT_EQ(t.Backend().CallCount(BackendOp::GetUserData), 0) << "the start-up stops at the update";
            t.Tap("Canvas/UpdateWindow/BtnUpdate");
            EXPECT_EQ(t.Svc().OpenedLinks().Last(), t.Mng().m_StorePage);
            EXPECT_FALSE(t.Mng().m_StorePage.empty());
        }
    }
}

TEST(TitleStartUp, MaintenanceCoverOnlyForExactlyTrueAndNotWhenTheTitleDataFail) {
    struct Case {
        const char* mente;
        bool titleFails;
        bool covered;
    };
    // "True" differs from "true" only in the capital and must not cover. The last case has the
    // right value, but the failing request keeps it from being read.
    for (const Case c : {Case{"true", false, true}, Case{"True", false, false}, Case{"false", false, false},
                         Case{"true", true, false}}) {
        TitleScene t("mente");
        t.MakeAccount("MENTE");
        t.Backend().Store().SetTitleData("HikitugiMente", c.mente);
        if (c.titleFails) {
            t.Backend().Faults().Push(BackendOp::GetTitleData,
                                      BackendFault::Fail(BackendErrorCode::Internal));
        }
        t.Open();
        // None of the cases has a name chosen, so covered or not, all of them end at the guild
        // name.
        ASSERT_EQ(RunToStop(t), Stop::GuildName) << c.mente;
        EXPECT_EQ(t.Shown("Canvas/Menu/Hikitugi/HikitugiMente"), c.covered) << c.mente << c.titleFails;
        // Maintenance also dims the transfer button below half opacity, so both signs have to
        // agree.
        EXPECT_EQ(t.Alpha("Canvas/Menu/Hikitugi") < 0.5f, c.covered) << c.mente << c.titleFails;
    }
}

// Each request of the start-up failing, by the backend's own fault injection.
TEST(TitleStartUp, BackendFailuresOpenTheNetworkErrorAndItsRetryLogsInAgain) {
    for (BackendOp op : {BackendOp::LoginWithCustomId, BackendOp::GetUserData}) {
        TitleScene t("neterror");
        t.MakeAccount("FAILING");
        // A single fault, so the attempt after the retry button meets a working backend.
        t.Backend().Faults().Push(op, BackendFault::Fail(BackendErrorCode::ConnectionError));
        t.Open();
        ASSERT_EQ(RunToStop(t), Stop::NetError) << BackendOpName(op);
        EXPECT_EQ(t.Mng().isLoginOk, false) << BackendOpName(op);
        t.Tap("Canvas/NetErrorWindow/BtnRetry");
        // The retry has to close the window within the tap's frame, otherwise the next RunToStop
        // would report the old error again.
        EXPECT_FALSE(t.WindowOn("NetErrorWindow"));
        EXPECT_EQ(RunToStop(t), Stop::GuildName) << BackendOpName(op);
        // The count is 2 for both operations. A failed login counts as a call, and after failing
        // user data the retry starts again from the login although the first one had worked.
        EXPECT_EQ(t.Backend().CallCount(BackendOp::LoginWithCustomId), 2) << BackendOpName(op);
    }
    // A stored identifier whose account is gone fails every time and is never replaced.
    TitleScene lost("lost");
    // An identifier is stored but no account is made for it, so the login has nothing to open.
    lost.Prefs().SetLoginId("GONEGONEGONEGONE");
    lost.Open();
    ASSERT_EQ(RunToStop(lost), Stop::NetError);
    lost.Tap("Canvas/NetErrorWindow/BtnRetry");
    EXPECT_EQ(RunToStop(lost), Stop::NetError);
    EXPECT_EQ(lost.Prefs().GetLoginId(), "GONEGONEGONEGONE");
    // Replacing the identifier would cut the device off from its account for good, so neither a
    // new identifier nor a new account may come out of the retry.
    EXPECT_TRUE(lost.Backend().Store().Accounts()->empty());
}

TEST(TitleStartUp, PlayFadesTheCoverInAndLoadsTheHomeScene) {
    TitleScene t;
    t.MakeAccount("PLAYER");
    t.NamedBefore();
    t.Open();
    ASSERT_EQ(RunToStop(t), Stop::TitleScreen);
    t.Tap("Canvas/PlayBtn");
    EXPECT_TRUE(t.Shown("Canvas/LoadCover"));
    // One frame after the tap the cover is active but still nearly transparent, which shows a fade
    // and not a jump.
    EXPECT_LT(t.Alpha("Canvas/LoadCover"), 0.2f);
    // The fixture registers a home scene that creates just this object, so finding it means the
    // scene change went through.
    ASSERT_TRUE(t.RunUntil([&] { return t.Find(TitleScene::HOME_MARK) != nullptr; }, 3.0));
    EXPECT_EQ(t.GetEngine().Scenes().ActiveSceneName(), "Rady");
}

}  // namespace
}  // namespace dg::test

namespace dg::test {
namespace {

TEST(TitleTapEffect, ATouchLeavesAnEffect30UnitsAboveItWhileTheSwitchIsOn) {
    for (bool on : {true, false}) {
        TitleScene t("tap");
        if (!on) {
            // Written only for the off case; with the key missing the effect is on.
            t.Save().SetBool("KeyTAP", false);
        }
        t.Open();
        t.Frame();
        t.GetEngine().GetInput().QueuePointerDown({100.0f, 200.0f});
        t.Frame();
        GameObject* safe = t.Find("SafeArea");
        // Asserted and not merely expected, because the lines below read the first child.
        ASSERT_EQ(safe->ChildCount(), on ? 1u : 0u) << on;
        if (on) {
            const Vec3 at = safe->Child(0)->GetTransform().Position();
            EXPECT_EQ(at.x, 100.0f);
            // The touch at y = 200 puts the effect at 230, with x unchanged.
            EXPECT_EQ(at.y, 230.0f);
            EXPECT_EQ(at.z, -1.0f);
            // Within 0.6 s the effect has removed itself, so repeated touches do not pile up
            // objects under the safe area.
            t.RunFor(0.6);
            EXPECT_EQ(safe->ChildCount(), 0u) << "the effect goes again";
        }
    }
}

}  // namespace
}  // namespace dg::test
