/*
 * Builds the smallest battle that the combat rules can work on. SetUp makes the tables, the
 * controller and the canvas, Member fills one party slot with a body and a panel, and Engage puts
 * a monster against a member on demand. A test then adjusts the records through P and CD, calls
 * the controller, lets time pass with Step and reads the outcome from UI, Alpha and Count. Member
 * writes into m_mng and builds on m_canvas, so both must exist before it is called.
 */
#pragma once

// A battle controller that is never started, with four members' bodies and widgets of its own: the
// combat rules run on it directly, while the engine's tweens and delayed calls keep their clocks.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/content/CombatContent.h"
#include "battle/controller/MainGameManager.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/party/DamegeSenser.h"
#include "core/ParameterManager.h"
#include "core/master/MasterTables.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {

class CombatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AnimatorControllerRegistry& controllers = m_engine.Animators().Controllers();
        // One known controller stands for the whole folder: if it is there, the folder is not
        // loaded again.
        if (!controllers.Find("battle/skill_melee")) {
            controllers.LoadFolder(AnimatorControllerRegistry::DefaultFolder());
        }
        auto tables = std::make_shared<MasterTables>();
        tables->m_BuffSprite = {"atk_up", "atk_down", "vit_up", "vit_down", "spd_up", "spd_down"};
        ST_MONSTER_DETAIL row;
        row.Hp = 100;
        row.Atk = 10;
        row.Vit = 10;
        row.zokusei = 5;
        row.DropGold = 7;
        row.DropExp = 3;
        // Three equal rows make monster ids 0 to 2 valid, and a test gets the same stats whichever
        // it picks.
        tables->m_MonsterInfo.assign(3, row);
        m_prm = std::make_shared<ParameterManager>(tables);

        GameObject* game = m_engine.CreateObject("Game");
        // The object is switched off before the controller is added, which keeps the engine from
        // starting it.
        game->SetActive(false);
        m_mng = game->AddComponent<MainGameManager>();
        m_mng->m_PrmMng = m_prm;
        CombatContent::Install(*m_mng);
        m_canvas = UIBuilder::Canvas(m_engine);
        for (int i = 0; i < 4; ++i) {
            Member(i);
        }
        // Seeding comes last, so a test begins at the same point of the stream whatever the set-up
        // has drawn.
        Random::Game().Seed(7);
    }
    void TearDown() override {
        // The random stream is shared by the whole process, while m_script dies with this fixture,
        // so the source must be taken out before the next test draws from it.
        Random::Game().SetSource(nullptr);
        EXPECT_FALSE(m_script.Failed()) << (m_script.Failed() ? m_script.Failures().front() : "");
    }

    void Member(int i) {
        ST_GAME_PARTY_UI& ui = m_mng->m_PartyUI[static_cast<std::size_t>(i)];
        ST_PARTY_PRM& p = m_mng->m_PP[static_cast<std::size_t>(i)];
        GameObject* body = m_engine.CreateObject("Member" + std::to_string(i));
        // Members stand one unit apart, from x = 10 for slot 0 down to x = 7 for slot 3. Engage
        // places its monsters at x = 14, so slot 0 is the nearest to them.
        body->GetTransform().SetPosition({10.0f - static_cast<float>(i), 0.0f, 0.0f});
        ui.CharTra = body;
        ui.BodyCol = body->AddComponent<BoxCollider2D>();
        ui.AtkCol = m_engine.CreateObject("AtkCol", body)->AddComponent<BoxCollider2D>();
        GameObject* anim = m_engine.CreateObject("Anim", body);
        ui.anim = anim->AddComponent<Animator>();
        ui.anim->SetController("anim/warrior_std");
        ui.Spr = anim->AddComponent<SpriteRenderer>();
        GameObject* vit = m_engine.CreateObject("VITEF", body);
        ui.VITEF = vit;
        ui.VITEFColor = vit->AddComponent<SpriteRenderer>();
        ui.BtlSenserTra = m_engine.CreateObject("BattleSenser", body);
        ui.DamegeTra = m_engine.CreateObject("DamegeTra", body);
        // The loop goes over the addresses of the references, so that it can fill eight separate
        // fields. The effects start inactive; one that is active later was switched on during the
        // test.
        for (Ref<GameObject>* ef : {&ui.DamegeEF, &ui.DeathEF, &ui.RebornEF, &ui.HealEF, &ui.AtkEF, &ui.VitEF,
                                    &ui.SpdEF, &ui.ChangeEF}) {
            GameObject* o = m_engine.CreateObject("EF", body);
            o->SetActive(false);
            *ef = o;
        }
        GameObject* panel = UIBuilder::Panel(*m_canvas, "Party" + std::to_string(i), {0, 0, 260, 400});
        ui.HPGage = UIBuilder::AddGauge(*panel, "HPGage", {0, 0, 200, 20}, 1.0f);
        ui.HPText = UIBuilder::AddText(*panel, "HPText", {0, 0, 100, 20}, "");
        ui.MAXHPText = UIBuilder::AddText(*panel, "MAXHPText", {0, 0, 100, 20}, "");
        ui.Icon = UIBuilder::AddImage(*panel, "Icon", {0, 0, 100, 100});
        ui.ZokuseiUIImg = UIBuilder::AddImage(*panel, "Zokusei", {0, 0, 40, 40});
        // Here the objects stay active and only their Image is disabled, unlike the effects above.
        // A test has to look at the component to see whether a buff icon shows.
        for (Ref<Image>* icon :
             {&ui.BuffAtkUIImg, &ui.BuffVitUIImg, &ui.BuffSpdUIImg, &ui.BuffPoizonUIImg, &ui.BuffHeatUIImg}) {
            *icon = UIBuilder::AddImage(*panel, "Buff", {0, 0, 30, 30});
            (*icon)->SetEnabled(false);
        }
        // Both buttons pass the slot index along, so one handler per skill serves all four
        // members.
        Button* s1 = UIBuilder::AddButton(*panel, "Skill1", {0, 0, 100, 70}, m_mng, "BTN_SKIL1", i);
        Button* s2 = UIBuilder::AddButton(*panel, "Skill2", {0, 0, 100, 70}, m_mng, "BTN_SKIL2", i);
        ui.Skill1BtnFunc = s1;
        ui.Skill2BtnFunc = s2;
        ui.Skill1Gage = UIBuilder::AddGauge(s1->GetGameObject(), "Gage", {0, 0, 100, 70}, 0.0f);
        ui.Skill2Gage = UIBuilder::AddGauge(s2->GetGameObject(), "Gage", {0, 0, 100, 70}, 0.0f);
        ui.Waza1SecText = UIBuilder::AddText(s1->GetGameObject(), "Sec", {0, 0, 100, 40}, "");
        ui.Waza2SecText = UIBuilder::AddText(s2->GetGameObject(), "Sec", {0, 0, 100, 40}, "");
        GameObject* banner = UIBuilder::Panel(*panel, "SkillUI", {0, 0, 250, 40});
        ui.SkillUIImg = banner->AddComponent<Image>();
        ui.SkillUIText = UIBuilder::AddText(*banner, "Text", {0, 0, 250, 40}, "");
        banner->SetActive(false);

        // Current and maximum HP start equal, so a heal has no room until the member has been
        // hurt.
        p.MAXHP = p.HP = 1000;
        p.ATK = 100;
        p.VIT = 50;
        p.SPD = 1.0f;
        p.Job = 1;
        p.Zokusei = 5;
        p.CharTra = body;
        // The element is held twice, here and in the party record above. A test that changes a
        // member's element has to keep the two in line.
        m_mng->m_CD[static_cast<std::size_t>(i)].zokusei = 5;
        m_mng->m_CamTarget[static_cast<std::size_t>(i)] = body;
    }

    // An ordinary monster engaged with member `id` (as the battle sensor would leave it).
    MonsterAI* Engage(int id, int hp, int zokusei = 5) {
        GameObject* o = m_engine.CreateObject("Monster");
        o->GetTransform().SetPosition({14.0f, 0.0f, 0.0f});
        auto* m = o->AddComponent<MonsterAI>();
        m->m_PrmMng = m_prm;
        // The monster works on the controller's own party array, not on a copy, so both sides
        // change the records that P returns.
        m->m_PP = &m_mng->m_PP;
        m->m_Mng = m_mng;
        m->m_MAXHP = m->m_HP = hp;
        m->m_VIT = 50;
        m->m_ZOKUSEI = zokusei;
        ST_PARTY_PRM& p = m_mng->m_PP[static_cast<std::size_t>(id)];
        // The two lists grow together: the same index in ma and MonsterTra means the same monster.
        // A second call for the same member adds another monster behind the first.
        p.ma.emplace_back(m);
        p.MonsterTra.emplace_back(o);
        p.Battle = true;
        return m;
    }

    // From this call on, draws come from m_script in place of the seeded stream, until TearDown
    // takes it out.
    void Script() { Random::Game().SetSource(&m_script); }
    // Time passes in frames, not in one jump: one second at the default length is 60 frames. Pass
    // a shorter frame where a test needs finer timing.
    void Step(double seconds, double frame = 1.0 / 60.0) { m_engine.RunFor(seconds, frame); }
    ST_PARTY_PRM& P(int i) { return m_mng->m_PP[static_cast<std::size_t>(i)]; }
    ST_CHAR_DETAIL& CD(int i) { return m_mng->m_CD[static_cast<std::size_t>(i)]; }
    const ST_GAME_PARTY_UI& UI(int i) { return m_mng->m_PartyUI[static_cast<std::size_t>(i)]; }
    std::size_t Count(const std::string& prefix) const { return m_mng->GetTrace().Count(prefix); }
    float Alpha(int i) { return UI(i).Spr->GetColor().a; }

    // The raw pointers below lead to objects made in this engine and must not be used once it is
    // gone.
    Engine m_engine;
    // A complaint from the script becomes a test failure at the moment it is raised; TearDown
    // checks once more at the end.
    ScriptedRandom m_script{[](const std::string& m) { ADD_FAILURE() << m; }};
    std::shared_ptr<ParameterManager> m_prm;
    MainGameManager* m_mng = nullptr;
    GameObject* m_canvas = nullptr;
};

}  // namespace dg
