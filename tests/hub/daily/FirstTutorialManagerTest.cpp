/*
 * Walks the first-play tutorial and the world-event talk on the hub's canvas, checking after each
 * step which figure speaks, what was typed, which spotlight is open and which buttons react. The
 * fixture builds the tutorial manager, aims it at the hub and hands it to the hub manager, so that
 * it can be advanced by its own next button or through the hub's forwarders. The main walk is a
 * table of expected states run in order, where each row relies on the steps before it.
 */
#include <gtest/gtest.h>

#include "core/records/CharcterData.h"
#include "hub/daily/DailyFixture.h"
#include "hub/daily/FirstTutorialManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CutoutMask.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/util/TextUtil.h"

namespace dg::test {
namespace {

enum class Who { Girl, Boy, None };
enum class Spot { None, Gatya, Party, Dungeon };
// How the step is taken: the next button, or the hub's call when the player did what was asked.
enum class By { Next, NextEvent, Dungeon };

struct StepRow {
    By by;
    Who figure;   // the figure shown (None: both hidden)
    int message;  // typed into that figure's text, -1 for none
    Spot spot;
    // What the mask follows. It moves to the coming target while the talk still runs, so it can
    // name a spot before that spotlight is open.
    Spot filter;
};

class FirstTutorialTest : public DailyFixture {
protected:
    void Build() {
        // Aiming needs the hub's buttons to exist already, and the pointer in the hub manager is
        // what lets its forwarders reach this instance. A second call replaces the instance the
        // tests look at.
        tuto = FirstTutorialManager::Build(Holder(), Mng());
        tuto->AimAtHub(Holder());
        Mng().m_FirstTutoMng = tuto;
    }
    static bool On(const Ref<GameObject>& o) { return o && o->ActiveSelf(); }
    std::string Said(Who who) {
        // Anything but Girl reads the boy's text, None included, so callers pass a real speaker.
        const Ref<Text>& t = who == Who::Girl ? tuto->m_GirlMes : tuto->m_BoyMes;
        return t ? t->GetText() : "";
    }
    // Runs until the message has been typed (its length at 0.03 s a unit) and a little over.
    void Type(std::string_view message) {
        // A message of 20 units runs for 0.7 s. The length is counted in UTF-16 units, so a
        // character outside the basic plane takes two.
        Run(0.03 * static_cast<double>(TextUtil::Utf16Length(message)) + 0.1);
    }
    // Asks in a set order and returns the first open spotlight; with two open at once the later
    // one would go unreported.
    Spot Shown() {
        if (On(tuto->m_GatyaUnMaskObj)) {
            return Spot::Gatya;
        }
        if (On(tuto->m_PartyUnMaskObj)) {
            return Spot::Party;
        }
        return On(tuto->m_DungeonUnMaskObj) ? Spot::Dungeon : Spot::None;
    }
    // Compares object identity with the mask's current target, and gives None when it follows none
    // of the three.
    Spot Filter() {
        const GameObject* f = tuto->m_TargetMask->Following();
        if (f == tuto->m_GatyaUnMask.Get()) {
            return Spot::Gatya;
        }
        if (f == tuto->m_PartyUnMask.Get()) {
            return Spot::Party;
        }
        return f == tuto->m_DungeonUnMask.Get() ? Spot::Dungeon : Spot::None;
    }

    // Three of the four places of slot 0 filled, as the first visit leaves them.
    void FillPlaces(int count) {
        // Record and id are written together, with the text "null" as the id of an empty place.
        // All four places are rewritten, so a smaller count empties places again.
        for (std::size_t p = 0; p < 4; ++p) {
            const bool filled = static_cast<int>(p) < count;
            Mng().m_PartyDatas[0][p] = filled ? std::make_shared<CharcterData>() : nullptr;
            Mng().m_PartyIds[0][p] = filled ? "c00" + std::to_string(p) : "null";
        }
    }
    // The button the spotlight of `spot` must lie over, by its path.
    static std::string Target(Spot spot) {
        switch (spot) {
            case Spot::Gatya:
                return "Canvas/Menu/GatyaBtn";
            case Spot::Party:
                // The walk fills places 0 to 2, which leaves card 3 as the first empty one.
                return "Canvas/Party/Card3";
            case Spot::Dungeon:
                return "Canvas/Menu/DungeonBtn";
            case Spot::None:
                break;
        }
        return "";
    }
    // Null for None, so the walk dereferences the result only in rows that have a spotlight.
    GameObject* Hole(Spot spot) {
        switch (spot) {
            case Spot::Gatya:
                return tuto->m_GatyaUnMaskObj.Get();
            case Spot::Party:
                return tuto->m_PartyUnMaskObj.Get();
            case Spot::Dungeon:
                return tuto->m_DungeonUnMaskObj.Get();
            case Spot::None:
                break;
        }
        return nullptr;
    }
    // Centre and size on the canvas.
    static std::array<float, 4> CanvasRect(const GameObject& o) {
        // Sizes are multiplied by the accumulated scale, so objects under different parents can be
        // compared: a width of 200 at scale 0.5 counts as 100.
        const Transform& t = o.GetTransform();
        const Vec3 c = t.Position();
        const Vec3 s = t.LossyScale();
        return {c.x, c.y, t.SizeDelta().x * s.x, t.SizeDelta().y * s.y};
    }

    FirstTutorialManager* tuto = nullptr;
};

TEST_F(FirstTutorialTest, TheFirstPlayWalk) {
    StartReturning();
    // Starts as true so that the walk can see the step at which the tutorial saves it as false.
    Save().SetBool("KeyFirstTutorial", true);
    Build();
    FillPlaces(3);
    Mng().m_FirstTutorialMode = true;
    const StepRow rows[] = {
        {By::Next, Who::Girl, 0, Spot::None, Spot::Gatya},  // the start's own step
        {By::Next, Who::Boy, 1, Spot::None, Spot::Gatya},
        {By::Next, Who::Girl, 2, Spot::None, Spot::Gatya},
        {By::Next, Who::Boy, 3, Spot::None, Spot::Gatya},
        {By::Next, Who::Girl, 4, Spot::None, Spot::Gatya},
        {By::Next, Who::Girl, 5, Spot::None, Spot::Gatya},
        {By::Next, Who::Boy, 6, Spot::None, Spot::Gatya},
        {By::Next, Who::Boy, 7, Spot::None, Spot::Gatya},
        {By::Next, Who::None, -1, Spot::Gatya, Spot::Gatya},
        {By::NextEvent, Who::Boy, 8, Spot::None, Spot::Party},
        {By::Next, Who::Girl, 9, Spot::None, Spot::Party},
        {By::Next, Who::None, -1, Spot::Party, Spot::Party},
        {By::NextEvent, Who::Boy, 10, Spot::None, Spot::Dungeon},
        {By::Next, Who::Boy, 11, Spot::None, Spot::Dungeon},
        {By::Next, Who::Boy, 12, Spot::None, Spot::Dungeon},
        {By::Next, Who::None, -1, Spot::Dungeon, Spot::Dungeon},
    };
    int step = 0;
    for (const StepRow& row : rows) {
        SCOPED_TRACE("step " + std::to_string(step - 1) + " taken");
        if (step == 0) {
            tuto->PUB_TutoStart();
            EXPECT_TRUE(On(tuto->m_Mask));
            EXPECT_TRUE(On(tuto->m_FirstTutoObjs));
        } else if (row.by == By::Next) {
            ASSERT_TRUE(Tap("Canvas/FirstTutoObjs/NextEventBtn"));
        } else {
            Mng().PUB_NextEvent();  // what the gacha's close and the party placement call
            // The spotlight row before this call left the mask hidden, so the forwarder has to
            // bring it back along with the next message.
            EXPECT_TRUE(On(tuto->m_Mask));
        }
        ++step;
        // The step number equals the row's index: the start leaves 0 and the last row leaves 15.
        EXPECT_EQ(tuto->m_EventStep, step - 1);
        EXPECT_EQ(On(tuto->m_FrontGirl), row.figure == Who::Girl);
        EXPECT_EQ(On(tuto->m_FrontBoy), row.figure == Who::Boy);
        EXPECT_EQ(Shown(), row.spot);
        EXPECT_EQ(Filter(), row.filter);
        // Saved false by step 4, the one that shows the sixth message.
        EXPECT_EQ(Save().GetBool("KeyFirstTutorial", true), tuto->m_EventStep <= 4);
        if (row.message >= 0) {
            const std::string_view text =
                FirstTutorialManager::m_EventTalk[static_cast<std::size_t>(row.message)];
            EXPECT_FALSE(On(tuto->m_NextEventBtn));  // not while it types
            Type(text);
            EXPECT_EQ(Said(row.figure), text);
            EXPECT_TRUE(On(tuto->m_NextEventBtn));
        } else {
            // A spotlight row offers no next button even after half a second; the way on is the
            // lit button itself.
            Run(0.5);
            EXPECT_FALSE(On(tuto->m_NextEventBtn));
        }
        if (row.spot != Spot::None) {
            // The spotlight lies over the hub's own button, the only one of the hub a press reaches.
            ASSERT_NE(Find(Target(row.spot)), nullptr);
            EXPECT_EQ(CanvasRect(*Hole(row.spot)), CanvasRect(*Find(Target(row.spot))));
            EXPECT_FALSE(Tap("Canvas/Menu/ConfigBtn"));
            // Picks a card outside the spotlight: Card0 while Card3 is lit, Card3 otherwise. These
            // refused taps come before the accepted one, which may change the hub.
            EXPECT_FALSE(Tap(row.spot == Spot::Party ? "Canvas/Party/Card0" : "Canvas/Party/Card3"));
            EXPECT_TRUE(Tap(Target(row.spot)));
        }
        if (row.spot == Spot::Gatya) {
            Mng().PUB_FirstTutorialHide();  // the gacha opens
            EXPECT_FALSE(On(tuto->m_Mask));
            // With the mask gone the same button that was blocked above reacts. Back then closes
            // what it opened, so the next rows start from the plain hub.
            EXPECT_TRUE(Tap("Canvas/Menu/ConfigBtn"));
            Back();
        }
        if (row.spot == Spot::Party) {
            EXPECT_FALSE(On(tuto->m_Mask));  // the empty card hid it for the member pick
        }
    }
    // One step beyond row 15 ends the tutorial: its objects are hidden and the mode set at the top
    // is cleared.
    tuto->BTN_EventStep();  // the dungeon button while the tutorial runs
    EXPECT_FALSE(On(tuto->m_FirstTutoObjs));
    EXPECT_FALSE(On(tuto->m_BackCharImg));
    EXPECT_FALSE(Mng().m_FirstTutorialMode);
}

TEST_F(FirstTutorialTest, ThePartySpotlightLiesOverTheFirstEmptyPlace) {
    StartReturning();
    Build();
    // Filled places against the card that must be lit. With two filled it is card 2; a full party
    // has no empty place, and the light stays on the last card, 3.
    const struct {
        int filled;
        int lit;
    } cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.filled) + " places filled");
        FillPlaces(c.filled);
        tuto->PUB_TutoStart();
        // Skips the talk by setting the counter, so that the next press takes step 11, the party
        // row of the walk.
        tuto->m_EventStep = 10;  // the step that shows the party spotlight
        tuto->BTN_EventStep();
        ASSERT_TRUE(On(tuto->m_PartyUnMaskObj));
        EXPECT_EQ(CanvasRect(*tuto->m_PartyUnMaskObj),
                  CanvasRect(*Find("Canvas/Party/Card" + std::to_string(c.lit))));
    }
}

TEST_F(FirstTutorialTest, TheWorldEventTalk) {
    StartReturning();
    Save().SetBool("KeyWorldTutorial", true);
    Build();
    const Who figures[] = {Who::Boy,  Who::Boy, Who::Girl, Who::Girl,
                           Who::Girl, Who::Boy, Who::Boy,  Who::Girl};
    tuto->PUB_WorldEventStart();
    // Cleared by the start itself, before a single message has been read to its end.
    EXPECT_FALSE(Save().GetBool("KeyWorldTutorial", true));
    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE("message " + std::to_string(m));
        // Message 0 comes with the start, so the button is pressed seven times for eight messages.
        if (m > 0) {
            ASSERT_TRUE(Tap("Canvas/FirstTutoObjs/NextEventBtn2"));
        }
        const Who who = figures[m];
        EXPECT_EQ(On(tuto->m_FrontGirl), who == Who::Girl);
        EXPECT_EQ(On(tuto->m_FrontBoy), who == Who::Boy);
        EXPECT_EQ(Shown(), Spot::None);
        const std::string_view text = FirstTutorialManager::m_EventTalk2[static_cast<std::size_t>(m)];
        Type(text);
        EXPECT_EQ(Said(who), text);
        // The silent figure's text must be empty, also right after the other one has spoken.
        EXPECT_EQ(Said(who == Who::Girl ? Who::Boy : Who::Girl), "");
    }
    // Raised by hand just before the last press, so that its clearing at the end of the talk can
    // be seen.
    Mng().m_FirstTutorialMode = true;
    ASSERT_TRUE(Tap("Canvas/FirstTutoObjs/NextEventBtn2"));
    EXPECT_FALSE(On(tuto->m_FirstTutoObjs));
    EXPECT_FALSE(Mng().m_FirstTutorialMode);
}

TEST_F(FirstTutorialTest, HubStepsOutOfOrderNeverReadPastTheTables) {
    StartReturning();
    Build();
    tuto->PUB_TutoStart();
    // Twice as many calls as the walk has steps, 0.05 s apart, so that messages are also cut off
    // while typing. The count must stop at 12, the index of the last message in the walk.
    for (int i = 0; i < 30; ++i) {
        Mng().PUB_NextEvent();
        Run(0.05);
    }
    EXPECT_EQ(tuto->m_MesCnt, 12);
    EXPECT_FALSE(On(tuto->m_FirstTutoObjs));
    Build();
    tuto->m_EventStep = 3;
    // The talk has messages 0 to 7, so a count already at 7 leaves none to show, and both texts
    // stay empty.
    tuto->m_MesCnt = 7;
    tuto->PUB_WorldEventStart();  // a count past the second table shows nothing
    Run(3.0);
    EXPECT_EQ(Said(Who::Girl), "");
    EXPECT_EQ(Said(Who::Boy), "");
}

}  // namespace
}  // namespace dg::test
