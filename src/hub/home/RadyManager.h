#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/EN_SE.h"
#include "core/records/CharcterData.h"
#include "core/records/ItemData.h"
#include "core/records/ST_GET_DATA.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"
#include "hub/home/ST_PARTY_UI.h"
#include "hub/ports/IAllCharListWindow.h"
#include "hub/ports/IAllMonsterListWindow.h"
#include "hub/ports/IAllWeponListWindow.h"
#include "hub/ports/ICharcterEpic.h"
#include "hub/ports/ICharcterListWindow.h"
#include "hub/ports/ICharcterMemberPick.h"
#include "hub/ports/IDungeonWindow.h"
#include "hub/ports/IFirstTutorialManager.h"
#include "hub/ports/IFriendWindow.h"
#include "hub/ports/IGatyaWindow.h"
#include "hub/ports/IGetItemWindow.h"
#include "hub/ports/IGuildUpdateWindow.h"
#include "hub/ports/IItemListWindow.h"
#include "hub/ports/IItemRenkinSelect.h"
#include "hub/ports/ILoginBounusWindow.h"
#include "hub/ports/INewYearBounusWindow.h"
#include "hub/ports/IPartyDetailWindow.h"
#include "hub/ports/IPrezentWindow.h"
#include "hub/ports/IQuestWindow.h"
#include "hub/ports/IRenkinWindow.h"
#include "hub/ports/IShopWindow.h"
#include "hub/ports/IWeponEpic.h"
#include "hub/ports/IWeponListWindow.h"
#include "hub/ports/IXmasCardWindow.h"
#include "hub/ports/Port.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/util/DateTime.h"

namespace dg {

class Animator;
class AudioManager;
class CanvasGroup;
class ConfigWindow;
class GameObject;
class Image;
class ImageFilled;
class ParameterManager;
class SceneChange;
class ShortMessage;
class SpriteRenderer;
class Text;
class UIWindow;

// The controller of the home scene "Rady". At scene start it covers the screen, loads the player's saved
// state, sets the hub windows up in a fixed order, loads and repairs the five parties, then runs the day
// check against the server's clock and a short chain of backend checks, and only at the end of that chain
// uncovers the hub. While the scene stays open it counts stamina back, and it is the one place every hub
// window goes through for the wallet, toasts, sounds and requests to another window.
//
// The windows of the collections, the dungeon selection and shops, and the account services are reached
// through ports; a port the scene has not wired reaches nothing.
class RadyManager : public Component {
public:
    static constexpr int PARTY_SLOTS = 5;
    static constexpr int PARTY_PLACES = 4;
    using PartyRecordGrid = std::array<std::array<CharcterDataPtr, PARTY_PLACES>, PARTY_SLOTS>;
    using PartyIdGrid = std::array<std::array<std::string, PARTY_PLACES>, PARTY_SLOTS>;

    // The starters of the first run: N characters of these master rows.
    static constexpr std::array<int, 3> STARTER_ROWS{4, 5, 6};
    // The stored name shown until the player names the guild.
    static constexpr const char* DEFAULT_NAME = "名無しのギルド";
    static constexpr int DEFAULT_JEM_COIN = 5;
    static constexpr int DEFAULT_GOLD = 100;
    static constexpr int DAILY_FREE_GATYA = 3;
    // Below this much free storage, in whole megabytes, the hub warns once per start-up.
    static constexpr std::int64_t STORAGE_WARNING_MB = 3072;
    static constexpr const char* RANKING_REWARD_STATISTIC = "MugenRanking10";

    RadyManager();
    ~RadyManager() override;

    void Awake() override;
    // The home start-up (InitData); the day check continues it when the server answers.
    void Start() override;
    // The per-frame work: the tap effect, then the stamina countdown.
    void Update() override;

    // --- start-up and saved state
    void InitData();
    void PUB_InfomationView();

    // --- day check, daily reset and backend checks
    void DayChack();
    void ResetDailyData(DateTime now);
    void GetPenaltyData();
    void GetMentenans();
    void PUB_RankingReward();
    void BTN_StorageNone();
    void BTN_RewardClose();
    void BTN_Mail();
    void BTN_Mail2();

    // --- stamina
    void StaminaCheck(DateTime now);
    [[nodiscard]] int PUB_GetStamina() const { return m_MAXStamina - m_AddStamina; }
    [[nodiscard]] int PUB_GetMaxStamina() const { return m_MAXStamina; }
    void PUB_StaminaEmpty();
    void BTN_StaminaJem();
    void StaminaFullMax();
    // The three grants of a rewarded advertisement; each first counts the daily advertisement quest.
    void PUB_StaminaMax();
    void PUB_FreeGatayStart();
    void PUB_RenkinBoost();

    // --- scene changes: the loading error and the day change lead back to the title
    void PUB_Title();

    // --- party grid: what the first run's placement and the member pick write
    void PUB_SetPartyIn(const CharcterDataPtr& data);
    void PUB_FirstSetParty(const CharcterDataPtr& data, int idx);

    // --- party slots on the home screen
    void BTN_LeftAndRight(bool Left);
    void BTN_PartyEdit(int idx);
    void BTN_Dungeon();
    void PUB_ChangePartyMember();
    void PUB_UpdatePartyInfo(const CharcterDataPtr& data);
    void GetParty();
    void PartyMapSet();
    // The fade over the figures while the slot changes, each way.
    static constexpr double PARTY_FADE_SECONDS = 0.3;

    // --- run start and drop intake
    void PUB_RadyPartyData(int use_st, bool no_wepon);
    void SaveDrop();
    void PUB_CheckDrop();

    // --- wallet, rank, messages and sound
    [[nodiscard]] int PUB_GetJemCoin() const { return m_JemCoin; }
    void PUB_UpdateJemCoin(int jem_coin);
    [[nodiscard]] int PUB_GetGold() const { return m_Gold; }
    void PUB_UpdateGold(int gold);
    [[nodiscard]] int PUB_GetRank() const { return m_Rank; }
    [[nodiscard]] int PUB_GetLoginCnt() const { return m_LoginCnt; }
    void PUB_ShowMes(const std::string& mes);
    void PUB_ShowGoodMes(const std::string& mes);
    void PUB_PlaySE(EN_SE se);
    void PUB_GetItem(const std::string& sp, const std::string& name);
    void PUB_UpdatePotion(int id, int num);
    void BTN_Discord();

    // --- forwarders between windows
    [[nodiscard]] int PUB_KillData(int id) const;
    void PUB_FirendAddQuest(int num);
    void PUB_FirendShareQuest();
    void PUB_Share();
    void PUB_WeponSet(const std::string& id);
    void PUB_SelectIDUnEpic(const std::string& id);
    std::string PUB_UnEpicAndEpic(const std::string& id);
    [[nodiscard]] bool PUB_CheckWepon(const std::string& id) const;
    void PUB_GetUseWeponChar(const std::string& id, int& cr, int& ci) const;
    void PUB_UpdateCharNumText();
    [[nodiscard]] bool PUB_CharBoxNumCheck() const;
    void PUB_AddChar(const std::vector<ST_GET_DATA>& ad_char);
    [[nodiscard]] WeponDataPtr PUB_GetWeponData(const std::string& id) const;
    [[nodiscard]] int PUB_GetWeponNum() const;
    void PUB_AddWepon(const std::vector<ST_GET_WPN_DATA>& get);
    void PUB_UnEpicWepon(const std::string& id);
    void PUB_OpenDetailWepon(const std::string& id);
    void PUB_UpdateWeponNumText();
    [[nodiscard]] int PUB_GetItemNum() const;
    void PUB_AddItem(const std::vector<int>& get);
    void PUB_UpdateItemNumText();
    void PUB_SelectRenkinItem(const ItemDataPtr& data, int id, int RenkinKamaId);
    void PUB_GetRenkinItem(int id, int SelectId, bool AllSelecMode);
    ItemDataPtr PUB_GetRenkinRecipItem(int id, int SelectId, int item);
    void PUB_RenkinStart(const std::vector<std::string>& item_id);
    void PUB_RenkinResult(const std::vector<ST_GET_WPN_DATA>& get);
    void PUB_RenkinEnd(int SelectId);
    void PUB_FirstTutorialHide();
    void PUB_NextEvent();

    // ---- Scene references (set by the scene; only m_PrmMng is assigned by code)
    Ref<CanvasGroup> m_LoadImage;
    Prefab m_TapEF;
    Ref<GameObject> m_SafeTra;
    Ref<Text> m_PartySlotText;
    std::array<ST_PARTY_UI, PARTY_PLACES> m_PartyUI;
    std::array<Ref<Animator>, PARTY_PLACES>
        m_PartyAnim;  // each under a parent shown while its place is filled
    Ref<SpriteRenderer> m_PatyFade;
    std::vector<Ref<Text>> m_JemCoinText, m_GoldText;
    std::vector<Ref<Text>> m_StaminaText, m_StaminaTimeText;
    std::vector<Ref<ImageFilled>> m_StaminaGage;
    Ref<Text> m_NameText, m_RankText, m_RankExp;
    Ref<Image> m_RankGage;
    Ref<GameObject> m_RePlayBtn;
    Port<IFirstTutorialManager> m_FirstTutoMng;
    Port<ICharcterListWindow> m_CharListWind;
    Port<ICharcterMemberPick> m_CharListPick;  // the character box choosing a party member
    Port<ICharcterEpic> m_CharListEpic;        // the character box's half of equipping
    Port<IPartyDetailWindow> m_PartyDetailWind;
    Port<IWeponListWindow> m_WeponListWind;
    Port<IWeponEpic> m_WeponListEpic;  // the weapon box's half of equipping and its read-only detail
    Port<IItemListWindow> m_ItemListWind;
    Port<IItemRenkinSelect> m_ItemListRenkin;  // the item box choosing alchemy materials
    Port<IShopWindow> m_ShopWind;
    Port<IRenkinWindow> m_RenkinWind;
    Port<IDungeonWindow> m_DungeonWind;
    Port<IQuestWindow> m_QuestWind;
    Port<IGatyaWindow> m_GatyaWind;
    Port<IAllMonsterListWindow> m_AllMonsterWind;
    Port<IAllCharListWindow> m_AllCharWind;
    Port<IAllWeponListWindow> m_AllWeponWind;
    Ref<ShortMessage> m_ShortMes;
    Ref<ConfigWindow> m_Conf;
    Port<ILoginBounusWindow> m_LoginBounusWind;
    Port<IGetItemWindow> m_GetItemWind;
    Port<IPrezentWindow> m_PrezentWind;
    Port<IGuildUpdateWindow> m_GuildUpdateWind;
    Port<IFriendWindow> m_FriendWind;
    Ref<UIWindow> m_PartyErrorWind, m_CharBoxFullWind, m_WeponBoxFullWind, m_ItemBoxFullWind;
    Ref<UIWindow> m_LoadingLoopEasyWind;
    Ref<GameObject> m_LoadingLoopWind;
    Ref<UIWindow> m_LoadingLoopErrorWind;
    Ref<UIWindow> m_ReviewWind;
    Ref<UIWindow> m_StaminaEmptyWind, m_StaminaJemCheckWind, m_StaminaMaxWind;
    Ref<UIWindow> m_InformationWind, m_InformationWind2;
    Ref<UIWindow> m_StorageErrorWind, m_RankingRewardWind;
    Ref<Text> m_RankingNumText, m_RankingRewardNumText;
    std::string m_MaskeiSpr;  // the gem picture of the reward popup
    Ref<UIWindow> m_PenaltyWind;
    Ref<AudioManager> m_AudioMng;
    Prefab m_PrmMngObj;  // master-data object of the scene, copied at start-up
    Ref<ParameterManager> m_PrmMng;
    Port<IXmasCardWindow> m_XmasWind;
    Port<INewYearBounusWindow> m_NYearWind;
    Ref<GameObject> m_MenuParts;
    Ref<SceneChange> m_SceneChange;
    // Settings of the scene: where the support mails go and the players' group chat.
    std::string m_SupportAddress;
    std::string m_GroupChatPage;

    // ---- State (values at construction, before the start-up loads anything)
    int m_MaxCharNum = 100;
    int m_MaxWeponNum = 100;
    int m_MaxItemNum = 100;
    bool m_StaminaCntExec = false;
    float m_StaminaTotalSec = 0.0f;
    int m_MAXStamina = 0;
    int m_Stamina = 0;
    int m_AddStamina = 0;
    int m_LoginCnt = 0;
    int m_Rank = 0;
    int m_EXP = 0;
    int m_NextEXP = 0;
    int m_JemCoin = 0;
    int m_Gold = 0;
    int m_PartySlot = 0;
    int m_PartySelectIdx = 0;
    PartyRecordGrid m_PartyDatas{};
    PartyIdGrid m_PartyIds{};
    PartyIdGrid m_EmptyPartyIds;
    static constexpr float m_InitTabCharPos = -33.0f;
    static constexpr float m_InitTabCharSize = 250.0f;
    std::string m_MugenVer;
    std::vector<int> m_PotionNum;
    std::vector<int> m_EmptyPotionNum;
    int m_DayFreeGatya = 0;
    bool m_isLoginOk = false;
    DateTime m_Today{2050, 1, 1};
    bool m_FirstTutorialMode = false;

private:
    // Start-up pieces.
    void LoadSavedState();
    void InitWindows();
    void LoadParty();
    void FirstRunParty();
    void StartMenuTurn();
    void OfferReview();

    // Party pieces.
    [[nodiscard]] const ST_CHAR_DETAIL* MasterRow(const CharcterData& data) const;
    [[nodiscard]] bool PartyFull() const;
    void FillCard(ST_PARTY_UI& ui, const CharcterData& data);
    void ShowFigure(int place, const CharcterData* data);

    // Intake pieces.
    void TakeInDrops();
    void ResolvePartyRecords();

    // Day check pieces.
    void OnServerTime(DateTime now, bool isFirst, DateTime past);
    void OnPenaltyAnswer(bool penalised);
    void OnTitleData(const std::map<std::string, std::string>& data);
    void InitGatya(const std::string& json, bool sp);
    void UncoverHub();
    void OnRankingEntry(int position, int value);
    void ShowLoadingError();
    void StopWaitingAnimation();
    void SendMail(std::string_view subject);

    // Stamina pieces.
    void StaminaUpdate();
    void ShowStaminaFull();
    void ShowStaminaText();

    void WriteTexts(const std::vector<Ref<Text>>& texts, const std::string& text);
    void SaveParty();
    static void Log(const std::string& line);

    int m_rankingReward = 0;
};

}  // namespace dg
