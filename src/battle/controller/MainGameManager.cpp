/*
 * Brings a battle from scene start to the moment the party walks. Start checks the run's inputs,
 * clears what an earlier run left behind, builds the party and begins loading. From there each
 * step starts the next through a callback or timer: OnStageLoaded, OnSkyLoaded, Rady, CoverFaded
 * and ALL_Walk, which sets m_Exec. The steps share m_run, the two asset keys and m_StgMng, so
 * their order matters. Refused inputs or a stage that does not load end in LeaveUnplayed instead.
 */
#include "battle/controller/MainGameManager.h"

#include <algorithm>

#include "battle/controller/GameTutorial.h"
#include "battle/controller/WidgetCalls.h"
#include "battle/party/EN_P_STATE.h"
#include "battle/stage/StageManager.h"
#include "core/BonusDropData.h"
#include "core/Common.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "core/audio/AudioManager.h"
#include "core/enums/EN_DUNGEON_MODE.h"
#include "core/enums/EN_DUNGEON_RULE.h"
#include "core/ui/ShortMessage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using WidgetCalls::Fill;
using WidgetCalls::SetText;
using WidgetCalls::Show;

using CommonLib::Common;

// Shown when a stage cannot be built; the run goes back to the home scene.
constexpr std::string_view MES_STAGE_LOAD_FAILED = "ステージを読み込めませんでした";

// The lambdas use the group pointer without a check, so callers test it for null first. The tween
// is returned so that a caller can chain a delay or a completion step, as Rady does for the cover.
Tween FadeGroup(Engine& engine, CanvasGroup* group, float to, double seconds, Clock clock) {
    return engine.Tweens().To<float>(
        group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to, seconds,
        clock);
}

}  // namespace

MainGameManager::MainGameManager() = default;
MainGameManager::~MainGameManager() = default;

void MainGameManager::Awake() {
    RegisterHandler("BTN_ATK", &MainGameManager::BTN_ATK);
    RegisterHandler("BTN_VIT", &MainGameManager::BTN_VIT);
    RegisterHandler("BTN_SKIL1", &MainGameManager::BTN_SKIL1);
    RegisterHandler("BTN_SKIL2", &MainGameManager::BTN_SKIL2);
    RegisterEndHandlers();
}

// Lines are stamped with scaled time, so those written while the time scale is 0 carry the same
// time.
void MainGameManager::Trace(std::string line) {
    m_trace.Record(GetEngine().GetTime().ScaledTime(), std::move(line));
}

// Copies the static dungeon selection into m_run once, so the later loading steps all work from
// the same values even if the statics change meanwhile.
void MainGameManager::ReadRun() {
    m_run.m_Dungeon = DungeonData::m_Dungeon;
    m_run.m_StageIdx = DungeonData::m_StageIdx;
    m_run.m_BigStageIdx = DungeonData::m_BigStageIdx;
    m_run.m_BigMonsterIdx = DungeonData::m_BigMonsterIdx;
    m_run.m_World = DungeonData::m_World;
    m_run.m_Rule = DungeonData::m_Rule;
}

void MainGameManager::Start() {
    ReadRun();
    // Inputs no dungeon table hands over (a damaged save or run file) refuse the run before anything
    // is counted, built or saved.
    if (const std::string bad = BattleRules::OutOfRange(m_run); !bad.empty()) {
        LeaveUnplayed("run-refused " + bad);
        return;
    }
    const int mode = m_run.m_Dungeon;
    const int stage = m_run.m_StageIdx;

    // 1. Title and stage name; the cover is up while the scene starts.
    if (stage >= 0 && stage < Common::STAGE_ROWS && mode >= 0 && mode < Common::STAGE_COLUMNS) {
        // Both indices are checked above because they address a fixed table; outside it the two
        // texts keep what they had.
        const std::string name(
            Common::STR_STAGE_NAME[static_cast<std::size_t>(stage)][static_cast<std::size_t>(mode)]);
        SetText(m_TitleText, name);
        SetText(m_StageNameText, name);
    }
    // The title starts transparent so that Rady can fade it in.
    if (CanvasGroup* title = m_Title.Get()) {
        title->SetAlpha(0.0f);
    }
    Show(m_LoadChar, true);
    if (CanvasGroup* cover = m_LoadImage.Get()) {
        cover->GetGameObject().SetActive(true);
        cover->SetAlpha(1.0f);
    }

    // 2. The music only loads here; it starts in Rady.
    const int musicEntry = BattleRules::MusicEntry(m_run);
    // Entry 0 is the fallback when the mode has no stage table or the entry lies past the end of
    // its list. The range checks come before the indexing for that reason.
    int bgm = 0;
    if (mode >= 0 && mode < 6 && musicEntry >= 0 &&
        musicEntry < static_cast<int>(m_StageMngers[static_cast<std::size_t>(mode)].mng.size())) {
        bgm = m_StageMngers[static_cast<std::size_t>(mode)].mng[static_cast<std::size_t>(musicEntry)].bgm;
    }
    Trace("bgm-set " + std::to_string(bgm));
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_SetBGM(bgm);
    }

    // 3, 4. Tap effect switch and the daily quest counters.
    if (m_Save != nullptr) {
        m_tap = m_Save->GetBool(Common::KEY_TAP, true);
        if (mode == static_cast<int>(EN_DUNGEON_MODE::EN01_MAIN) ||
            mode == static_cast<int>(EN_DUNGEON_MODE::EN02_EVENT)) {
            // The mode number is part of the key, so the two modes count separately. The count
            // rises at the start of the run, so a run whose stage then fails to load has been
            // counted too.
            const std::string key = std::string(Common::KEY_DAYLI_QUEST) + std::to_string(mode);
            m_Save->SetInt(key, m_Save->GetInt(key, 0) + 1);
        }
    } else {
        m_tap = true;
    }

    // 5. Weapon instant death.
    m_DeathPer = BattleRules::DeathPer(mode);

    // 6, 8. The result and game-over screens.
    ResetEndScreens();

    // 7. The run's loot holders; the resolved lists wait for the home scene to take them in.
    DropData::m_DropItemID.clear();
    // These holders are static and outlive the scene, so anything an earlier run left in them
    // would still be there when this one starts.
    DropData::m_DropItemIDX.clear();
    DropData::m_DropWeponID.clear();
    DropData::m_DropWeponIDX.clear();
    DropData::m_DropCharID.clear();
    DropData::m_DropGold = 0;
    DropData::m_DropExp = 0;
    SetText(m_DropItemText, "0");
    SetText(m_DropWeponText, "0");
    SetText(m_DropGoldText, "0");
    BonusDropData::m_PTID.clear();
    BonusDropData::m_DropItemPTID.clear();
    BonusDropData::m_DropItemID.clear();
    BonusDropData::m_DropItemIDX.clear();
    BonusDropData::m_DropWeponPTID.clear();
    BonusDropData::m_DropWeponID.clear();
    BonusDropData::m_DropWeponIDX.clear();
    BonusDropData::m_DropCharPTID.clear();
    BonusDropData::m_DropCharID.clear();
    BonusDropData::m_Char.clear();
    BonusDropData::m_Item.clear();
    BonusDropData::m_Wepon.clear();

    // 9, 10. Master data, and the kill list padded to the monster table (a longer list stays whole).
    if (!m_PrmMng) {
        // A manager assigned beforehand is kept. The stage later receives this same shared object
        // through PUB_Init.
        m_PrmMng = std::make_shared<ParameterManager>();
    }
    m_MonsterKill = m_Save != nullptr ? m_Save->GetIntList(Common::KEY_KILL_MONSTER) : std::vector<int>{};
    // With 3 saved counts and 5 monsters, two zeros are appended, so every index of the monster
    // table is valid in the kill list.
    if (m_MonsterKill.size() < m_PrmMng->m_MonsterInfo.size()) {
        m_MonsterKill.resize(m_PrmMng->m_MonsterInfo.size(), 0);
    }
    // A saved count below zero came from a damaged save; it only ever counts up from here.
    for (int& n : m_MonsterKill) {
        n = std::max(n, 0);
    }

    // 11 to 13.
    CharSetUp();
    // Only starts the load; the rest of the set-up runs from its callbacks. The party is built
    // first because OnSkyLoaded hands the stage a pointer to m_PP.
    LoadMap();
    m_ZokuseiBias = m_run.m_Rule == static_cast<int>(EN_DUNGEON_RULE::EN02_ZOKUSEI_2X) ? 10 : 1;
    Trace("scene-start mode " + std::to_string(mode) + " stage " + std::to_string(stage) + " rule " +
          std::to_string(m_run.m_Rule));
}

// Both keys are built before the first load, since OnStageLoaded needs the sky key as soon as the
// stage stands.
void MainGameManager::BuildKeys() {
    m_stageKey = BattleRules::StageKey(m_run, m_StageAddres);
    const int mode = m_run.m_Dungeon;
    const int skyEntry = BattleRules::SkyEntry(m_run);
    int sky = 0;
    if (mode >= 0 && mode < 6 && skyEntry >= 0 &&
        skyEntry < static_cast<int>(m_StageMngers[static_cast<std::size_t>(mode)].mng.size())) {
        sky = m_StageMngers[static_cast<std::size_t>(mode)].mng[static_cast<std::size_t>(skyEntry)].sky;
    }
    // A sky number of 3 gives the address prefix followed by "3.prefab"; 0 is used when the table
    // has no matching entry.
    m_skyKey = m_SkyAddres + std::to_string(sky) + ".prefab";
}

void MainGameManager::LoadMap() {
    BuildKeys();
    Trace("load-stage " + m_stageKey);
    m_stageHandle = GetEngine().Assets().InstantiateAsync(
        this, m_stageKey, m_MapParent.Get(), Vec3{},
        [this](GameObject* instance, AssetHandle handle) { OnStageLoaded(instance, handle); });
}

void MainGameManager::OnStageLoaded(GameObject* instance, AssetHandle handle) {
    // A failed load and a prefab without a StageManager both give null here and take the same way
    // out.
    StageManager* stage =
        instance != nullptr ? instance->GetComponentInChildren<StageManager>(true) : nullptr;
    if (stage == nullptr) {
        // On this path the handle never reaches a stage through PUB_Init, so it is released here.
        GetEngine().Assets().Release(handle);
        StageLoadFailed(m_stageKey);
        return;
    }
    m_StgMng = stage;
    m_stageHandle = handle;
    Trace("load-sky " + m_skyKey);
    GetEngine().Assets().InstantiateAsync(this, m_skyKey, m_SkyParent.Get(), Vec3{},
                                          [this](GameObject* sky, AssetHandle) { OnSkyLoaded(sky); });
}

void MainGameManager::OnSkyLoaded(GameObject* sky) {
    // A sky is a backdrop only: a missing one leaves the stage without it and the run goes on.
    if (sky == nullptr) {
        Trace("sky-missing " + m_skyKey);
    }
    // The stage is read from its Ref again, because it may have gone while the sky was loading.
    StageManager* stage = m_StgMng.Get();
    if (stage == nullptr) {
        StageLoadFailed(m_stageKey);
        return;
    }
    if (BattleRules::IsEndless(m_run)) {
        Show(m_GoalLabel, false);
        Show(m_MugenLabel, true);
        Show(m_TimerObj, true);
        // PUB_Init comes before SetActive in both branches, so the stage has its master data,
        // party and controller by the time its object is switched on. An endless run passes -1 in
        // place of a boss set.
        stage->PUB_Init(m_PrmMng, &m_PP, this, false, m_stageHandle, -1);
        stage->GetGameObject().SetActive(true);
        SetText(m_TimerText, "05:00");
        // Five minutes, 5 x 60 = 300 seconds, matching the text above.
        m_Time = 300.0f;
    } else {
        Show(m_GoalLabel, true);
        Show(m_MugenLabel, false);
        const TimeLimit limit = BattleRules::TimeLimitFor(m_run);
        Show(m_TimerObj, limit.timed);
        // An untimed run hides the timer and leaves m_Time as it was.
        if (limit.timed) {
            SetText(m_TimerText, std::string(limit.text));
            m_Time = limit.seconds;
        }
        const int id = BattleRules::BossSetId(m_run);
        stage->PUB_Init(m_PrmMng, &m_PP, this, true, m_stageHandle, id);
        stage->GetGameObject().SetActive(true);
        // Set only for runs with a goal; an endless run keeps the value m_BossPos already had.
        m_BossPos = stage->PUB_GetPos();
    }
    Trace("stage-ready boss-pos " + std::to_string(static_cast<int>(m_BossPos)));
    GetEngine().GetScheduler().Schedule(this, 1.0, Clock::Real, [this] { Rady(); });
}

void MainGameManager::Rady() {
    Engine& engine = GetEngine();
    Show(m_LoadChar, false);
    if (CanvasGroup* title = m_Title.Get()) {
        FadeGroup(engine, title, 1.0f, 0.5, Clock::Scaled);
    }
    Trace("bgm-fade-play");
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_FadePlayBGM();
    }
    // A saved speed outside 1 to 4 would freeze the battle or never cycle back.
    m_GameSpeed = m_Save != nullptr ? m_Save->GetInt(Common::KEY_GAME_SPEED, 1) : 1;
    // A saved 0 becomes 1 and a saved 9 becomes 4. ALL_Walk later uses the value directly as the
    // engine's time scale.
    m_GameSpeed = std::clamp(m_GameSpeed, 1, 4);
    SetText(m_GameSpeedText, "x " + std::to_string(m_GameSpeed));
    if (CanvasGroup* cover = m_LoadImage.Get()) {
        // The fade waits 1.0 s and lasts 0.5 s, so CoverFaded comes after 1.5 s. The branch
        // without a cover waits the same 1.5 s, which keeps the start timing equal.
        FadeGroup(engine, cover, 0.0f, 0.5, Clock::Real).SetDelay(1.0).OnComplete([this] { CoverFaded(); });
    } else {
        engine.GetScheduler().Schedule(this, 1.5, Clock::Real, [this] { CoverFaded(); });
    }
    Trace("rady speed " + std::to_string(m_GameSpeed));
}

void MainGameManager::CoverFaded() {
    if (CanvasGroup* cover = m_LoadImage.Get()) {
        cover->GetGameObject().SetActive(false);
    }
    // The party walks half a scaled second after the cover is gone, while the stage is told to
    // start right away.
    GetEngine().GetScheduler().Invoke(this, "ALL_Walk", 0.5, Clock::Scaled, [this] { ALL_Walk(); });
    if (StageManager* stage = m_StgMng.Get()) {
        stage->PUB_MakeStart();
    }
    for (int i = 0; i < 4; ++i) {
        const ST_GAME_PARTY_UI& ui = m_PartyUI[static_cast<std::size_t>(i)];
        // The second slot counts as open when it has no lock object or when that object is
        // inactive.
        const bool slot2Open = !(ui.Skill2BtnLock && ui.Skill2BtnLock->ActiveSelf());
        if (m_FullSloto) {
            // Both skills ready at once: no countdown and an empty cover.
            for (const Ref<Text>* t : {&ui.Waza1SecText, &ui.Waza2SecText}) {
                SetText(*t, "");
            }
            for (const Ref<Image>* g : {&ui.Skill1Gage, &ui.Skill2Gage}) {
                Fill(*g, 0.0f);
            }
            // Only members with weapon skill 209 fire by themselves here, and a slot of type 0 is
            // passed over. The index is captured by value, so each delayed call keeps its own
            // member after the loop has moved on.
            if (m_PP[static_cast<std::size_t>(i)].WpnSkill == 209) {
                if (m_CD[static_cast<std::size_t>(i)].Skill1Type != 0) {
                    GetEngine().GetScheduler().Schedule(this, 0.5, Clock::Scaled,
                                                        [this, i] { BTN_SKIL1(i); });
                }
                if (slot2Open && m_CD[static_cast<std::size_t>(i)].Skill2Type != 0) {
                    GetEngine().GetScheduler().Schedule(this, 0.5, Clock::Scaled,
                                                        [this, i] { BTN_SKIL2(i); });
                }
            }
        } else {
            // A slot with a cooldown of 0 seconds is not started, so SkillReset only sees positive
            // times.
            if (m_PP[static_cast<std::size_t>(i)].Skill1Sec > 0) {
                SkillReset(i, 1);
            }
            if (slot2Open && m_PP[static_cast<std::size_t>(i)].Skill2Sec > 0) {
                SkillReset(i, 2);
            }
        }
    }
    Trace("cover-faded");
}

void MainGameManager::ALL_Walk() {
    m_Exec = true;
    GetEngine().SetTimeScale(static_cast<float>(m_GameSpeed));
    for (int i = 0; i < 4; ++i) {
        SetST(i, static_cast<int>(EN_P_STATE::WALK));
    }
    // Without a save file every battle counts as the first. With one, the flag stays true until
    // GameTutorial::PUB_Close clears it, so a tutorial that was never closed is shown again.
    const bool first = m_Save != nullptr ? m_Save->GetBool(Common::KEY_FIRST_GM, true) : true;
    if (first) {
        // Real time keeps this wait at one second whatever the game speed. It also puts PUB_Open
        // after the time scale set above, so its stop is not overwritten.
        GetEngine().GetScheduler().Schedule(this, 1.0, Clock::Real, [this] {
            if (GameTutorial* tutorial = m_tutorial.Get()) {
                tutorial->PUB_Open();
            }
            Trace("tutorial-open");
        });
    }
    // An empty text means the run has no handicap to announce.
    const std::string_view toast = BattleRules::HandicapToast(m_run);
    if (!toast.empty()) {
        PUB_Mes(toast);
    }
    Trace("all-walk");
}

// The state is kept in m_PP for the rules and mirrored to the animator, so changing it here keeps
// both in step. The id must be 0 to 3, as it indexes both arrays directly.
void MainGameManager::SetST(int id, int st) {
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    p.ST = st;
    if (Animator* a = m_PartyUI[static_cast<std::size_t>(id)].anim.Get()) {
        a->SetInteger("ST", st);
    }
}

void MainGameManager::PUB_Mes(std::string_view mes) {
    // The toast service shows it with the game speed as its hold.
    Trace("toast " + std::string(mes) + " hold " + std::to_string(m_GameSpeed));
    if (ShortMessage* toast = m_ShortMes.Get()) {
        toast->PUB_Mes(std::string(mes), static_cast<float>(m_GameSpeed));
    }
}

void MainGameManager::PUB_PlayGSE(int gse) {
    Trace("se " + std::to_string(gse));
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_PlayGameSE(gse);
    }
}

// Gathers the fields into a copy, so a result already taken does not follow later changes to the
// powers; take a fresh one for each calculation.
PartyPowers MainGameManager::Powers() const {
    PartyPowers w;
    w.m_DarkPower = m_DarkPower;
    w.m_LightPower = m_LightPower;
    w.m_FirePower = m_FirePower;
    w.m_LeafPower = m_LeafPower;
    w.m_WaterPower = m_WaterPower;
    w.m_ZokuseiBias = m_ZokuseiBias;
    w.m_DeathPer = m_DeathPer;
    w.m_SkillDeathPer = m_SkillDeathPer;
    return w;
}

void MainGameManager::StageLoadFailed(const std::string& key) {
    LeaveUnplayed("stage-load-failed " + key);
}

void MainGameManager::LeaveUnplayed(const std::string& why) {
    // Only the first end of a run counts. The flag is the one RunEnded reports, so a run that has
    // already ended is not sent home a second time from here.
    if (m_runEnded) {
        return;
    }
    m_runEnded = true;
    m_Exec = false;
    Trace(why);
    // Start and the load callbacks get here before Rady has read the saved speed, so the toast's
    // hold is then the default 1.
    PUB_Mes(MES_STAGE_LOAD_FAILED);
    // The time scale is set on the engine rather than on this scene, so it goes back to 1 before
    // the next scene loads.
    GetEngine().SetTimeScale(1.0f);
    GetEngine().Scenes().LoadSceneAsync("Rady");
}

}  // namespace dg
