/*
 * Plays a starter run in the battle scene and checks what the player would see of it: where the
 * camera stands, how the figures overlap and where damage numbers appear. Each test waits for the
 * walk and then for "engage" in the trace before it measures. Sprites are matched by pointer
 * against a WorldDrawList built for the canvas, and popups by their text, with the trace telling
 * which number to look for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleSceneFixture.h"
#include "battle/controller/BattleLooks.h"
#include "battle/enemies/MonsterAI.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/NumberPopup.h"
#include "platform/engine/render/WorldDrawList.h"
#include "platform/engine/render/WorldText.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg::test {
namespace {

class BattleLooksTest : public BattleSceneFixture {
protected:
    const Camera* Eye() { return WorldDrawList::ScreenCamera(engine); }
    // Builds a new list on each call, so it shows the scene as it stands at that moment. Eye() is
    // dereferenced here, so a test must first make sure that it is not null.
    WorldDrawList Seen() {
        return WorldDrawList::Build(engine, *Eye(), DrawList::CANVAS_WIDTH, DrawList::CANVAS_HEIGHT);
    }
    float MemberX(int i) {
        return Mng()->m_PartyUI[static_cast<std::size_t>(i)].CharTra->GetTransform().Position().x;
    }
    std::vector<MonsterAI*> Monsters() {
        std::vector<MonsterAI*> out;
        for (std::size_t i = 0; i < engine.RootCount(); ++i) {
            for (MonsterAI* ai : engine.Root(i)->GetComponentsInChildren<MonsterAI>()) {
                out.push_back(ai);
            }
        }
        return out;
    }
    // The number popups standing now, by their text.
    std::vector<GameObject*> Popups(const std::string& text) {
        std::vector<GameObject*> out;
        for (std::size_t i = 0; i < engine.RootCount(); ++i) {
            // Looks only at the root object itself, so a text placed on a child is not found.
            const WorldText* t = engine.Root(i)->GetComponent<WorldText>();
            if (t != nullptr && t->GetText() == text) {
                out.push_back(engine.Root(i));
            }
        }
        return out;
    }
};

TEST_F(BattleLooksTest, TheCameraFollowsTheStandingMembersAndSeesThemMeetTheWave) {
    Start(StarterRun());
    ASSERT_NE(Eye(), nullptr);
    WaitForWalk();
    ASSERT_TRUE(RunUntil([&] { return Has("engage"); }, 60.0));
    engine.Step(1.0 / 60.0);
    // Members 0 and 3 are the two ends of the row, so the point halfway between them is the middle
    // of the group.
    const float middle = (MemberX(0) + MemberX(3)) / 2.0f;
    EXPECT_NEAR(Eye()->GetGameObject().GetTransform().Position().x, middle + BattleLooks::VIEW_OFFSET.x,
                1e-3f);

    // Every member and the monster that engaged are in the picture, over the sky and the ground.
    const WorldDrawList seen = Seen();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(seen.Find(Mng()->m_PartyUI[static_cast<std::size_t>(i)].Spr.Get()), nullptr) << i;
    }
    int monstersSeen = 0;
    for (MonsterAI* ai : Monsters()) {
        monstersSeen += seen.Find(ai->m_Spr.Get()) != nullptr ? 1 : 0;
    }
    EXPECT_GT(monstersSeen, 0);
    // The members stand closer than a figure is wide: the leader is drawn whole in front, and of each
    // one behind at least a third shows, its head above the one ahead.
    std::vector<const WorldDrawList::Item*> figures;
    // Keeps the order of the draw list, where a later item is painted over an earlier one. The
    // checks below need this: the last figure is the one in front, and only figures after f can
    // cover f.
    for (const WorldDrawList::Item& item : seen.Items()) {
        for (int i = 0; i < 4; ++i) {
            if (item.sprite == Mng()->m_PartyUI[static_cast<std::size_t>(i)].Spr.Get()) {
                figures.push_back(&item);
            }
        }
    }
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_EQ(figures.back()->sprite, Mng()->m_PartyUI[0].Spr.Get()) << "the leader is drawn in front";
    for (std::size_t f = 0; f + 1 < figures.size(); ++f) {
        // Samples the figure's bounds at the centres of a 20 by 20 grid instead of computing the
        // overlap. With a width of 2, column 0 lies at r.x + 0.05. Of the 400 points at least 400
        // / 3 = 133 must be uncovered.
        const CanvasRect& r = figures[f]->bounds;
        int shown = 0;
        bool headShows = false;
        constexpr int N = 20;
        for (int gx = 0; gx < N; ++gx) {
            for (int gy = 0; gy < N; ++gy) {
                const Vec2 p{r.x + r.width * (static_cast<float>(gx) + 0.5f) / N,
                             r.y + r.height * (static_cast<float>(gy) + 0.5f) / N};
                bool covered = false;
                for (std::size_t g = f + 1; g < figures.size(); ++g) {
                    covered = covered || figures[g]->bounds.Contains(p);
                }
                shown += covered ? 0 : 1;
                // Row 0 is the one next to r.y, at the height of the head, and gx above 10 leaves
                // the columns 11 to 19 on the right. One free point there is enough.
                headShows = headShows || (gy == 0 && !covered && gx > N / 2);
            }
        }
        EXPECT_GE(shown, N * N / 3) << figures[f]->sprite->SpriteKey();
        EXPECT_TRUE(headShows) << figures[f]->sprite->SpriteKey();
    }
    // Stops the test before items 0 and 1 are read from a list that is too short.
    ASSERT_GE(seen.Items().size(), 2u);
    EXPECT_EQ(seen.Items()[0].sprite->SortingOrder(), BattleLooks::SKY.sortingOrder);
    EXPECT_EQ(seen.Items()[1].sprite->SpriteKey(), "ground/tile");

    // A fallen member leaves the group: the camera frames the three that stand.
    Mng()->PUB_AbsDamege(999999, 0);
    // m_CamTarget[0] turns false when the leader stops counting for the camera. The extra step
    // gives the camera a frame to move to the middle of members 1 and 3.
    RunUntil([&] { return !Mng()->m_CamTarget[0]; }, 1.0);
    engine.Step(1.0 / 60.0);
    EXPECT_NEAR(Eye()->GetGameObject().GetTransform().Position().x,
                (MemberX(1) + MemberX(3)) / 2.0f + BattleLooks::VIEW_OFFSET.x, 1e-3f);
}

TEST_F(BattleLooksTest, HitsShowTheirNumbersRisingFromTheAnchorOfWhoWasHit) {
    Start(StarterRun());
    WaitForWalk();
    ASSERT_TRUE(RunUntil([&] { return Has("engage"); }, 60.0));

    // A member's fixed damage rises from its damage anchor (a number no monster deals here).
    const float before = Mng()->m_PartyUI[2].DamegeTra->GetTransform().Position().y;
    Mng()->PUB_AbsDamege(4321, 2);
    // No frame runs between the blow and this search, so the number has not begun to rise and must
    // stand exactly at the anchor.
    std::vector<GameObject*> member = Popups("4321");
    ASSERT_EQ(member.size(), 1u);
    EXPECT_FLOAT_EQ(member[0]->GetTransform().Position().x,
                    Mng()->m_PartyUI[2].DamegeTra->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(member[0]->GetTransform().Position().y, before);

    // The party's hits on a monster rise from the monster's anchor, as the trace counts them.
    MonsterAI* hit = nullptr;
    // Counted before the wait, so that an earlier hit cannot satisfy it.
    const int seen = TraceCount("popup damage -1");
    ASSERT_TRUE(RunUntil([&] { return TraceCount("popup damage -1") > seen; }, 20.0));
    std::string line;
    // Keeps the last matching line, which is the newest hit; its popup is the one most surely
    // still standing.
    for (const std::string& l : Mng()->GetTrace().Lines()) {
        if (l.find("popup damage -1") != std::string::npos) {
            line = l;
        }
    }
    // The number is what follows the last space: a line ending in " 57" gives "57".
    const std::string number = line.substr(line.rfind(' ') + 1);
    std::vector<GameObject*> shown = Popups(number);
    ASSERT_FALSE(shown.empty()) << line;
    for (MonsterAI* ai : Monsters()) {
        const Vec3 anchor = ai->m_DamageTra->GetTransform().Position();
        for (GameObject* p : shown) {
            const Vec3 at = p->GetTransform().Position();
            // The popup may already have climbed, so its height may lie anywhere from the anchor
            // up to RISE above it, while its x must still agree. Any monster that fits will do.
            if (std::fabs(at.x - anchor.x) < 1e-3f && at.y >= anchor.y &&
                at.y <= anchor.y + NumberPopup::RISE) {
                hit = ai;
            }
        }
    }
    EXPECT_NE(hit, nullptr) << "no number over a monster for " << line;
}

}  // namespace
}  // namespace dg::test
