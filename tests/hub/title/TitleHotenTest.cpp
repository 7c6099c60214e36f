/*
 * Checks the grant an operator leaves in an account's "Hoten" value and the player collects from
 * the menu. A positive whole number is added to the gems, a negative one adds its size to the
 * gold, and a paid grant is removed from the account. Open() sets up the account, the save and the
 * login, Press() taps the button and waits for the answer, and the tests then compare the toast,
 * the save and the backend's store. A failed call must leave both sides as they were, so the grant
 * can be collected later.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TitleFixture.h"

namespace dg::test {
namespace {

// An empty field means the key is missing from the save, which is different from a stored 0. It
// serves both as the starting state and as the expected one.
struct Wallet {
    std::optional<int> jem;
    std::optional<int> gold;
};

class TitleHoten : public ::testing::Test {
protected:
    // The title screen of an account whose grant the operator set (nothing when absent).
    void Open(TitleScene& t, const std::optional<std::string>& hoten, const Wallet& saved) {
        std::map<std::string, std::string> data;
        if (hoten) {
            data["Hoten"] = *hoten;
        }
        // Kept for the checks that look the grant up in the backend's store afterwards.
        m_player = t.MakeAccount("COMPENSATED", data);
        t.NamedBefore();
        if (saved.jem) {
            t.Save().SetInt("KeyJemCoin", *saved.jem);
        }
        if (saved.gold) {
            t.Save().SetInt("KeyGold", *saved.gold);
        }
        t.Open();
        ASSERT_TRUE(t.RunUntil([&] { return t.Shown("Canvas/PlayBtn"); }));
    }
    void Press(TitleScene& t) {
        t.Tap("Canvas/Menu/BtnHoten");
        // The waiting window has to be up in the frame of the tap; its closing marks the answer as
        // handled, so the toast and the save are read after that.
        EXPECT_TRUE(t.WindowOn("LoadLoopWind"));
        ASSERT_TRUE(t.RunUntil([&] { return !t.WindowOn("LoadLoopWind"); }));
    }
    std::string m_player;
};

TEST_F(TitleHoten, Grants) {
    // The largest int. Adding 999999999 to MAX - 10 would overflow, so the expected result stops
    // at MAX.
    constexpr int MAX = 2147483647;
    struct Case {
        std::optional<std::string> hoten;
        Wallet saved;
        Wallet after;  // nullopt: the key stays unwritten
        std::string toast;
        bool keyStays;
    };
    const std::string done(TitleManager::MES_HOTEN_DONE);
    const std::string none(TitleManager::MES_HOTEN_NONE);
    // For "-1000" the gold goes from 100 to 1100 and the gem key stays unwritten. The amount
    // 999999999 is still paid and 1000000000 is not. Values that pay nothing, such as "0" or
    // "12.5", stay in the account; the row without a grant has no key to keep.
    const Case cases[] = {
        {"30", {5, {}}, {35, {}}, done, false},
        {"-1000", {{}, 100}, {{}, 1100}, done, false},
        {"30", {}, {35, {}}, done, false},    // before the first home visit: the starting 5 gems
        {"-50", {}, {{}, 150}, done, false},  // and 100 gold
        {"999999999", {MAX - 10, {}}, {MAX, {}}, done, false},
        {"-999999999", {{}, MAX - 1}, {{}, MAX}, done, false},
        {"0", {5, {}}, {5, {}}, none, true},
        {std::nullopt, {5, {}}, {5, {}}, none, false},
        {"12.5", {5, {}}, {5, {}}, none, true},
        {"lots", {{}, 100}, {{}, 100}, none, true},
        {"1000000000", {5, {}}, {5, {}}, none, true},
    };
    for (const auto& c : cases) {
        const std::string label = c.hoten.value_or("(none)");
        // Each case gets its own scene and data folder, so no save or grant carries over to the
        // next.
        TitleScene t("hoten");
        Open(t, c.hoten, c.saved);
        Press(t);
        EXPECT_EQ(t.ToastText(), c.toast) << label;
        // GetInt alone would turn a missing key into its default, so HasKey is asked first to tell
        // the two apart.
        EXPECT_EQ(t.Save().HasKey("KeyJemCoin") ? std::optional<int>(t.Save().GetInt("KeyJemCoin", 0))
                                                : std::nullopt,
                  c.after.jem)
            << label;
        EXPECT_EQ(
            t.Save().HasKey("KeyGold") ? std::optional<int>(t.Save().GetInt("KeyGold", 0)) : std::nullopt,
            c.after.gold)
            << label;
        EXPECT_EQ(t.Backend().Store().UserValue(m_player, "Hoten").has_value(), c.keyStays) << label;
        if (c.toast == done) {
            Press(t);
            EXPECT_EQ(t.ToastText(), none) << "a second press finds nothing: " << label;
        }
    }
}

TEST_F(TitleHoten, AFailedCallSavesNothingAndTheGrantWaits) {
    for (const BackendFault fault : {BackendFault::Fail(BackendErrorCode::ConnectionError),
                                     BackendFault::Fail(BackendErrorCode::Internal)}) {
        TitleScene t("hotenfail");
        Open(t, "30", {5, {}});
        // A pushed fault is used up by one call, so the first press fails and the second goes
        // through.
        t.Backend().Faults().Push(BackendOp::ExecuteFunction, fault);
        Press(t);
        EXPECT_EQ(t.ToastText(), TitleManager::MES_HOTEN_FAILED);
        EXPECT_EQ(t.Save().GetInt("KeyJemCoin", 0), 5);
        EXPECT_EQ(t.Backend().Store().UserValue(m_player, "Hoten"), std::optional<std::string>("30"));
        Press(t);  // the grant is still there for a later press
        EXPECT_EQ(t.ToastText(), TitleManager::MES_HOTEN_DONE);
        EXPECT_EQ(t.Save().GetInt("KeyJemCoin", 0), 35);
    }
}

TEST_F(TitleHoten, NotLoggedInOnlyToasts) {
    TitleScene t("hotenlogin");
    t.MakeAccount("OFFLINE");
    // The failing user data keep the login from completing, and the start-up ends at the network
    // error instead of the title screen.
    t.Backend().Faults().SetAlways(BackendOp::GetUserData,
                                   BackendFault::Fail(BackendErrorCode::ConnectionError));
    t.Open();
    ASSERT_TRUE(t.RunUntil([&] { return t.WindowOn("NetErrorWindow"); }));
    ASSERT_FALSE(t.Mng().isLoginOk);
    // Called directly, since the start-up stopped before the title screen whose menu holds the
    // button.
    t.Mng().BTN_Hoten();
    EXPECT_EQ(t.Backend().CallCount(BackendOp::ExecuteFunction), 0);
    t.Frame();
    EXPECT_EQ(t.ToastText(), TitleManager::MES_NOT_LOGGED_IN);
}

}  // namespace
}  // namespace dg::test
