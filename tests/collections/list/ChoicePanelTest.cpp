/*
 * Tests a panel that holds one chosen id, shows its label and may keep the id in a store. The
 * fixture's tests run once per storage place, writing that place directly to stand for an earlier
 * run and reading it back to see what the panel wrote. A callback logs each applied choice with
 * what was stored at that moment, which exposes the order of applying and keeping. A last test
 * covers a panel with its own ids that reapplies an unchanged choice.
 */
#include "collections/list/ChoicePanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Common.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg::test {
namespace {

using CommonLib::Common;

enum class Where { Preferences, SaveFile, Nowhere };

std::string Name(const ::testing::TestParamInfo<Where>& info) {
    switch (info.param) {
        case Where::Preferences:
            return "Preferences";
        case Where::SaveFile:
            return "SaveFile";
        case Where::Nowhere:
            return "Nowhere";
    }
    return "?";
}

// The sort panel of a box, keeping its choice in each of the three places a window may use.
class ChoicePanelTest : public ::testing::TestWithParam<Where> {
protected:
    static constexpr std::string_view KEY = Common::KEY_LIST_SORT;

    // Members are built in declaration order, so the directory must come before the two stores
    // whose paths use it, and the engine before the canvas and its widgets.
    TempDir dir;
    Preferences prefs{dir / "prefs.sqlite"};
    SaveFile save{dir / "save.sqlite"};
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    UIWindow* panelWindow = UIBuilder::AddWindow(*canvas, "SortWind", {0, 0, 500, 500});
    Text* label = UIBuilder::AddText(*canvas, "SortText", {0, 0, 500, 50}, "");

    ChoicePanel panel;
    std::vector<int> changes;
    // Filled together with the ids, one entry per callback: what the store held while the change
    // was being applied.
    std::vector<std::optional<int>> keptAtChange;

    void SetUp() override {
        panel.SetLabels(Common::STR_SORT_NAMES);
        panel.SetWidgets(panelWindow, label);
        panel.SetStore(Store());
        panel.OnChange([this](int id) {
            changes.push_back(id);
            keptAtChange.push_back(Kept());
        });
    }

    ChoiceStore Store() {
        switch (GetParam()) {
            case Where::Preferences:
                return ChoiceStore::InPreferences(prefs, KEY);
            case Where::SaveFile:
                return ChoiceStore::InSaveFile(save, KEY);
            case Where::Nowhere:
                break;
        }
        return ChoiceStore::Nowhere();
    }
    // What the chosen place holds (never anything for a panel that keeps nothing).
    std::optional<int> Kept() const {
        // Both places are read whatever the parameter, so a write by a panel that should keep
        // nothing would show. The -99 stands apart from the ids used here.
        if (prefs.HasKey(KEY)) {
            return prefs.GetInt(KEY, -99);
        }
        if (save.HasKey(KEY)) {
            return save.GetInt(KEY, -99);
        }
        return std::nullopt;
    }
    // Writes the place behind the panel's back (an earlier run, or a check that nothing is written).
    void Keep(int id) {
        // With Nowhere this writes nothing, which is why expectations fall back to 0 through
        // Keeps().
        if (GetParam() == Where::Preferences) {
            prefs.SetInt(KEY, id);
        } else if (GetParam() == Where::SaveFile) {
            save.SetInt(KEY, id);
        }
    }
    bool Keeps() const { return GetParam() != Where::Nowhere; }
};

TEST_P(ChoicePanelTest, LoadShowsTheKeptChoiceAndOneOutsideTheTableReadsZero) {
    struct Case {
        int kept;
        int loaded;
    };
    // 5 is the last id accepted and 6 the first past the table. Each pass overwrites the kept id,
    // so 17 loads as 0 even though 3 was loaded earlier.
    for (const Case c : {Case{3, 3}, Case{5, 5}, Case{6, 0}, Case{17, 0}, Case{-1, 0}}) {
        Keep(c.kept);
        const int expected = Keeps() ? c.loaded : 0;
        EXPECT_EQ(panel.Load(), expected) << "kept " << c.kept;
        EXPECT_EQ(panel.Value(), expected);
        EXPECT_EQ(label->GetText(), Common::STR_SORT_NAMES[static_cast<std::size_t>(expected)]);
    }
    EXPECT_TRUE(changes.empty()) << "the window applies its loaded choices itself";
}

TEST_P(ChoicePanelTest, AnotherChoiceIsAppliedThenKeptAndTheWindowCloses) {
    // Nothing is kept yet, so the load gives 0 and choosing 3 counts as a change.
    panel.Load();
    panel.Open();
    ASSERT_TRUE(panelWindow->IsOn());

    EXPECT_TRUE(panel.Choose(3));
    EXPECT_EQ(panel.Value(), 3);
    EXPECT_EQ(label->GetText(), "並替え：レア順↓");
    EXPECT_EQ(changes, (std::vector<int>{3}));
    // The callback saw an empty store, yet the next check finds 3 there, so the write follows the
    // callback.
    EXPECT_EQ(keptAtChange, (std::vector<std::optional<int>>{std::nullopt})) << "kept after the view changed";
    EXPECT_EQ(Kept(), Keeps() ? std::optional<int>(3) : std::nullopt);
    EXPECT_FALSE(panelWindow->IsOn());

    // The next start of the scene finds it.
    ChoicePanel next;
    // This second panel gets no widgets and shares only the store, so a 3 can reach it only from
    // there.
    next.SetLabels(Common::STR_SORT_NAMES);
    next.SetStore(Store());
    EXPECT_EQ(next.Load(), Keeps() ? 3 : 0);
}

TEST_P(ChoicePanelTest, TheChoiceInForceOrOneOffTheTableOnlyClosesTheWindow) {
    Keep(2);
    panel.Load();
    // The panel still holds 2 while the store now says 4, so writing the choice in force would
    // turn the 4 back into 2.
    Keep(4);  // anything written now would show

    // The first id is the one in force: 2 where it was kept, 0 where nothing can be. The other two
    // lie just outside the table.
    for (const int id : {Keeps() ? 2 : 0, 6, -1}) {
        panel.Open();
        EXPECT_FALSE(panel.Choose(id)) << id;
        EXPECT_FALSE(panelWindow->IsOn()) << id;
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(panel.Value(), Keeps() ? 2 : 0);
    EXPECT_EQ(Kept(), Keeps() ? std::optional<int>(4) : std::nullopt) << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(Stores, ChoicePanelTest,
                         ::testing::Values(Where::Preferences, Where::SaveFile, Where::Nowhere), Name);

// A filter panel with ids of its own that applies and keeps a choice even when it is the one in force.
TEST(ChoicePanelOptions, APanelThatReappliesTheChoiceInForce) {
    TempDir dir;
    SaveFile save{dir / "save.sqlite"};
    ChoicePanel panel;
    // These ids have gaps, so a choice is matched against the listed ids and not against a
    // position or range: 75 lies between 50 and 100 and still loads as 0.
    panel.SetOptions({{0, "なし"}, {50, "木材"}, {100, "鉱石"}});
    panel.SetStore(ChoiceStore::InSaveFile(save, "KeyItmListSlct"));
    panel.SetAppliesWhenUnchanged(true);
    int applied = 0;
    panel.OnChange([&](int) { ++applied; });

    save.SetInt("KeyItmListSlct", 75);
    EXPECT_EQ(panel.Load(), 0) << "75 is not one of its ids";
    EXPECT_TRUE(panel.Choose(50));
    // Changing the store behind the panel makes the second write visible: 50 is already in force,
    // yet it must replace this 7.
    save.SetInt("KeyItmListSlct", 7);
    EXPECT_TRUE(panel.Choose(50));
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(save.GetInt("KeyItmListSlct", 0), 50);
    // Reapplying does not widen what is accepted: an unlisted id is still refused.
    EXPECT_FALSE(panel.Choose(1)) << "not an option";
    EXPECT_EQ(panel.LabelOf(100), "鉱石");
}

}  // namespace
}  // namespace dg::test
