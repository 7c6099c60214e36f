/*
 * Assembles the battle scene in code: physics layers, content, the manager, the world objects, and
 * then the canvas with its panels and windows. Nearly every object made here ends up in a field of
 * MainGameManager or of a member's ST_GAME_PARTY_UI, which is how the battle reaches it later.
 * Order matters in places: the manager must exist before the parts that point back to it, audio
 * before the toast line, and later canvas children show over earlier ones. Registration wraps the
 * build in a scene callback and lets add-ons extend the result.
 */
#include "battle/controller/GameSceneBuilder.h"

#include <string>
#include <utility>

#include "battle/content/BattleContent.h"
#include "battle/content/CombatContent.h"
#include "battle/controller/BattleLayers.h"
#include "battle/controller/BattleLooks.h"
#include "battle/controller/MainGameManager.h"
#include "battle/ending/BattleEndScreens.h"
#include "battle/party/BattleSenser.h"
#include "battle/party/DamegeSenser.h"
#include "battle/party/PLAttackAnimReciver.h"
#include "core/audio/AudioManager.h"
#include "core/ui/SceneParts.h"
#include "core/ui/ShortMessage.h"
#include "platform/Platform.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// Builds one member twice over: the body in the world under the party, and the panel on the
// canvas. Both halves fill the same m_PartyUI slot, and i is also handed to the sensors, the
// animation relay and the buttons, so a hit, an animation event and a press all name the same
// member. i must be a valid m_PartyUI index; the positions are laid out for 0 to 3.
void BuildMember(Engine& engine, MainGameManager& mng, GameObject& party, GameObject& canvas, int i) {
    ST_GAME_PARTY_UI& ui = mng.m_PartyUI[static_cast<std::size_t>(i)];
    const std::string n = std::to_string(i);

    // The body: moved by its rigid body, hit through its "Body" collider.
    GameObject* body = engine.CreateObject("Member" + n, &party);
    // Member 0 leads at x 0 and the others trail to the left, the last one at -0.9.
    body->GetTransform().SetLocalPosition({-0.3f * static_cast<float>(i), 0.0f, 0.0f});
    body->SetLayer(BattleLayers::PARTY_BODY);
    body->SetTag("Body");
    ui.CharTra = body;
    ui.rb = body->AddComponent<Rigidbody2D>();
    auto* bodyCol = body->AddComponent<BoxCollider2D>();
    // Half the height as offset puts the box from 0 to 1.2 above the feet, the same height as the
    // member's figure.
    bodyCol->offset = {0.0f, 0.6f};
    bodyCol->size = {0.6f, 1.2f};
    ui.BodyCol = bodyCol;
    auto* dms = body->AddComponent<DamegeSenser>();
    dms->m_Mng = &mng;
    dms->m_ID = i;

    // The battle sensor ahead of the member; the build places it near or far.
    GameObject* sensor = engine.CreateObject("BattleSenser", body);
    // The sensor needs a layer of its own: PARTY_SENSOR meets MONSTER_BODY, while the body around
    // it sits on a layer that only the opposing and stage sensors meet.
    sensor->SetLayer(BattleLayers::PARTY_SENSOR);
    auto* btl = sensor->AddComponent<BoxCollider2D>();
    btl->size = {0.3f, 1.0f};
    ui.BtlCol = btl;
    ui.BtlSenserTra = sensor;
    auto* bs = sensor->AddComponent<BattleSenser>();
    bs->m_Mng = &mng;
    bs->m_ID = i;

    GameObject* atk = engine.CreateObject("AtkCol", body);
    // EFFECT is paired with no layer, so this box causes no contacts through the layer table.
    atk->SetLayer(BattleLayers::EFFECT);
    ui.AtkCol = atk->AddComponent<BoxCollider2D>();

    // The figure and its animator sit on a child, so the rise given to the members behind moves
    // the picture and leaves the body and its collider on the ground.
    GameObject* animated = engine.CreateObject("Anim", body);
    ui.anim = animated->AddComponent<Animator>();
    ui.Spr = animated->AddComponent<SpriteRenderer>();
    // Shares the animator's object and carries the member's number and the manager.
    auto* relay = animated->AddComponent<PLAttackAnimReciver>();
    relay->m_id = i;
    relay->m_GameMng = &mng;

    GameObject* rec = engine.CreateObject("MagicRec", body);
    rec->GetTransform().SetLocalPosition({0.4f, 0.8f, 0.0f});
    ui.MagicRec = rec;
    GameObject* vit = engine.CreateObject("VITEF", body);
    // A scale of zero keeps the aura invisible although its object is active.
    vit->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    ui.VITEF = vit;
    ui.VITEFColor = vit->AddComponent<SpriteRenderer>();
    // Needs both sprite renderers, so it comes after the aura is made; it also sets the child's
    // height.
    BattleLooks::Member(*animated, *ui.Spr.Get(), *ui.VITEFColor.Get(), i);
    GameObject* dmg = engine.CreateObject("DamegeTra", body);
    dmg->GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    ui.DamegeTra = dmg;
    // Pairs each slot with its object's name, so one loop makes all eight effects. They start
    // inactive and are children of the body, so they move with it.
    for (auto [ref, name] : {std::pair{&ui.DamegeEF, "DamegeEF"},
                             {&ui.DeathEF, "DeathEF"},
                             {&ui.RebornEF, "RebornEF"},
                             {&ui.HealEF, "HealEF"},
                             {&ui.AtkEF, "AtkEF"},
                             {&ui.VitEF, "VitEF"},
                             {&ui.SpdEF, "SpdEF"},
                             {&ui.ChangeEF, "ChangeEF"}}) {
        GameObject* ef = engine.CreateObject(name, body);
        ef->SetActive(false);
        *ref = ef;
    }

    // The member's panel, one of four across the bottom of the screen.
    const float px = -405.0f + 270.0f * static_cast<float>(i);
    // The centres fall at -405, -135, 135 and 405. The step of 270 leaves 10 between panels 260
    // wide, and the outer edges at 535 either side stay inside a width of 1080.
    GameObject* panel = UIBuilder::Panel(canvas, "Party" + n, {px, -760.0f, 260.0f, 400.0f});
    ui.Name = UIBuilder::AddText(*panel, "Name", {0.0f, 170.0f, 250.0f, 40.0f}, "", 26);
    ui.LV = UIBuilder::AddText(*panel, "LV", {-100.0f, 130.0f, 60.0f, 36.0f}, "", 24);
    ui.Icon = UIBuilder::AddImage(*panel, "Icon", {0.0f, 60.0f, 120.0f, 120.0f});
    ui.JobMat = UIBuilder::AddImage(*panel, "JobMat", {-100.0f, 90.0f, 40.0f, 40.0f});
    ui.ZokuseiUIImg = UIBuilder::AddImage(*panel, "Zokusei", {100.0f, 90.0f, 40.0f, 40.0f});
    // The back and the gauge share one rectangle, so the back has to be made first to lie
    // underneath.
    ui.HPColor = UIBuilder::AddImage(*panel, "HPBack", {0.0f, -20.0f, 240.0f, 24.0f});
    ui.HPGage = UIBuilder::AddGauge(*panel, "HPGage", {0.0f, -20.0f, 240.0f, 24.0f}, 1.0f);
    ui.HPText = UIBuilder::AddText(*panel, "HPText", {-40.0f, -50.0f, 120.0f, 30.0f}, "", 24);
    ui.MAXHPText = UIBuilder::AddText(*panel, "MAXHPText", {60.0f, -50.0f, 120.0f, 30.0f}, "", 24);
    // The button is bound to the manager by method name and number. The name is a plain string, so
    // renaming the handler means changing it here too.
    Button* atkBtn =
        UIBuilder::AddButton(*panel, "AtkBtn", {-60.0f, -95.0f, 110.0f, 50.0f}, &mng, "BTN_ATK", i);
    ui.AtkBtn = atkBtn->GetGameObject().GetComponent<Image>();
    Button* vitBtn =
        UIBuilder::AddButton(*panel, "VitBtn", {60.0f, -95.0f, 110.0f, 50.0f}, &mng, "BTN_VIT", i);
    ui.VitBtn = vitBtn->GetGameObject().GetComponent<Image>();
    // One button is kept in several forms: its image, the button itself, a canvas group and the
    // lock panel. They all belong to the same object or its child.
    ui.VitBtnFunc = vitBtn;
    ui.VitBtnAlp = vitBtn->GetGameObject().AddComponent<CanvasGroup>();
    GameObject* vitLock = UIBuilder::Panel(vitBtn->GetGameObject(), "Lock", {0.0f, 0.0f, 110.0f, 50.0f});
    // The lock covers the whole button and starts hidden, so the button is open until something
    // shows it.
    vitLock->SetActive(false);
    ui.VitBtnLock = vitLock;
    Button* s1 =
        UIBuilder::AddButton(*panel, "Skill1", {-60.0f, -160.0f, 110.0f, 70.0f}, &mng, "BTN_SKIL1", i);
    Button* s2 =
        UIBuilder::AddButton(*panel, "Skill2", {60.0f, -160.0f, 110.0f, 70.0f}, &mng, "BTN_SKIL2", i);
    ui.Skill1BtnFunc = s1;
    ui.Skill2BtnFunc = s2;
    // The gauge, the seconds, the element icon and the name are children of the skill button and
    // use its local coordinates; the message lines further down belong to the panel.
    ui.Skill1Gage = UIBuilder::AddGauge(s1->GetGameObject(), "Gage", {0.0f, 0.0f, 110.0f, 70.0f}, 1.0f, true);
    ui.Skill2Gage = UIBuilder::AddGauge(s2->GetGameObject(), "Gage", {0.0f, 0.0f, 110.0f, 70.0f}, 1.0f, true);
    ui.Waza1SecText = UIBuilder::AddText(s1->GetGameObject(), "Sec", {0.0f, 0.0f, 100.0f, 40.0f}, "", 30);
    ui.Waza2SecText = UIBuilder::AddText(s2->GetGameObject(), "Sec", {0.0f, 0.0f, 100.0f, 40.0f}, "", 30);
    ui.Waza1ZokuseiIcon = UIBuilder::AddImage(s1->GetGameObject(), "Zokusei", {-40.0f, 25.0f, 24.0f, 24.0f});
    ui.Waza2ZokuseiIcon = UIBuilder::AddImage(s2->GetGameObject(), "Zokusei", {-40.0f, 25.0f, 24.0f, 24.0f});
    ui.Waza1Text = UIBuilder::AddText(s1->GetGameObject(), "Name", {0.0f, -25.0f, 110.0f, 20.0f}, "", 16);
    ui.Waza2Text = UIBuilder::AddText(s2->GetGameObject(), "Name", {0.0f, -25.0f, 110.0f, 20.0f}, "", 16);
    ui.Waza1MesText = UIBuilder::AddText(*panel, "Waza1Mes", {0.0f, -230.0f, 250.0f, 20.0f}, "", 14);
    ui.Waza2MesText = UIBuilder::AddText(*panel, "Waza2Mes", {0.0f, -250.0f, 250.0f, 20.0f}, "", 14);
    GameObject* s2Lock = UIBuilder::Panel(s2->GetGameObject(), "Lock", {0.0f, 0.0f, 110.0f, 70.0f});
    s2Lock->SetActive(false);
    ui.Skill2BtnLock = s2Lock;
    GameObject* icons = UIBuilder::Panel(*panel, "Buffs", {0.0f, 130.0f, 200.0f, 30.0f});
    // Five icons spaced 40 apart around the centre, at -80, -40, 0, 40 and 80; k supplies both the
    // position and the name.
    int k = 0;
    for (Ref<Image>* icon :
         {&ui.BuffAtkUIImg, &ui.BuffVitUIImg, &ui.BuffSpdUIImg, &ui.BuffPoizonUIImg, &ui.BuffHeatUIImg}) {
        *icon = UIBuilder::AddImage(*icons, "Buff" + std::to_string(k),
                                    {-80.0f + 40.0f * static_cast<float>(k), 0.0f, 30.0f, 30.0f});
        ++k;
    }
    GameObject* banner = UIBuilder::Panel(*panel, "SkillUI", {0.0f, 220.0f, 250.0f, 40.0f});
    ui.SkillUIImg = banner->AddComponent<Image>();
    ui.SkillUIText = UIBuilder::AddText(*banner, "Text", {0.0f, 0.0f, 250.0f, 40.0f}, "", 22);
    // Hidden only once its image and text are in place, ready to be switched on.
    banner->SetActive(false);
}

}  // namespace

// Creates everything in the engine it is given and returns the few parts that add-ons need.
// Missing content does not stop it, so the caller gets a complete scene either way.
GameSceneParts GameSceneBuilder::Build(Engine& engine) {
    // Set before any collider exists, so no battle object is created under other layer rules.
    BattleLayers::Apply(engine.Physics());
    // Controllers by key (members' master rows name theirs); loaded once per process.
    AnimatorControllerRegistry& controllers = engine.Animators().Controllers();
    // One known key stands for the whole folder: if it is found the folder counts as loaded.
    // Removing or renaming that controller would cause a reload on every build.
    if (!controllers.Find("battle/monster_melee")) {
        controllers.LoadFolder(AnimatorControllerRegistry::DefaultFolder());
    }
    const BattleContent::Result content = BattleContent::Register(engine.Assets());

    GameObject* root = engine.CreateObject("GameManager");
    auto* mng = root->AddComponent<MainGameManager>();
    // Without an installed platform the save pointer is null, so code using m_Save has to allow
    // for that.
    mng->m_Save = Platform::Installed() ? &Platform::Save() : nullptr;
    mng->m_StageMngers = BattleContent::StageTable();
    // The index is the number passed to MagicTemplate, so the order of m_MagicEFs follows the
    // content's numbering.
    for (int e = 0; e < 6; ++e) {
        mng->m_MagicEFs[static_cast<std::size_t>(e)] = BattleContent::MagicTemplate(e);
    }
    CombatContent::Install(*mng);
    mng->m_AudioMng = SceneParts::BuildAudio(engine);
    // A content failure is only traced, and it waits until here because the trace belongs to the
    // manager.
    if (!content.ok) {
        mng->Trace("content-missing " + content.error);
    }

    mng->m_MapParent = engine.CreateObject("Map");
    mng->m_SkyParent = engine.CreateObject("Sky");
    GameObject* party = engine.CreateObject("Party");
    // The camera can come before the members because its rig asks the manager for targets through
    // a callback.
    BattleLooks::AddCamera(engine, *mng);
    mng->m_MyPos = engine.CreateObject("MyPos");
    // Made early here, then moved behind the other root objects at the end of the build.
    mng->m_SafeTra = engine.CreateObject("SafeArea");

    GameObject* canvas = UIBuilder::Canvas(engine);
    // The members come first on the canvas, so the header, windows and cover that follow lie over
    // their panels.
    for (int i = 0; i < 4; ++i) {
        BuildMember(engine, *mng, *party, *canvas, i);
    }
    GameObject* header = UIBuilder::Panel(*canvas, "Header", {0.0f, 860.0f, 1080.0f, 200.0f});
    GameObject* title = UIBuilder::Panel(*header, "Title", {0.0f, 40.0f, 800.0f, 60.0f});
    mng->m_Title = title->AddComponent<CanvasGroup>();
    mng->m_TitleText = UIBuilder::AddText(*title, "Text", {0.0f, 0.0f, 800.0f, 60.0f}, "", 40);
    mng->m_StageNameText = UIBuilder::AddText(*header, "StageName", {-300.0f, -40.0f, 400.0f, 40.0f}, "", 28);
    // Goal and Mugen use the same rectangle, so their texts would overlap if both were shown with
    // content.
    GameObject* goal = UIBuilder::Panel(*header, "Goal", {300.0f, -40.0f, 300.0f, 40.0f});
    mng->m_GoalLabel = goal;
    mng->m_GoalKmText = UIBuilder::AddText(*goal, "Km", {0.0f, 0.0f, 300.0f, 40.0f}, "", 28);
    GameObject* mugen = UIBuilder::Panel(*header, "Mugen", {300.0f, -40.0f, 300.0f, 40.0f});
    mng->m_MugenLabel = mugen;
    mng->m_MugenKmText = UIBuilder::AddText(*mugen, "Km", {0.0f, 0.0f, 300.0f, 40.0f}, "", 28);
    GameObject* timer = UIBuilder::Panel(*header, "Timer", {0.0f, -40.0f, 200.0f, 40.0f});
    mng->m_TimerObj = timer;
    mng->m_TimerText = UIBuilder::AddText(*timer, "Text", {0.0f, 0.0f, 200.0f, 40.0f}, "", 32);
    // Starts hidden, since only a run with a time limit shows the timer.
    timer->SetActive(false);
    mng->m_GameSpeedText = UIBuilder::AddText(*header, "Speed", {450.0f, 40.0f, 120.0f, 40.0f}, "x 1", 28);
    GameObject* drops = UIBuilder::Panel(*header, "Drops", {-400.0f, 40.0f, 260.0f, 40.0f});
    mng->m_DropItemText = UIBuilder::AddText(*drops, "Item", {-80.0f, 0.0f, 80.0f, 40.0f}, "0", 24);
    mng->m_DropWeponText = UIBuilder::AddText(*drops, "Wepon", {0.0f, 0.0f, 80.0f, 40.0f}, "0", 24);
    mng->m_DropGoldText = UIBuilder::AddText(*drops, "Gold", {80.0f, 0.0f, 80.0f, 40.0f}, "0", 24);
    GameObject* pool = UIBuilder::Panel(*canvas, "TotalHP", {0.0f, -520.0f, 1000.0f, 40.0f});
    mng->m_TotalHPObj = pool;
    mng->m_TotalHPGage = UIBuilder::AddGauge(*pool, "Gage", {0.0f, 0.0f, 1000.0f, 30.0f}, 1.0f);
    mng->m_TotalHPText = UIBuilder::AddText(*pool, "HP", {-60.0f, 0.0f, 160.0f, 30.0f}, "", 24);
    mng->m_TotalMAXHPText = UIBuilder::AddText(*pool, "MAXHP", {60.0f, 0.0f, 160.0f, 30.0f}, "", 24);
    GameObject* label = UIBuilder::Panel(*canvas, "BossLabel", {0.0f, 700.0f, 800.0f, 80.0f});
    mng->m_HPAlp = label->AddComponent<CanvasGroup>();
    // Hidden by its alpha and not by deactivation, so the label's parts stay active and can be
    // faded in.
    mng->m_HPAlp->SetAlpha(0.0f);
    mng->m_NameText = UIBuilder::AddText(*label, "Name", {0.0f, 20.0f, 600.0f, 40.0f}, "", 30);
    mng->m_ZokuseiImg = UIBuilder::AddImage(*label, "Zokusei", {-340.0f, 20.0f, 40.0f, 40.0f});
    mng->m_HPBar = UIBuilder::AddGauge(*label, "HPBar", {0.0f, -20.0f, 700.0f, 20.0f}, 1.0f);
    // The loading cover and its character, over everything while the scene starts.
    GameObject* cover = UIBuilder::Panel(*canvas, "LoadCover", {0.0f, 0.0f, 1080.0f, 1920.0f});
    cover->AddComponent<Image>()->SetColor(Color::Black());
    mng->m_LoadImage = cover->AddComponent<CanvasGroup>();
    // A child of the cover, so it is placed relative to it and lies on top of the black image.
    mng->m_LoadChar = UIBuilder::Panel(*cover, "LoadChar", {0.0f, 0.0f, 200.0f, 200.0f});
    mng->m_PoseWind = UIBuilder::AddWindow(*canvas, "PoseWind", {0.0f, 0.0f, 800.0f, 600.0f});
    // The end screens follow the cover on the canvas and so lie over it. The button they return is
    // passed on to the add-ons.
    Button* adsButton = BattleEndScreens::Build(engine, *canvas, *mng);
    // The toast line, last so that it shows over every window.
    mng->m_ShortMes = SceneParts::BuildToast(*canvas, mng->m_AudioMng.Get());
    // The tap effects show over every window.
    mng->m_SafeTra->SetSiblingIndex(engine.RootCount() - 1);
    return {&engine, canvas, mng, adsButton};
}

// Moves the add-ons into the callback, so they live as long as the registration and run again on
// each load of the scene. Nothing is built until the scene is loaded.
void GameSceneBuilder::Register(Engine& engine, AddOns addOns) {
    engine.Scenes().Register(SCENE_NAME, [addOns = std::move(addOns)](Engine& e) {
        const GameSceneParts parts = Build(e);
        // Add-ons are optional, and they run last so that they find every part in place.
        if (addOns) {
            addOns(parts);
        }
    });
}

}  // namespace dg
