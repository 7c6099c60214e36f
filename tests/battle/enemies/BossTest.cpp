// The middle boss and the boss in a running battle: the shared label, the HP cut by the party's
// passives, the skill countdown and its strike, the element phases, the projectile and their deaths.

#include "battle/BattleSceneFixture.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/BossMonsterThrowAttackSenser.h"
#include "battle/enemies/BossSkillAnimReciver.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/stage/StageManager.h"
#include "core/ParameterManager.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

constexpr int BOSS_ID = 3;  // the first main stage's boss: 1545 HP

// Runs against a live battle: SetUp starts a starter run and waits until the party walks, so the
// manager, its tables and the four members exist before MakeBoss hands them to a boss.
class BossTest : public test::BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        Start(test::StarterRun());
        WaitForWalk();
    }
    // A boss standing far ahead of the party, initialised as the spawner does.
    BossMonsterAI* MakeBoss(bool skill, bool phases) {
        GameObject* o = engine.CreateObject("TestBoss");
        o->GetTransform().SetPosition({500.0f, 0.0f, 0.0f});
        auto* boss = o->AddComponent<BossMonsterAI>();
        boss->m_ID = BOSS_ID;
        boss->m_rb = o->AddComponent<Rigidbody2D>();
        auto* anim = o->AddComponent<Animator>();
        anim->SetController("battle/monster_melee");
        boss->m_Anim = anim;
        if (skill) {
            boss->m_Skill = true;
            boss->m_SkillSecInterval = 10;
            GameObject* s = engine.CreateObject("Skill", o);
            s->AddComponent<Animator>()->SetController("battle/boss_skill");
            s->AddComponent<BossSkillAnimReciver>()->m_BossAI = boss;
            // Starts switched off, as the countdown test takes its activation as the sign that the
            // strike has begun.
            s->SetActive(false);
            boss->m_SkillObj = s;
            boss->m_SkillSecText = engine.CreateObject("Sec", o)->AddComponent<Text>();
        }
        if (phases) {
            boss->m_Vajura = true;
            boss->m_VajuraAnim = {"battle/boss_dark", "battle/boss_light"};
            GameObject* ef = engine.CreateObject("EF", o);
            ef->SetActive(false);
            boss->m_VajuraEF = ef;
        }
        // Init comes last, once the ID, animator and optional parts are set. The phase thresholds
        // must be ready when it returns, since the phase test reads them before PUB_Exec.
        boss->PUB_Init(Mng()->m_PrmMng, &Mng()->m_PP, Mng());
        return boss;
    }
    void Frame() { engine.Step(1.0 / 60.0); }
    // Counts the hits logged at one moment. rfind with position 0 matches at the start of a line
    // only, so a stamp that is the tail of a longer one does not count.
    int PartyHitsAt(const std::string& stamp) {
        int n = 0;
        for (const std::string& l : Mng()->GetTrace().Lines()) {
            n += l.rfind(stamp + " party-hit", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BossTest, TheFightStartsOnceOnTheLabelWithTheHpCut) {
    struct Case {
        int first, second;
        int hp;
    };
    // 40 cuts 20 %, 58 cuts 10 %, both 30 %.
    const Case cases[] = {{0, 0, 1545}, {40, 0, 1236}, {58, 0, 1390}, {40, 58, 1081}};
    // The cuts add up and the result is truncated: 1545 x 0.9 = 1390.5 gives 1390, and both
    // passives give 1545 x 0.7 = 1081.5, so 1081. Multiplying the two cuts would give 1112.
    for (const Case& c : cases) {
        // Clears the passives of the whole party first, so that neither the starter run nor the
        // previous case adds a cut of its own.
        for (ST_PARTY_PRM& p : Mng()->m_PP) {
            p.PushibSkill = 0;
        }
        Mng()->m_PP[1].PushibSkill = c.first;
        Mng()->m_PP[3].PushibSkill = c.second;
        BossMonsterAI* boss = MakeBoss(false, false);
        EXPECT_EQ(Mng()->m_HPAlp->Alpha(), 0.0f);
        boss->PUB_Exec();
        EXPECT_EQ(boss->m_HP, c.hp) << c.first << "+" << c.second;
        EXPECT_EQ(boss->m_MAXHP, 1545);
        EXPECT_FLOAT_EQ(Mng()->m_HPBar->FillAmount(), static_cast<float>(c.hp) / 1545.0f);
        EXPECT_TRUE(boss->m_Move);
        // Taking 100 HP off makes a second start visible: if PUB_Exec applied the cut again, the
        // HP would jump back to the case's value.
        boss->m_HP -= 100;
        boss->PUB_Exec();  // the spawner's stop after the boss area: no second start
        EXPECT_EQ(boss->m_HP, c.hp - 100);
        engine.Destroy(&boss->GetGameObject());
        Frame();
    }
    EXPECT_EQ(Mng()->m_NameText->GetText(), Mng()->m_PrmMng->m_MonsterInfo[BOSS_ID].Name);
    Run(0.6);
    EXPECT_FLOAT_EQ(Mng()->m_HPAlp->Alpha(), 1.0f);
}

TEST_F(BossTest, TheSkillCountsDownStrikesEveryMemberAndStartsAgainAtItsEnd) {
    BossMonsterAI* boss = MakeBoss(true, false);
    boss->PUB_Exec();
    EXPECT_EQ(boss->m_SkillSecText->GetText(), "10");
    // Brackets the delay before the countdown: the flag is still down at 1.45 s and must rise
    // within the next 0.2 s.
    Run(1.45);
    EXPECT_FALSE(boss->m_SkillExec);
    ASSERT_TRUE(RunUntil([&] { return boss->m_SkillExec; }, 0.2));
    // The first second is taken off as soon as the countdown runs, so one frame is enough to go
    // from 10 to 9.
    Frame();
    EXPECT_EQ(boss->m_SkillSecText->GetText(), "9");
    // The strike is due about 10 s after the countdown began: still off after 9.8 s more, on
    // within another 0.4 s.
    Run(9.8);
    EXPECT_FALSE(boss->m_SkillObj->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return boss->m_SkillObj->ActiveSelf(); }, 0.4));
    EXPECT_EQ(boss->m_SkillSecText->GetText(), "");
    // The strike lands on members 0 to 3 in turn, at one moment; then the countdown starts again.
    boss->m_SkillObj->GetComponent<Animator>()->FireEvent("ANM_Imp");
    // No engine step lies between the event and this read, so the last trace line carries the time
    // of the strike. Its text up to the first space is the stamp to count by.
    const std::string& last = Mng()->GetTrace().Lines().back();
    const std::string stamp = last.substr(0, last.find(' '));
    EXPECT_EQ(PartyHitsAt(stamp), 4);
    // The end event hides the skill and puts the text back to 10 while the flag stays up, so the
    // next round does not wait for the opening delay.
    boss->m_SkillObj->GetComponent<Animator>()->FireEvent("ANM_End");
    EXPECT_FALSE(boss->m_SkillObj->ActiveSelf());
    EXPECT_EQ(boss->m_SkillSecText->GetText(), "10");
    EXPECT_TRUE(boss->m_SkillExec);
}

TEST_F(BossTest, ASkillStillPlayingWhenTheBossFallsStrikesNobody) {
    BossMonsterAI* boss = MakeBoss(true, false);
    boss->PUB_Exec();
    boss->PUB_ABSDamege(0, 99999);
    ASSERT_LE(boss->m_HP, 0);
    // Counted after the kill, so hits the battle logged earlier do not matter; only the four
    // direct strikes below could raise it.
    const int hits = TraceCount("party-hit");
    for (int id = 0; id < 4; ++id) {
        boss->PUB_SkillImp(id);
    }
    EXPECT_EQ(TraceCount("party-hit"), hits);
}

TEST_F(BossTest, PhasesTurnDarkThenLightAndABigHitEndsDarkAsTheBossWasMade) {
    BossMonsterAI* boss = MakeBoss(false, true);
    // The thresholds are two thirds and one third of the full 1545 HP.
    EXPECT_EQ(boss->m_Vajura1HP, 1030);
    EXPECT_EQ(boss->m_Vajura2HP, 515);
    boss->PUB_Exec();
    // One point above the first threshold keeps the element from the table; exactly 1030 turns the
    // boss dark, so the threshold itself belongs to the phase.
    boss->m_HP = 1031;
    Frame();
    EXPECT_EQ(boss->m_ZOKUSEI, Mng()->m_PrmMng->m_MonsterInfo[BOSS_ID].zokusei);
    boss->m_HP = 1030;
    Frame();
    EXPECT_EQ(boss->m_ZOKUSEI, 3);  // DARK
    EXPECT_TRUE(boss->m_VajuraEF->ActiveSelf());
    EXPECT_EQ(boss->m_Anim->GetInteger("ST"), 2);
    boss->m_HP = 515;
    Frame();
    EXPECT_EQ(boss->m_ZOKUSEI, 4);  // LIGHT

    // A drop from full HP to 300 passes both thresholds at once. One phase is taken per frame,
    // light first and then dark, and the third frame shows that dark stays.
    BossMonsterAI* big = MakeBoss(false, true);
    big->PUB_Exec();
    big->m_HP = 300;
    Frame();
    EXPECT_EQ(big->m_ZOKUSEI, 4);
    Frame();
    EXPECT_EQ(big->m_ZOKUSEI, 3);
    Frame();
    EXPECT_EQ(big->m_ZOKUSEI, 3);
}

TEST_F(BossTest, AFallenBossChangesNoPhaseWalksNoFurtherAndClearsTheStageOnce) {
    BossMonsterAI* boss = MakeBoss(false, true);
    boss->PUB_Exec();
    // 772 lies between 515 and 1030, so only the dark phase is due. The kill then takes the HP
    // below 515, where a living boss would turn light.
    boss->m_HP = 772;
    Frame();
    ASSERT_EQ(boss->m_ZOKUSEI, 3);
    boss->PUB_ABSDamege(0, 5000);
    boss->PUB_ABSDamege(1, 5000);  // a second kill in the same frame
    boss->PUB_Walk();              // the party's sensors leaving the switched-off body
    Run(0.5);
    EXPECT_EQ(boss->m_ZOKUSEI, 3);
    EXPECT_FALSE(boss->m_Move);
    EXPECT_EQ(TraceCount("stage-clear"), 1);
    EXPECT_EQ(TraceCount("kill Boss"), 1);
    EXPECT_EQ(TraceCount("drop 3 "), 1);
}

TEST_F(BossTest, TheProjectileFliesUntilItPassesItsTarget) {
    BossMonsterAI* boss = MakeBoss(false, false);
    GameObject* member = Mng()->m_PP[0].CharTra.Get();
    boss->GetGameObject().GetTransform().SetPosition(
        {member->GetTransform().Position().x + 40.0f, 0.0f, 0.0f});
    // Stands in for the projectile's prefab: the callback fills the root object it is given with
    // the sensor and the body that moves it.
    boss->m_Magic = [](GameObject& root) {
        auto* shot = root.AddComponent<BossMonsterThrowAttackSenser>();
        shot->m_Rb = root.AddComponent<Rigidbody2D>();
    };
    boss->ANM_MagicAtkOn();
    // 40 units ahead, closing at 6 a second against the walking party: well past 1 s it still flies;
    // by 7 s it has passed its target and struck once.
    Run(2.0);
    EXPECT_EQ(TraceCount("Boss-magic-hit"), 0);
    // Closing 40 units at 6 a second takes about 6.7 s, so the 7 s reached here are just past the
    // meeting. The last 2 s show that the hit does not repeat.
    Run(5.0);
    EXPECT_EQ(TraceCount("Boss-magic-hit"), 1);
    Run(2.0);
    EXPECT_EQ(TraceCount("Boss-magic-hit"), 1);
}

TEST_F(BossTest, AMiddleBossDiesOutsideTheWavesAndIsSwitchedOffAfterItsFade) {
    GameObject* o = engine.CreateObject("TestMiddle");
    o->GetTransform().SetPosition({500.0f, 0.0f, 0.0f});
    auto* mid = o->AddComponent<MidleBossMonsterAI>();
    mid->m_ID = BOSS_ID;
    mid->m_rb = o->AddComponent<Rigidbody2D>();
    auto* anim = o->AddComponent<Animator>();
    anim->SetController("battle/monster_melee");
    mid->m_Anim = anim;
    mid->m_Spr = o->AddComponent<SpriteRenderer>();
    GameObject* body = engine.CreateObject("Body", o);
    mid->m_BodyCol = body->AddComponent<BoxCollider2D>();
    Mng()->m_PP[2].PushibSkill = 58;
    mid->PUB_Init(Mng()->m_PrmMng, &Mng()->m_PP, Mng());
    EXPECT_FALSE(mid->m_Move);
    mid->PUB_Exec();
    EXPECT_EQ(mid->m_HP, 1390);
    // Unlike the boss, which walks as soon as PUB_Exec returns, the middle boss sets off a moment
    // later, within 0.35 s.
    EXPECT_FALSE(mid->m_Move);
    Run(0.35);
    EXPECT_TRUE(mid->m_Move);
    // Remembered before the kill: a middle boss is not part of a wave, so its death must leave the
    // stage's count as it was.
    const int waveLeft = Mng()->m_StgMng->m_MakeNum;
    mid->PUB_ABSDamege(0, 5000);
    // The first 5000 already kills it from 1390 HP. The second blow and the skill hit find it
    // dead: the skill returns 0 and there is still one drop.
    mid->PUB_ABSDamege(1, 5000);
    EXPECT_EQ(mid->PUB_SkillDamege(2, -1, 0, 0.0f, 0.0f), 0);
    EXPECT_EQ(TraceCount("drop 3 "), 1);
    EXPECT_EQ(Mng()->m_StgMng->m_MakeNum, waveLeft);
    EXPECT_FALSE(mid->m_BodyCol->Enabled());
    EXPECT_FALSE(Mng()->RunEnded());
    mid->PUB_Walk();
    EXPECT_FALSE(mid->m_Move);
    // Begins the fade directly instead of waiting for the death animation. The object is still on
    // after 0.45 s and off by 0.55 s.
    mid->ANM_DeathDestroy();
    Run(0.45);
    EXPECT_TRUE(o->ActiveSelf());
    Run(0.1);
    EXPECT_FALSE(o->ActiveSelf());
}

}  // namespace
}  // namespace dg
