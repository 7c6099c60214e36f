#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dg::CommonLib {

// The game's shared constants and read-only tables: tuning values, the name of every stored key, the
// short toast texts, the labels that turn indexes into Japanese text, the rarity colours and the stage
// and clear-banner names. Everything is fixed when the program is built; nothing writes it afterwards.
class Common {
public:
    Common() = delete;

    // ---- Tuning constants
    static constexpr int PRM_DEF_CHAR_LIST = 100;          // default capacity of the character box
    static constexpr int PRM_DEF_WEPN_LIST = 100;          // default capacity of the weapon box
    static constexpr int PRM_DEF_ITEM_LIST = 100;          // default capacity of the item box
    static constexpr int PRM_BIS_CHAR_LIST = 1;            // capacity step of the character box
    static constexpr int PRM_BIS_WEPN_LIST = 1;            // capacity step of the weapon box
    static constexpr int PRM_BIS_ITEM_LIST = 1;            // capacity step of the item box
    static constexpr int PRM_MAX_CHAR_LIST = 999;          // largest character box capacity
    static constexpr int PRM_MAX_WEPN_LIST = 999;          // largest weapon box capacity
    static constexpr int PRM_MAX_ITEM_LIST = 999;          // largest item box capacity
    static constexpr int PRM_SINGLE_JEM = 5;               // gem coins for one gacha draw
    static constexpr int PRM_MULTIPLE_JEM = 50;            // gem coins for a multiple gacha draw
    static constexpr float PRM_GATYA_KAKUTEI_PER = 0.01f;  // chance of the gacha's guaranteed pick-up draw
    static constexpr float PRM_GATYA_N_PER = 44.0f;        // gacha rarity weight of N
    static constexpr float PRM_GATYA_R_PER = 36.0f;        // gacha rarity weight of R
    static constexpr float PRM_GATYA_SR_PER = 13.0f;       // gacha rarity weight of SR
    static constexpr float PRM_GATYA_UR_PER = 7.0f;        // gacha rarity weight of UR
    static constexpr float PRM_GATYA_PICK_SR_PER = 80.0f;  // SR weight of the gacha's pick rarity list
    static constexpr float PRM_GATYA_PICK_UR_PER = 10.0f;  // UR weight of the gacha's pick rarity list
    static constexpr float PRM_SHOP_N_PER = 30.0f;         // daily-shop weapon rarity weight of N
    static constexpr float PRM_SHOP_R_PER = 30.0f;         // daily-shop weapon rarity weight of R
    static constexpr float PRM_SHOP_SR_PER = 30.0f;        // daily-shop weapon rarity weight of SR
    static constexpr float PRM_SHOP_UR_PER = 10.0f;        // daily-shop weapon rarity weight of UR
    static constexpr float PRM_RENKIN_N_PER = 50.0f;       // alchemy rarity weight of N
    static constexpr float PRM_RENKIN_R_PER = 30.0f;       // alchemy rarity weight of R
    static constexpr float PRM_RENKIN_SR_PER = 18.0f;      // alchemy rarity weight of SR
    static constexpr float PRM_RENKIN_UR_PER = 2.0f;       // alchemy rarity weight of UR
    static constexpr int PRM_PHP = 10;                     // HP per HP potion point
    static constexpr float PRM_PATK = 0.5f;                // attack per attack potion point
    static constexpr float PRM_PVIT = 0.5f;                // defence per defence potion point
    static constexpr float PRM_PSPD = 0.002f;              // attack speed per speed potion point
    static constexpr int PRM_MAX_LUC = 99;                 // highest luck
    static constexpr int PRM_MAX_RANK = 700;               // highest guild rank
    static constexpr int PRM_MAX_MONSTER = 200000000;      // largest monster count
    static constexpr int PRM_MAX_BOX_NUM = 1000;           // largest box size
    static constexpr int PRM_BOX_UPD_GOLD = 5000;          // gold of one box upgrade
    static constexpr int PRM_MAX_FRIEND_NUM = 30;          // largest number of friends
    static constexpr int PRM_MAX_LV = 100;                 // highest character and weapon level
    static constexpr int PRM_BIG_DN_RANK = 70;             // guild rank that opens the big dungeons
    static constexpr int PRM_DEF_NUM = 70;                 // a default count
    static constexpr int PRM_MAX_HP = 9999;                // highest member HP
    static constexpr int PRM_MAX_ATK = 1000;               // highest member attack
    static constexpr int PRM_MAX_VIT = 500;                // highest member defence
    static constexpr float PRM_MAX_ATKSPD =
        2.0f;  // named for the highest member attack speed; the member build applies its own cap
    static constexpr int PRM_MAX_MONSTER_HP = 99999;    // highest monster HP
    static constexpr int PRM_MAX_WPN_HP = 1000;         // highest weapon HP
    static constexpr int PRM_MAX_WPN_ATK = 100;         // highest weapon attack
    static constexpr int PRM_MAX_WPN_VIT = 100;         // highest weapon defence
    static constexpr float PRM_MAX_WPN_ATKSPD = 2.0f;   // highest weapon attack speed
    static constexpr int PRM_MAX_PARTY_SLOT = 5;        // number of party slots (saved parties)
    static constexpr int PRM_MAX_PARTY_MEMBER = 4;      // members per party
    static constexpr int PRM_MAX_POTION_NUM = 999999;   // largest stat-potion stock
    static constexpr int PRM_RENKIN_GOLD = 3000;        // gold of one alchemy
    static constexpr int PRM_RENKIN_TIME = 60;          // alchemy base time
    static constexpr int PRM_RENKIN_TIME_RBIAS = 1800;  // alchemy time added per rarity
    static constexpr int PRM_RENKIN_TIME_LVBIAS = 36;   // alchemy time added per level
    static constexpr int PRM_NULL = -1;                 // no index
    static constexpr int PRM_BASE_STAMINA = 50;         // stamina of a new guild
    static constexpr int PRM_BIAS_STAMINA = 1;          // stamina added per guild rank
    static constexpr int PRM_MAX_STAMINA = 600;         // highest stamina
    static constexpr int PRM_BASE_EXP = 111;            // experience for the first guild rank-up
    static constexpr float PRM_BIAS_EXP = 1.2f;     // named for the growth of the rank-up experience; no user
    static constexpr int PRM_STAMINA_SEC = 90;      // seconds per stamina point
    static constexpr int PRM_BASE_DAMEGE = 30;      // base of the damage formula
    static constexpr float PRM_CLT_PER = 0.1f;      // critical-hit share
    static constexpr float PRM_DAMEGE_PER = 0.95f;  // damage factor
    static constexpr float PRM_DAMEGE_TGT_PER = 0.8f;     // damage factor on the target
    static constexpr int PRM_DAYLIQ_MAINDN = 5;           // daily quest target: main runs
    static constexpr int PRM_DAYLIQ_EVENTDN = 5;          // daily quest target: event runs
    static constexpr int PRM_DAYLIQ_ADS = 3;              // daily quest target: rewarded advertisements
    static constexpr int PRM_DAYLIQ_RENKIN = 2;           // daily quest target: alchemies
    static constexpr int PRM_DAYLIQ_MONSTER = 300;        // daily quest target: monsters defeated
    static constexpr int PRM_DAYLIQ_COMP = 1;             // daily quest target: all others done
    static constexpr int PRM_MAX_GET_GOLD = 99999;        // largest gold of one gain
    static constexpr int PRM_MAX_GOLD = 999999999;        // highest gold held
    static constexpr float PRM_MUGEN_TIMER = 300.0f;      // endless dungeon time in seconds
    static constexpr float PRM_LIMIT_3MIN = 270.0f;       // time limit of rule 4 in seconds
    static constexpr float PRM_LIMIT_6MIN = 540.0f;       // time limit of rule 16 in seconds
    static constexpr float PRM_LIMIT_4MIN = 240.0f;       // time limit of rule 32 in seconds
    static constexpr int PRM_POISON_DAMEGE = 66;          // poison damage
    static constexpr int PRM_POISON_DAMEGE_H = 33;        // reduced poison damage
    static constexpr float PRM_POISON_INTERVAL = 2.0f;    // seconds between poison ticks
    static constexpr float PRM_BUFF_INTERVAL = 30.0f;     // buff duration in seconds
    static constexpr float UI_SIZE_CHAR_LIST = 176.0f;    // row height of the box lists
    static constexpr int PRM_IMP_MAXNUM = 10;             // largest number of save imports
    static constexpr std::string_view STR_NULL = "null";  // no identifier

    // ---- Key names: save file, preferences and backend. "numbered" keys get a number appended
    // ("KeyMainDgn" + dungeon index); "unused" keys are reserved names nothing reads any more.
    static constexpr std::string_view KEY_FIRST = "KeyFirst";                        // prefs
    static constexpr std::string_view KEY_FIRST_PT = "KeyFirstParty";                // save
    static constexpr std::string_view KEY_FIRST_TT = "KeyFirstTutorial";             // save
    static constexpr std::string_view KEY_FIRST_GM = "KeyFirstGame";                 // save
    static constexpr std::string_view KEY_REVIEW = "KeyReview";                      // save
    static constexpr std::string_view KEY_WORLD_TT = "KeyWorldTutorial";             // save
    static constexpr std::string_view KEY_STORAGE = "KeyStorage";                    // save
    static constexpr std::string_view KEY_BGM = "KeyBGM";                            // save
    static constexpr std::string_view KEY_SE = "KeySE";                              // save
    static constexpr std::string_view KEY_IMG = "KeyIMG";                            // save
    static constexpr std::string_view KEY_TAP = "KeyTAP";                            // save
    static constexpr std::string_view KEY_PREZENT = "KeyPrezent";                    // unused
    static constexpr std::string_view KEY_GAME_SPEED = "KeyGameSpeed";               // save
    static constexpr std::string_view KEY_HAVE = "KeyHave";                          // unused
    static constexpr std::string_view KEY_HAVE_RARE = "KeyHaveRare";                 // unused
    static constexpr std::string_view KEY_HAVE_IDX = "KeyHaveIdx";                   // unused
    static constexpr std::string_view KEY_HAVE_LV = "KeyHaveLv";                     // unused
    static constexpr std::string_view KEY_HAVE_MULT = "KeyHaveMult";                 // unused
    static constexpr std::string_view KEY_HAVE_WEPN = "KeyHaveWepn";                 // unused
    static constexpr std::string_view KEY_PROF_RANK = "ProfRank";                    // user data
    static constexpr std::string_view KEY_PROF_CR = "ProfIconRare";                  // user data
    static constexpr std::string_view KEY_PROF_CI = "ProfIconIdx";                   // user data
    static constexpr std::string_view KEY_PROF_MES = "ProfMes";                      // user data
    static constexpr std::string_view KEY_MUGEN_PARTY = "MugenParty";                // unused
    static constexpr std::string_view KEY_MUGEN_KANRI = "MugenKanri";                // user data
    static constexpr std::string_view KEY_MUGEN_RANKING = "MugenRanking";            // unused
    static constexpr std::string_view KEY_MUGEN_RANKING2 = "MugenRanking2";          // unused
    static constexpr std::string_view KEY_MUGEN_RANKING3 = "MugenRanking3";          // unused
    static constexpr std::string_view KEY_MUGEN_RANKING4 = "MugenRanking4";          // unused
    static constexpr std::string_view KEY_MUGEN_RANKING5 = "MugenRanking5";          // unused
    static constexpr std::string_view KEY_MUGEN_RANKING6 = "MugenRanking6";          // unused
    static constexpr std::string_view KEY_MUGEN_RANKING7 = "MugenRanking7";          // unused
    static constexpr std::string_view KEY_MUGEN_RANKING8 = "MugenRanking8";          // unused
    static constexpr std::string_view KEY_MUGEN_RANKING9 = "MugenRanking9";          // unused
    static constexpr std::string_view KEY_MUGEN_RANKING10 = "MugenRanking10";        // statistic
    static constexpr std::string_view KEY_CHAR = "KeyChar";                          // save
    static constexpr std::string_view KEY_WEPN = "KeyWepn";                          // save
    static constexpr std::string_view KEY_ITEM = "KeyItem";                          // save
    static constexpr std::string_view KEY_SHOP = "KeyShop";                          // save
    static constexpr std::string_view KEY_LIST_SORT = "KeyListSort";                 // prefs
    static constexpr std::string_view KEY_LIST_SLCT = "KeyListSlct";                 // prefs
    static constexpr std::string_view KEY_WPN_LIST_SORT = "KeyWpnListSort";          // save
    static constexpr std::string_view KEY_WPN_LIST_SLCT = "KeyWpnListSlct";          // save
    static constexpr std::string_view KEY_ITM_LIST_SORT = "KeyItmListSort";          // save
    static constexpr std::string_view KEY_ITM_LIST_SLCT = "KeyItmListSlct";          // save
    static constexpr std::string_view KEY_ST_TIME = "KeyStTime";                     // save
    static constexpr std::string_view KEY_TIME = "KeyTime";                          // save
    static constexpr std::string_view KEY_LOGIN = "KeyLogin";                        // save
    static constexpr std::string_view KEY_NAME = "KeyName";                          // save
    static constexpr std::string_view KEY_STAMINA = "KeyStamina";                    // save
    static constexpr std::string_view KEY_RANK = "KeyRank";                          // save
    static constexpr std::string_view KEY_EXP = "KeyExp";                            // save
    static constexpr std::string_view KEY_NEXT_EXP = "KeyNextExp";                   // save
    static constexpr std::string_view KEY_JEM_COIN = "KeyJemCoin";                   // save
    static constexpr std::string_view KEY_GOLD = "KeyGold";                          // save
    static constexpr std::string_view KEY_FREE_GATYA = "KeyFreeGatya";               // unused
    static constexpr std::string_view KEY_LOGIN_BOUNUS = "KeyLoginBounus";           // save
    static constexpr std::string_view KEY_USE_SLOT = "KeyUseSlot";                   // save
    static constexpr std::string_view KEY_PARTY = "KeyParty";                        // save
    static constexpr std::string_view KEY_NORMAL_QUEST_GET = "KeyNormalQuestGet";    // save, numbered
    static constexpr std::string_view KEY_NORMAL_QUEST = "KeyNormalQuest";           // unused
    static constexpr std::string_view KEY_NORMAL_QUEST_SHARE = "TweetShareID";       // save
    static constexpr std::string_view KEY_DAYLI_QUEST = "KeyDayliQuest";             // save, numbered
    static constexpr std::string_view KEY_DAYLI_QUEST_GET = "KeyDayliQuestGet";      // save, numbered
    static constexpr std::string_view KEY_DAYLI_GATYA = "KeyDayliGatya";             // save
    static constexpr std::string_view KEY_DGN_SORT = "KeyDgnSort";                   // save, numbered
    static constexpr std::string_view KEY_DGN_TAB = "KeyDgnTab";                     // save, numbered
    static constexpr std::string_view KEY_MAIN_DGN = "KeyMainDgn";                   // save, numbered
    static constexpr std::string_view KEY_EVENT_DGN = "KeyEventDgn";                 // save, numbered
    static constexpr std::string_view KEY_BIG_DGN = "KeyBigDgn";                     // save, numbered
    static constexpr std::string_view KEY_LABO_DGN = "KeyLaboDgn";                   // save, numbered
    static constexpr std::string_view KEY_TMPDATA = "KeyTmpData";                    // save
    static constexpr std::string_view KEY_TMPDATA1 = "KeyTmpData1";                  // save
    static constexpr std::string_view KEY_TMPDATA2 = "KeyTmpData2";                  // save
    static constexpr std::string_view KEY_TMPDATA3 = "KeyTmpData3";                  // save
    static constexpr std::string_view KEY_FRIEND_OPEN_BEG = "KeyFriendOpenBeg2";     // save
    static constexpr std::string_view KEY_ADD_CHAR_BOX = "KeyAddCharBox";            // save
    static constexpr std::string_view KEY_ADD_WEPN_BOX = "KeyAddWepnBox";            // save
    static constexpr std::string_view KEY_ADD_ITEM_BOX = "KeyAddItemBox";            // save
    static constexpr std::string_view KEY_KILL_MONSTER = "KeyKillMonster";           // save
    static constexpr std::string_view KEY_TOTAL_MONSTER = "KeyTotalMonster";         // save
    static constexpr std::string_view KEY_NORMAL_MONSTER = "KeyNormalMonster";       // unused
    static constexpr std::string_view KEY_RENKIN_RECIP = "KeyRenkinRecip";           // save, numbered
    static constexpr std::string_view KEY_RENKIN_ITEM = "KeyRenkinItem";             // save, numbered
    static constexpr std::string_view KEY_RENKIN_RST = "KeyRenkinRst";               // save, numbered
    static constexpr std::string_view KEY_RENKIN_NOW = "KeyRenkinNow";               // unused
    static constexpr std::string_view KEY_RENKIN_START_TIME = "KeyRenkinStartTime";  // save, numbered
    static constexpr std::string_view KEY_RENKIN_TIME = "KeyRenkinTime";             // save, numbered
    static constexpr std::string_view KEY_EIEN1 = "KeyEien1";                        // prefs
    static constexpr std::string_view KEY_EIEN2 = "KeyEien2";                        // prefs
    static constexpr std::string_view KEY_EIEN3 = "KeyEien3";                        // prefs
    static constexpr std::string_view KEY_EIEN4 = "KeyEien4";                        // prefs
    static constexpr std::string_view KEY_EIEN5 = "KeyEien5";                        // prefs
    static constexpr std::string_view KEY_EIEN6 = "KeyEien6";                        // prefs
    static constexpr std::string_view KEY_EIEN7 = "KeyEien7";                        // prefs
    static constexpr std::string_view KEY_EIEN8 = "KeyEien8";                        // prefs
    static constexpr std::string_view KEY_EIEN9 = "KeyEien9";                        // prefs
    static constexpr std::string_view KEY_EIEN10 = "KeyEien10";                      // prefs
    static constexpr std::string_view KEY_HARD_ID = "KeyHardId";                     // prefs and user data
    static constexpr std::string_view KEY_PW = "KeyPassword";                        // user data
    static constexpr std::string_view KEY_ID = "KeyID";                              // user data
    static constexpr std::string_view KEY_CSID = "KeyCustumID";                      // user data
    static constexpr std::string_view KEY_IMPNUM = "KeyImportNum";                   // user data
    static constexpr std::string_view KEY_POTION = "KeyPotion";                      // save
    static constexpr std::string_view KEY_STATE_POTION = "KeyStatePotion";           // save, numbered
    static constexpr std::string_view SUIKA_SHOP_KEY = "SuikaShopNumKey";            // save
    static constexpr std::string_view SUIKA_NUM_KEY = "SuikaNumKey";                 // save, numbered
    static constexpr std::string_view KAITEI_VAL_KEY = "KaiteiValKey";               // save
    static constexpr std::string_view XMAS_DATA_KEY = "XmasDataKey";                 // save
    static constexpr std::string_view XMAS_DATA_DAY_KEY = "XmasDataDayKey";          // save
    static constexpr std::string_view NYEAR_DATA_KEY = "NewYearDataKey";             // save
    static constexpr std::string_view NYEAR_DATA_DAY_KEY = "NewYearDataDayKey";      // save

    // ---- Toast texts
    static constexpr std::string_view SH_MES_NOTGOLD = "ゴールドが足りません！";  // refusals for lack of gold
    static constexpr std::string_view SH_MES_NOTLVUP = "レベルが最大です！";      // no user
    static constexpr std::string_view SH_MES_NOTWEPN = "このキャラは何も装備してません！";  // no user
    static constexpr std::string_view SH_MES_FULL = "BOXが一杯です！";  // refusals for a full box

    // ---- Label tables, indexed by their enumeration
    static constexpr std::array<std::string_view, 5> STR_JOB_NAMES = {
        "無職", "戦士", "魔法使い", "僧侶", "盗賊",
    };  // by EN_JOB_TYPE
    static constexpr std::array<std::string_view, 6> STR_ZOKUSEI_NAMES = {
        "火属性", "草属性", "水属性", "闇属性", "光属性", "無属性",
    };  // by EN_ZOKUSEI
    static constexpr std::array<std::string_view, 6> STR_SORT_NAMES = {
        "並替え：入手順↑", "並替え：入手順↓", "並替え：レア順↑",
        "並替え：レア順↓", "並替え：属性順↑", "並替え：属性順↓",
    };  // by EN_SORT_TYPE
    static constexpr std::array<std::string_view, 4> STR_SORT_NAMES2 = {
        "並替え：入手順↑",
        "並替え：入手順↓",
        "並替え：種類順↑",
        "並替え：種類順↓",
    };  // by EN_SORT_TYPE2
    static constexpr std::array<std::string_view, 17> STR_SLCT_NAMES = {
        "絞込み：なし",     "絞込み：戦士",   "絞込み：魔法使い", "絞込み：僧侶",   "絞込み：盗賊",
        "絞込み：N",        "絞込み：R",      "絞込み：SR",       "絞込み：UR",     "絞込み：火属性",
        "絞込み：水属性",   "絞込み：草属性", "絞込み：光属性",   "絞込み：闇属性", "絞込み：装備あり",
        "絞込み：装備なし", "絞込み：無属性",
    };  // by EN_SLCT_TYPE
    static constexpr std::array<std::string_view, 5> STR_SLCT_NAMES2 = {
        "絞込み：なし", "絞込み：N", "絞込み：R", "絞込み：SR", "絞込み：UR",
    };  // by EN_SLCT_TYPE2
    static constexpr std::array<std::string_view, 4> STR_RARE = {
        "N",
        "R",
        "SR",
        "UR",
    };  // by EN_RARE_TYPE

    // ---- Rarity colours: the outline colour of a rarity label, by EN_RARE_TYPE.
    struct Rgba {
        float r;
        float g;
        float b;
        float a;
    };
    static constexpr std::array<Rgba, 4> CLR_RARE = {
        Rgba{0.5f, 0.5f, 0.5f, 1.0f}, Rgba{0.0f, 1.0f, 0.0f, 1.0f}, Rgba{0.0f, 0.0f, 1.0f, 1.0f},
        Rgba{1.0f, 0.0f, 0.0f, 1.0f}};

    // ---- Identifier alphabets
    static constexpr std::string_view ID_CHARACTERS = "0123456789abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view PW_CHARACTERS = "0123456789";

    // ---- Rule texts, by EN_DUNGEON_RULE (rich text, shown when a dungeon is chosen)
    static constexpr std::array<std::string_view, 39> STR_BIGDN_RULE = {
        "なし",                                                                                 // 0
        "敵に与えるダメージの\n<color=yellow>属性倍率が10倍</color>になります",                 // 1
        "パーティーメンバーに\n<color=yellow>3つ以上の職業</color>がないと挑戦できません",      // 2
        "パーティー全員が\n<color=yellow>異なる職業</color>でないと挑戦できません",             // 3
        "<color=yellow>制限時間4分30秒</color>以内にボスを\n倒さないとゲームオーバー",          // 4
        "<color=yellow>防御コマンド</color>が使用不可になります",                               // 5
        "装備品を装備していても、\n<color=yellow>効果が発揮されません</color>(装備なし扱い)",   // 6
        "パーティー全員が\n<color=yellow>職業：戦士/盗賊</color>でないと挑戦できません",        // 7
        "パーティー全員が\n<color=yellow>職業：魔法使い/僧侶</color>でないと挑戦できません",    // 8
        "このダンジョン内に限り\n<color=yellow>攻撃速度が50%低下</color>します",                // 9
        "このダンジョン内に限り\n<color=yellow>毒状態</color>で開始します",                     // 10
        "このダンジョン内に限り\n<color=yellow>攻撃力が50%低下</color>します",                  // 11
        "このダンジョン内に限り\n<color=yellow>防御力が50%低下</color>します",                  // 12
        "このダンジョン内に限り\n<color=yellow>防/防/速が50%低下</color>します",                // 13
        "パーティー全員が\n<color=yellow>SR以下のキャラ</color>でないと挑戦できません",         // 14
        "<color=yellow>スキル2</color>が使用不可になります",                                    // 15
        "<color=yellow>制限時間9分00秒</color>以内にボスを\n倒さないとゲームオーバー",          // 16
        "パーティー全員が\n<color=yellow>異なるキャラ</color>でないと挑戦できません",           // 17
        "<color=yellow>パッシブスキル</color>の効果が発揮されません",                           // 18
        "パーティー全員が\n<color=yellow>火属性or無属性</color>でないと挑戦できません",         // 19
        "パーティー全員が\n<color=yellow>水属性or無属性</color>でないと挑戦できません",         // 20
        "パーティー全員が\n<color=yellow>草属性or無属性</color>でないと挑戦できません",         // 21
        "パーティー全員が\n<color=yellow>闇属性or無属性</color>でないと挑戦できません",         // 22
        "パーティー全員が\n<color=yellow>光属性or無属性</color>でないと挑戦できません",         // 23
        "<color=yellow>職業：戦士</color>のキャラクターは、\n使用できません",                   // 24
        "このダンジョン内に限り\n<color=yellow>HP が非表示</color>になります",                  // 25
        "パーティー全員が\n<color=yellow>火属性 & 異なる職業</color>\nでないと挑戦できません",  // 26
        "パーティー全員が\n<color=yellow>水属性 & 異なる職業</color>\nでないと挑戦できません",  // 27
        "パーティー全員が\n<color=yellow>草属性 & 異なる職業</color>\nでないと挑戦できません",  // 28
        "パーティー全員が\n<color=yellow>光属性 & 異なる職業</color>\nでないと挑戦できません",  // 29
        "パーティー全員が\n<color=yellow>闇属性 & 異なる職業</color>\nでないと挑戦できません",  // 30
        "このダンジョン内に限り\n<color=yellow>パーティー全員のHPが統合</color>されます",       // 31
        "<color=yellow>制限時間4分00秒</color>以内にボスを\n倒さないとゲームオーバー",          // 32
        "パーティー全員が\n<color=yellow>火属性</color>でないと挑戦できません",                 // 33
        "パーティー全員が\n<color=yellow>水属性</color>でないと挑戦できません",                 // 34
        "パーティー全員が\n<color=yellow>草属性</color>でないと挑戦できません",                 // 35
        "パーティー全員が\n<color=yellow>闇属性</color>でないと挑戦できません",                 // 36
        "パーティー全員が\n<color=yellow>光属性</color>でないと挑戦できません",                 // 37
        "パーティー全員が\n<color=yellow>異なる職業</color>\nでないと挑戦できません",           // 38
    };

    // ---- Stage names and clear banners, read at [stage index][EN_DUNGEON_MODE]. Cells a mode has no
    // dungeon for hold a placeholder name or the empty text, never nothing.
    static constexpr int STAGE_ROWS = 63;
    static constexpr int STAGE_COLUMNS = 6;
    using StageTable = std::array<std::array<std::string_view, STAGE_COLUMNS>, STAGE_ROWS>;
    // clang-format off
    static constexpr StageTable STR_STAGE_NAME = {{
        {"エンシェントの森", "ゴールドダンジョン", "永遠の塔", "1F：草の間", "", "HPポーションラボ"},  // 0
        {"エンシェントの迷宮", "経験値ダンジョン", "永遠の塔", "2F：火の間", "", "攻撃ポーションラボ"},  // 1
        {"イビルハットの渓谷", "極装備ダンジョン", "永遠の塔", "3F：水の間", "", "防御ポーションラボ"},  // 2
        {"イビルハットの迷宮", "ダークネスキャッスル", "永遠の塔", "4F：光の間", "", "速度ポーションラボ"},  // 3
        {"スザリーネの雪地", "アヌビスの迷宮", "永遠の塔", "5F：闇の間", "", "ALLポーションラボ"},  // 4
        {"スザリーネの迷宮", "ユウワクの森", "永遠の塔", "6F：風林の間", "", ""},  // 5
        {"トロイデの火山帯", "セメタリーの墓地", "永遠の塔", "7F：火炎の間", "", ""},  // 6
        {"トロイデの迷宮", "歴戦の跡地", "永遠の塔", "8F：水遁の間", "", ""},  // 7
        {"ドモルガンの魔地", "夢みる迷宮", "永遠の塔", "9F：光輪の間", "", ""},  // 8
        {"ドモルガンの迷宮", "悪党のアジト", "永遠の塔", "10F：暗黒の間", "", ""},  // 9
        {"世界の果て", "クレタの洞窟", "永遠の塔", "11F：時限の間", "", ""},  // 10
        {"アカシックレコード", "山風郷の彼方", "永遠の塔", "12F：力比べの間", "", ""},  // 11
        {"アダムの草原-Ⅰ", "水聖の洞窟", "永遠の塔", "13F：素寒貧の間", "", ""},  // 12
        {"アダムの草原-Ⅱ", "ミワクの森", "永遠の塔", "14F：魔封じの間", "", ""},  // 13
        {"アダムの草原-Ⅲ", "地獄の経典", "永遠の塔", "15F：知力の間", "", ""},  // 14
        {"アダムの草原-Ⅳ", "鏡面の世界", "永遠の塔", "16F：財宝の間", "", ""},  // 15
        {"世界樹の森-Ⅰ", "炎魔の洞窟", "永遠の塔", "17F：毒毒の間", "", ""},  // 16
        {"世界樹の森-Ⅱ", "崩壊した聖地", "永遠の塔", "18F：混沌の間", "", ""},  // 17
        {"世界樹の森-Ⅲ", "聖魔導図書", "永遠の塔", "19F：希望の間", "", ""},  // 18
        {"世界樹の森-Ⅳ", "静寂の草原", "永遠の塔", "20F：終焉の間", "", ""},  // 19
        {"世界樹の迷宮", "魔王の城 - 別館", "永遠の塔", "21F：爆炎の間", "", ""},  // 20
        {"アガ・ルーの雪原-Ⅰ", "究極の大爆炎", "永遠の塔", "22F：豪水の間", "", ""},  // 21
        {"アガ・ルーの雪原-Ⅱ", "海底洞窟", "永遠の塔", "23F：暴風の間", "", ""},  // 22
        {"アガ・ルーの雪原-Ⅲ", "風天の神樹", "永遠の塔", "24F：無闇の間", "", ""},  // 23
        {"アガ・ルーの雪原-Ⅳ", "大海の神殿", "永遠の塔", "25F：時限の間2", "", ""},  // 24
        {"フィンブルの雪山-Ⅰ", "悪意の決闘", "永遠の塔", "26F：封印の間", "", ""},  // 25
        {"フィンブルの雪山-Ⅱ", "聖夜の雪山：麓", "永遠の塔", "27F：極爆炎の間", "", ""},  // 26
        {"フィンブルの雪山-Ⅲ", "聖夜の雪山：中腹", "永遠の塔", "28F：極豪水の間", "", ""},  // 27
        {"フィンブルの雪山-Ⅳ", "聖夜の雪山：頂上", "永遠の塔", "29F：極暴風の間", "", ""},  // 28
        {"フィンブルの迷宮", "光神の聖印", "永遠の塔", "30F：大帝の間", "", ""},  // 29
        {"オリンポスの荒野-Ⅰ", "仙龍の竹林", "永遠の塔", "31F：草帝の間", "", ""},  // 30
        {"オリンポスの荒野-Ⅱ", "謎のダンジョン", "永遠の塔", "32F：炎帝の間", "", ""},  // 31
        {"オリンポスの荒野-Ⅲ", "謎のダンジョン", "永遠の塔", "33F：水帝の間", "", ""},  // 32
        {"オリンポスの荒野-Ⅳ", "謎のダンジョン", "永遠の塔", "34F：光帝の間", "", ""},  // 33
        {"エトナの火山帯-Ⅰ", "謎のダンジョン", "永遠の塔", "35F：闇帝の間", "", ""},  // 34
        {"エトナの火山帯-Ⅱ", "謎のダンジョン", "永遠の塔", "36F：時限の間3", "", ""},  // 35
        {"エトナの火山帯-Ⅲ", "謎のダンジョン", "永遠の塔", "37F：異常の間", "", ""},  // 36
        {"エトナの火山帯-Ⅳ", "謎のダンジョン", "永遠の塔", "38F：覇気の間", "", ""},  // 37
        {"エトナの迷宮", "謎のダンジョン", "永遠の塔", "39F：死の間", "", ""},  // 38
        {"ガイアの大地-Ⅰ", "謎のダンジョン", "永遠の塔", "40F：聖天の間", "", ""},  // 39
        {"ガイアの大地-Ⅱ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 40
        {"ガイアの大地-Ⅲ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 41
        {"ガイアの大地-Ⅳ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 42
        {"神聖の遺跡-Ⅰ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 43
        {"神聖の遺跡-Ⅱ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 44
        {"神聖の遺跡-Ⅲ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 45
        {"神聖の遺跡-Ⅳ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 46
        {"神聖の迷宮", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 47
        {"ゴーストタウン-Ⅰ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 48
        {"ゴーストタウン-Ⅱ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 49
        {"ゴーストタウン-Ⅲ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 50
        {"ゴーストタウン-Ⅳ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 51
        {"カオスの洞窟-Ⅰ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 52
        {"カオスの洞窟-Ⅱ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 53
        {"カオスの洞窟-Ⅲ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 54
        {"カオスの洞窟-Ⅳ", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 55
        {"カオスの迷宮", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 56
        {"竜騎士の塔-1F", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 57
        {"竜騎士の塔-2F", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 58
        {"竜騎士の塔-3F", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 59
        {"竜騎士の塔-4F", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 60
        {"竜騎士の塔-5F", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 61
        {"竜騎士の塔-最上階", "謎のダンジョン", "永遠の塔", "謎のダンジョン", "", ""},  // 62
    }};
    // clang-format on
    // clang-format off
    static constexpr StageTable STR_CLEAR_NAME = {{
        {"エンシェントゴブリン\n討伐", "アサシン・レイレイ\n討伐", "永遠の塔\n踏破！", "1F：草の間\nクリア！", "", "HPポーションラボ\nクリア！"},  // 0
        {"エンシェントライダー\n討伐", "ゴールデンゴールド\n討伐", "永遠の塔\n踏破！", "2F：火の間\nクリア！", "", "攻撃ポーションラボ\nクリア！"},  // 1
        {"キングポフロッグ\n討伐", "ファントムデーモン\n討伐", "永遠の塔\n踏破！", "3F：水の間\nクリア！", "", "防御ポーションラボ\nクリア！"},  // 2
        {"サウザンドゴーレム\n討伐", "吸血鬼神・ヴァンパイア\n討伐", "永遠の塔\n踏破！", "4F：光の間\nクリア！", "", "速度ポーションラボ\nクリア！"},  // 3
        {"ウィザードベアトリス\n討伐", "エジプト神・アヌビス\n討伐", "永遠の塔\n踏破！", "5F：闇の間\nクリア！", "", "ALLポーションラボ\nクリア！"},  // 4
        {"ウィンターオーズ\n討伐", "妖艶妖狐・妲己\n討伐", "永遠の塔\n踏破！", "6F：風林の間\nクリア！", "", ""},  // 5
        {"グランヴェノム\n討伐", "妖怪大王・ぬらりひょん\n討伐", "永遠の塔\n踏破！", "7F：火炎の間\nクリア！", "", ""},  // 6
        {"ラヴァルタルオーガ\n討伐", "歴戦英雄・スカー\n討伐", "永遠の塔\n踏破！", "8F：水遁の間\nクリア！", "", ""},  // 7
        {"スカルジャックゴードン\n討伐", "炎道化師・ジョーカー\n討伐", "永遠の塔\n踏破！", "9F：光輪の間\nクリア！", "", ""},  // 8
        {"暗黒魔王・ベルサタン\n討伐", "大悪党・ジャック\n討伐", "永遠の塔\n踏破！", "10F：暗黒の間\nクリア！", "", ""},  // 9
        {"ホーン・アルカナム\n討伐", "幻水獣・オルトロス\n討伐", "永遠の塔\n踏破！", "11F：時限の間\nクリア！", "", ""},  // 10
        {"テラ・アストラル\n討伐", "韋駄天の風天狗\n討伐", "永遠の塔\n踏破！", "12F：耐久の間\nクリア！", "", ""},  // 11
        {"メタボスライム\n討伐", "突然変異のライム\n討伐", "永遠の塔\n踏破！", "13F：素寒貧の間\nクリア！", "", ""},  // 12
        {"キングスライム\n討伐", "幻蛇獣・ラミア\n討伐", "永遠の塔\n踏破！", "14F：魔封じの間\nクリア！", "", ""},  // 13
        {"アークメタボスライム\n討伐", "地獄の獄卒鬼・羅刹\n討伐", "永遠の塔\n踏破！", "15F：知力の間\nクリア！", "", ""},  // 14
        {"アークキングスライム\n討伐", "鏡面のミラ\n討伐", "永遠の塔\n踏破！", "16F：財宝の間\nクリア！", "", ""},  // 15
        {"世界樹のシーダー\n討伐", "炎魔のオクトール\n討伐", "永遠の塔\n踏破！", "17F：毒毒の間\nクリア！", "", ""},  // 16
        {"世界樹のトレント\n討伐", "堕天使・ルシファー\n討伐", "永遠の塔\n踏破！", "18F：混沌の間\nクリア！", "", ""},  // 17
        {"マスタースライム\n討伐", "魔導書の管理者・ロキ\n討伐", "永遠の塔\n踏破！", "19F：希望の間\nクリア！", "", ""},  // 18
        {"ガーディアン・エメラルド\n討伐", "グリム戦士・長靴の猫\n討伐", "永遠の塔\n踏破！", "20F：終焉の間\nクリア！", "", ""},  // 19
        {"大陸を統べる緑竜\n討伐", "魔王妃ベルリリス\n討伐", "永遠の塔\n踏破！", "21F：爆炎の間\nクリア！", "", ""},  // 20
        {"ブラッドシャーク\n討伐", "炎神アミィ\n討伐", "永遠の塔\n踏破！", "22F：豪水の間\nクリア！", "", ""},  // 21
        {"エビルイーター\n討伐", "海底洞窟\nクリア！", "永遠の塔\n踏破！", "23F：暴風の間\nクリア！", "", ""},  // 22
        {"ジャイアントクラブ\n討伐", "風神フォレス\n討伐", "永遠の塔\n踏破！", "24F：無闇の間\nクリア！", "", ""},  // 23
        {"アイスメーカー\n討伐", "水神ヴェパル\n討伐", "永遠の塔\n踏破！", "25F：時限の間2\nクリア！", "", ""},  // 24
        {"フロストゴーレム\n討伐", "魔神アンドラス\n討伐", "永遠の塔\n踏破！", "26F：封印の間\nクリア！", "", ""},  // 25
        {"フェンデルラット\n討伐", "雪女・X\n討伐", "永遠の塔\n踏破！", "27F：極爆炎の間\nクリア！", "", ""},  // 26
        {"氷の大魔神\n討伐", "聖獣トナカリオン\n討伐", "永遠の塔\n踏破！", "28F：極豪水の間\nクリア！", "", ""},  // 27
        {"ガーディアン・サファイア\n討伐", "聖夜のノルン\n討伐", "永遠の塔\n踏破！", "29F：極暴風の間\nクリア！", "", ""},  // 28
        {"水竜・フィン\n討伐", "光神フェネクス\n討伐", "永遠の塔\n踏破！", "30F：大帝の間\nクリア！", "", ""},  // 29
        {"エッジロボ\n討伐", "白龍仙人\n討伐", "永遠の塔\n踏破！", "31F：草帝の間\nクリア！", "", ""},  // 30
        {"ダクトロボ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "32F：炎帝の間\nクリア！", "", ""},  // 31
        {"ハートロボ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "33F：水帝の間\nクリア！", "", ""},  // 32
        {"ジェムタンク\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "34F：光帝の間\nクリア！", "", ""},  // 33
        {"マリオネット・ナイト\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "35F：闇帝の間\nクリア！", "", ""},  // 34
        {"エトナント・ドラゴン\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "36F：時限の間3\nクリア！", "", ""},  // 35
        {"スカルスリーデルタ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "37F：異常の間\nクリア！", "", ""},  // 36
        {"ガーディアン・ルビー\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "38F：覇気の間\nクリア！", "", ""},  // 37
        {"火竜・エトナ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "39F：死の間\nクリア！", "", ""},  // 38
        {"ウィスパーグレート\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "40F：聖天の間\nクリア！", "", ""},  // 39
        {"スターシュナイダー\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 40
        {"グレートウルフ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 41
        {"老いたガイアの戦士\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 42
        {"聖者の行進\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 43
        {"ガイアの戦士\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 44
        {"キャプテンシップ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 45
        {"ガーディアン・トパーズ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 46
        {"光竜・ガイア\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 47
        {"悪霊のデスイーター\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 48
        {"憎悪のパンサー\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 49
        {"スレッドボーンウルフ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 50
        {"ホーンテッドゾンビ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 51
        {"悪霊に憑かれた盗賊\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 52
        {"ダークネクロフィア\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 53
        {"人造戦士・ダークナイト\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 54
        {"ガーディアン・ガーネット\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 55
        {"闇竜・カオス\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 56
        {"ガーディアン・エメラルド\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 57
        {"ガーディアン・サファイア\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 58
        {"ガーディアン・ルビー\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 59
        {"ガーディアン・トパーズ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 60
        {"ガーディアン・ガーネット\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 61
        {"竜騎士・カルマ\n討伐", "テストコードD\n討伐", "永遠の塔\n踏破！", "??F：??の間\nクリア！", "", ""},  // 62
    }};
    // clang-format on

    // ---- Text helpers

    // The part of str before the first removeStr, or str itself when removeStr does not occur. Guild and
    // player names are cut at "^" with it, which also drops the "^A" that pads one- and two-letter names.
    static std::string RemoveLeft(std::string_view str, std::string_view removeStr);
    // The part of str after the first removeStr, or str itself when removeStr does not occur.
    static std::string RemoveRight(std::string_view str, std::string_view removeStr);
    // A new 4-character identifier from ID_CHARACTERS, drawn from the game's random stream. Never "null":
    // that text means "no identifier", so a draw that spells it is drawn again.
    static std::string GenerateCustomID();
    // A new 8-digit save-transfer password. It is a secret, so it comes from the system's cryptographic
    // source rather than the game stream; the game does not start without that source.
    static std::string GenerateCustomNumber();
};

}  // namespace dg::CommonLib
