#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/controller/BattleRules.h"
#include "battle/controller/BattleTrace.h"
#include "battle/ending/ChestLoot.h"
#include "battle/ending/DropRoll.h"
#include "battle/enemies/EnemyDamage.h"
#include "battle/party/ST_GAME_PARTY_UI.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "battle/stage/ST_STAGES.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace dg {

class AudioManager;
struct BackendError;
class BossMonsterAI;
struct BuffChange;
class CanvasGroup;
class GameObject;
class GameTutorial;
class Image;
class MidleBossMonsterAI;
class MonsterAI;
class ParameterManager;
class SaveFile;
class SceneLoadOperation;
class ShortMessage;
class StageManager;
class Text;
class UIWindow;

// The controller of the battle scene "Game". It holds every state field the battle reads or writes,
// grouped by what uses them; the behaviour lives in one file per concern:
//   MainGameManager.cpp            scene start, LoadMap, Rady, ALL_Walk, toasts, sounds, the trace
//   MainGameManagerParty.cpp       the member build (CharSetUp)
//   MainGameManagerAttacks.cpp     engagement, stances, member hits and magic, the battle sensors' calls
//   MainGameManagerLoop.cpp        the fixed step: formation and the party's march
//   MainGameManagerSkillSetup.cpp  weapon skills, the party's passives and the rule's start debuffs
//   MainGameManagerDamage.cpp      damage to the party, revivals, deaths, the wipe and the pickers
//   MainGameManagerBuffs.cpp       buffs, their timers, heals, the heat and poison fields, kill heals
//   MainGameManagerFixedStep.cpp   the fixed step's clocks, heals and fields; the tap effect
//   MainGameManagerSkills.cpp      the two active skills, their strikes, hits and cooldowns
//   MainGameManagerDrops.cpp       the loot roll of every kill
//   MainGameManagerPause.cpp       pause and resume, the game speed, the retire button
//   MainGameManagerClear.cpp       the drop counter, the stage clear, the result screen and the chests
//   MainGameManagerGameOver.cpp    the game over, the endless post, the end button and the way home
class MainGameManager : public Component {
public:
    MainGameManager();
    ~MainGameManager() override;

    // ---- life
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // ---- set-up and flow
    void LoadMap();
    void Rady();
    void ALL_Walk();
    void CharSetUp();

    // ---- party attacks, stances and battle sensors
    void PUB_Attack(int id, GameObject* mTra, MonsterAI* ma, BossMonsterAI* ba, MidleBossMonsterAI* mba);
    void PUB_BattleEnd(int id, GameObject* tra, MonsterAI* ma, BossMonsterAI* ba, MidleBossMonsterAI* mba);
    void PUB_Walk(int id);
    void PUB_Idle(int id);
    void BTN_ATK(int id);
    void BTN_VIT(int id);
    void PUB_AtkOn(int id);
    void PUB_MagicAtkOn(int id);
    void PUB_MagicImp(int id);
    float PUB_WpnZokuseiCheck(int skill, int you) const;
    float PUB_GetNearX() const;
    void PUB_SetBossLabel(Text*& nT, Image*& zI, Image*& iF, CanvasGroup*& cG);
    void PUB_PlayGSE(int gse);
    void PUB_Mes(std::string_view mes);
    int PUB_GetameSpeed() const { return m_GameSpeed; }

    // ---- services of the combat rules used by the monsters (element relation, target choice)
    float PUB_ZokuseiChack(int me, int you) const;
    int PUB_GetDamegeID();

    // ---- operations of the combat rules, bosses and run end
    void PUB_Damege(int dmg, int zokusei, int tgt_id, int buff);
    void PUB_AbsDamege(int abs_dmg, int id);
    void PUB_Buff(int id, int buff, bool end);
    void PUB_HeatGimic(bool mode);
    void PUB_PoisonGimic(bool mode);
    void SetWeponSkill(int id);
    void SetPusibSkill();
    void StageGimic();
    void SkillReset(int id, int type);
    void BTN_SKIL1(int id);
    void BTN_SKIL2(int id);
    void PUB_UpdateDropUI(int monsterId);
    void PUB_KillSkill();
    void PUB_StageClear();
    void GameOver(bool retia, bool mugen);

    // ---- what the ordinary monsters' death paths report (drop roll and kill bookkeeping); the answer
    // is the marker the monster shows for what dropped
    DropRoll::Marker PUB_MonsterKilled(int monsterId, float dropBias, const GameObject* anchor = nullptr);

    // ---- the party hit's inputs, as the damage formula reads them
    [[nodiscard]] PartyPowers Powers() const;

    // ---- damage numbers: `kind` is the popup ("damage", "crit", "skill", "skill-crit", "death",
    // "heal", "miss", "gold"), `id` the member it rises from, or -1 for the enemy that was hit, whose
    // damage anchor `anchor` is. An instant death shows no number.
    void Popup(const std::string& kind, int id, std::optional<int> number,
               const GameObject* anchor = nullptr);

    // ---- trace
    void Trace(std::string line);
    [[nodiscard]] const BattleTrace& GetTrace() const { return m_trace; }
    [[nodiscard]] RunInputs Run() const { return m_run; }
    // The stage did not load: back home with a toast rather than a scene left under its cover.
    void StageLoadFailed(const std::string& key);
    // The run cannot be played (`why` goes to the trace): home with the same toast.
    void LeaveUnplayed(const std::string& why);

    // =========================== state fields (defaults at construction) ===========================
    std::array<ST_PARTY_PRM, 4> m_PP{};
    std::array<ST_CHAR_DETAIL, 4> m_CD{};
    std::array<Prefab, 4> m_Magic{};
    std::shared_ptr<ParameterManager> m_PrmMng;
    Ref<StageManager> m_StgMng;
    float m_MoveSpeed = 4.0f;
    float m_Time = 300.0f;
    bool m_TimeWaite = false;
    float m_BossPos = 0.0f;
    int m_StartPosX = 0;
    bool m_Exec = false;
    Color ON_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    Color OFF_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
    std::array<Vec3, 4> NEAR_SENSER_POS{
        {{0.15f, 0.3f, 0.0f}, {0.3f, 0.3f, 0.0f}, {0.45f, 0.3f, 0.0f}, {0.6f, 0.3f, 0.0f}}};
    std::array<Vec3, 4> FAR_SENSER_POS{
        {{1.65f, 0.3f, 0.0f}, {1.8f, 0.3f, 0.0f}, {1.95f, 0.3f, 0.0f}, {2.1f, 0.3f, 0.0f}}};
    Color LVIT_COLOR{0.0f, 0.8f, 1.0f, 1.0f};
    Color MVIT_COLOR{1.0f, 0.8f, 0.0f, 1.0f};
    Color SVIT_COLOR{0.8f, 0.0f, 0.0f, 1.0f};
    int m_NearCnt = 0;
    int m_FarCnt = 0;
    bool m_tap = false;
    bool m_ChestCheck = false;
    int m_MonsterKillCnt = 0;
    float m_HeatTime = 0.0f;
    bool m_HeatDamege = false;
    float m_PoisonTime = 1.0f;
    bool m_PoisonDamege = false;
    int m_GameSpeed = 1;
    float m_SkillDeathPer = 0.0f;
    float m_DeathPer = 0.0f;
    float m_DarkPower = 0.0f;
    float m_LightPower = 0.0f;
    float m_FirePower = 0.0f;
    float m_LeafPower = 0.0f;
    float m_WaterPower = 0.0f;
    float m_RareDropUp = 0.0f;
    bool m_FullSloto = false;
    bool m_Reborn20 = false;
    bool m_Exp2x = false;
    bool m_FireSkill2x = false;
    bool m_LeafSkill2x = false;
    bool m_WaterSkill2x = false;
    std::array<bool, 4> m_AutoHeal{};
    std::array<bool, 4> m_RdmAutoHeal{};
    std::array<bool, 4> m_RdmAutoHeal2{};
    bool m_AutoHealExec = false;
    float m_RdmAutoHealSec = 0.0f;
    float m_RdmAutoHealSec2 = 0.0f;
    int m_BuffTime = 0;
    int m_ZokuseiBias = 1;
    bool m_HPNoneActive = false;
    bool m_HPTotal = false;
    int m_TotalHP = 0;
    int m_TotalMAXHP = 0;
    int m_Tmprank = 1;
    int m_Tmpexp = 0;
    int m_Tmpnow_exp = 0;
    int m_Tmpnext_exp = 0;
    std::vector<int> m_MonsterKill;
    std::array<int, 80> m_PushibSkillCnt{};
    std::array<int, 4> m_PushibDeg{1, 2, 4, 8};
    std::array<std::string, 6> m_StageAddres = BattleRules::StageAddres();
    std::string m_SkyAddres = BattleRules::SkyAddres();

    // =========================== scene data ===========================
    std::array<ST_STAGES, 6> m_StageMngers{};
    std::array<ST_GAME_PARTY_UI, 4> m_PartyUI{};
    std::array<Prefab, 6> m_MagicEFs{};  // one magic projectile per element
    Ref<GameObject> m_MapParent, m_SkyParent;
    Ref<GameObject> m_MyPos;  // the party's reference point: its x is the distance walked
    Ref<Text> m_TitleText, m_StageNameText;
    Ref<CanvasGroup> m_Title;      // stage title group
    Ref<GameObject> m_LoadChar;    // loading character
    Ref<CanvasGroup> m_LoadImage;  // loading cover
    Ref<GameObject> m_GoalLabel, m_MugenLabel, m_TimerObj;
    Ref<Text> m_TimerText, m_GoalKmText, m_MugenKmText, m_GameSpeedText;
    Ref<Text> m_DropItemText, m_DropWeponText, m_DropGoldText;  // the drop counters
    Ref<GameObject> m_TotalHPObj;
    Ref<Text> m_TotalHPText, m_TotalMAXHPText;
    Ref<Image> m_TotalHPGage;
    // The boss label shared by every middle boss and the boss.
    Ref<Text> m_NameText;
    Ref<Image> m_ZokuseiImg;
    Ref<Image> m_HPBar;
    Ref<CanvasGroup> m_HPAlp;
    Ref<GameObject> m_SafeTra;  // parent of the tap effects
    Ref<UIWindow> m_PoseWind;
    Ref<GameObject> m_GameOverWind, m_ClearWind;
    SaveFile* m_Save = nullptr;  // the process's save file, handed over by the scene builder
    // The scene's music and sounds (none when the scene runs without the platform's audio device) and
    // its toast line. Every request also goes to the trace.
    Ref<AudioManager> m_AudioMng;
    Ref<ShortMessage> m_ShortMes;

    // =========================== the end of a run ====================
    // Pause, game speed and retire (MainGameManagerPause.cpp).
    void BTN_Pose();
    void BTN_Play();
    void BTN_GameEnd();
    void BTN_GameSpeed();
    void OnApplicationPause(bool paused) override;
    // Stage clear, result screen and chests (MainGameManagerClear.cpp).
    void SaveExp();
    void ClearView();
    void GetExpLoop();
    void BTN_Chest();
    void PUB_Double();
    void BTN_ChestOpen();
    // Game over, ranking post and return (MainGameManagerGameOver.cpp).
    void GetExpLoopGameOver();
    void UpdatePlayerStatistics();
    void OnUpdatePlayerStatisticsSuccess();
    void OnUpdatePlayerStatisticsFailure(const BackendError& error);
    void RegistPartyData();
    void RegistRank(int rank);
    void BTN_End();
    void EndToLoad();
    void WaiteLoad();
    // Whichever of the stage clear and the game over came first ended the run; the other does nothing.
    [[nodiscard]] bool RunEnded() const { return m_runEnded; }
    // Menu sounds of the battle (EN_SE: 0 click, 1 close), beside the battle sounds of PUB_PlayGSE.
    void PlaySE(int se);
    // The battle start's reset of the result and game-over screens, and the end handlers' names.
    void ResetEndScreens();
    void RegisterEndHandlers();

    // Result screen (scene data).
    std::array<Ref<GameObject>, 4> m_Bonus{};
    std::array<Ref<Image>, 4> m_BonusCharImgs{}, m_BonusChestImgs{};
    std::array<Ref<Text>, 4> m_BonusLucs{};
    Prefab m_DropResult;  // one result slot: a root image with one child image
    Ref<GameObject> m_DropResultTra;
    std::vector<Ref<GameObject>> m_DropResultList;  // the chest slots, item chests first
    std::vector<Ref<Image>> m_DropResultImgList;
    std::string m_LoChestSpr, m_HiChestSpr;  // closed item chest, closed weapon chest
    Ref<Image> m_GameClearWind;
    Ref<Image> m_ClearUpLabel, m_ClearDownLabel;
    Ref<GameObject> m_ClearUpLabelRecTra, m_ClearDownLabelRecTra;
    Ref<Text> m_ClearLabelText;
    Ref<Text> m_ResultRankPointText, m_ResultGoldText, m_ResultRankText;
    Ref<CanvasGroup> m_ResultRankPointAlp, m_ResultGoldAlp, m_ResultRankGageCan;
    Ref<Image> m_ResultRankGage;
    Ref<GameObject> m_ResultPanel;
    Ref<GameObject> m_ResultBtn, m_ResultBtn2;
    Ref<Text> m_ResultBtnText;
    Ref<UIWindow> m_ResultDobleWind;
    // Game-over screen (scene data; m_GameOverWind above).
    std::vector<Ref<Text>> m_GameOverText;
    Ref<GameObject> m_BackBtn;
    Ref<CanvasGroup> m_GameOverGoldAlp, m_GameOverRankPointAlp, m_GameOverRankGageCan, m_GameOverGoalAlp;
    Ref<Text> m_GameOverGoldText, m_GameOverRankPointText, m_GameOverRankText, m_GameOverGoalText;
    Ref<Image> m_GameOverRankGage;
    Ref<UIWindow> m_LoadLoopWind, m_MugenErrorWind;
    Ref<UIWindow> m_RetiaWind;
    Ref<GameTutorial> m_tutorial;

    // =========================== combat rules ===========================
    // Damage to the party (MainGameManagerDamage.cpp)
    float PUB_WpnVitZokuseiCheck(int skill, int you) const;
    int PUB_GetRndmID();
    int PUB_GetRndmDeathID(int no_tgt_id);
    int PUB_GetPoisonID();
    // Buffs, heals and fields (MainGameManagerBuffs.cpp)
    void PUB_BuffCheck();
    void PUB_Heal(int id, int max_heal, int min_heal, bool Range);
    // Active skills (MainGameManagerSkills.cpp): the hit of a strike effect on the member's first
    // engaged enemy.
    void PUB_SkillDamege(int id, float skillPer, int zok, int skill);
    // Drop rolls (MainGameManagerDrops.cpp): the loot roll of one kill, gold and experience, the drop
    // counter and the on-kill heals. The boss adds its bonus per member. Answers which marker the enemy
    // shows (none for a character or nothing).
    // `anchor`: where the gold popup rises (the enemy's damage anchor).
    DropRoll::Marker PUB_GetDrop(int monsterId, float dropBias, EnemyKind kind,
                                 const GameObject* anchor = nullptr);
    // The tap effect (MainGameManagerFixedStep.cpp).
    void Update() override;

    // Scene data of the combat rules (CombatContent fills it).
    std::array<Ref<GameObject>, 4> m_CamTarget{};  // the camera group: each member's body while it stands
    Prefab m_TapEF;
    std::array<Prefab, 12> m_SkillEffects{};     // melee strike per element, then ranged strike per element
    std::array<std::string, 6> m_SkillUIMats{};  // banner material per element
    std::array<std::string, 3> m_VajuraIcon{};   // form pictures: fire, dark, light
    std::array<std::string, 3> m_VajuraZokuseiIcon{};
    std::array<std::string, 3> m_VajuraAnim{};        // form animator controllers
    std::string m_NormalMat, m_PoisonMat, m_HeatMat;  // member sprite materials

private:
    void ReadRun();
    void BuildKeys();
    void OnStageLoaded(GameObject* instance, AssetHandle handle);
    void OnSkyLoaded(GameObject* instance);
    void CoverFaded();
    void SetST(int id, int st);
    void MarchFormation();

    // ---- combat rules' own steps
    bool DeathHandling(int id, bool fixedDamage);  // true when the member lives on
    void Revive(int id, int hp, bool full);
    void Perish(int id);
    void WipePool(int id);
    void ShowHP(int id);
    void HitFlash(int id);
    void AfterHitChecks(int id, bool living);
    void ShowBuff(int id, const BuffChange& change);
    void FixedStepClock();
    void FixedStepRules();
    bool FireSkill(int id, int slot);
    void SkillSlot(int id, int slot);
    void RetryAutoSkill(int id, int slot);
    void StrikeEffect(int id, int slot, int type, int zok, float power);
    void GiveBuff(int id, int buff);
    void ReviveBySkill(int id, int slot);
    void FormChange(int id, int slot);
    void SkillBanner(int id, int slot);
    std::array<std::array<bool, 2>, 4> m_autoRetry{};  // an auto skill's retry is pending

    RunInputs m_run;
    AssetHandle m_stageHandle;
    std::string m_stageKey, m_skyKey;
    BattleTrace m_trace;
    bool m_runEnded = false;

    // The end of a run (MainGameManagerClear.cpp, MainGameManagerGameOver.cpp).
    void ScheduleReal(double seconds, std::function<void()> fn);
    void CreateChestSlots();
    void OpenChestSlots(const std::vector<ChestLoot::Chest>& chests);
    [[nodiscard]] int EndlessDistance() const;
    ChestLoot m_chests;
    bool m_ended = false;  // the end button ran: the way home is under way
    std::shared_ptr<SceneLoadOperation> m_load;
};

}  // namespace dg
