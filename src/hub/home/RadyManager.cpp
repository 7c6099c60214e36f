#include "hub/home/RadyManager.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>

#include "core/Common.h"
#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "core/audio/AudioManager.h"
#include "hub/SceneChange.h"
#include "hub/settings/ConfigWindow.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr double MENU_TURN_SECONDS = 2.0;
constexpr const char* TITLE_SCENE = "Title";

// A party grid as the save keeps it, every cell a text.
StringGrid ToStringGrid(const RadyManager::PartyIdGrid& ids) {
    StringGrid grid;
    for (const auto& row : ids) {
        grid.emplace_back(row.begin(), row.end());
    }
    return grid;
}

StringGrid AllNullGrid() {
    return StringGrid(
        RadyManager::PARTY_SLOTS,
        std::vector<std::optional<std::string>>(RadyManager::PARTY_PLACES, std::string(Common::STR_NULL)));
}

// The cell at (slot, place), or nothing when the stored grid lacks it: a short row, a missing row, or
// a cell saved without a text.
const std::optional<std::string>* Cell(const StringGrid& grid, int slot, int place) {
    if (slot >= static_cast<int>(grid.size())) {
        return nullptr;
    }
    const auto& row = grid[static_cast<std::size_t>(slot)];
    if (place >= static_cast<int>(row.size()) || !row[static_cast<std::size_t>(place)]) {
        return nullptr;
    }
    return &row[static_cast<std::size_t>(place)];
}

}  // namespace

RadyManager::RadyManager() {
    for (auto& row : m_EmptyPartyIds) {
        row.fill(std::string(Common::STR_NULL));
    }
}

RadyManager::~RadyManager() = default;

void RadyManager::Awake() {
    // The scene's buttons reach these by name.
    RegisterHandler("PUB_Title", &RadyManager::PUB_Title);
    RegisterHandler("BTN_StorageNone", &RadyManager::BTN_StorageNone);
    RegisterHandler("BTN_RewardClose", &RadyManager::BTN_RewardClose);
    RegisterHandler("BTN_Mail", &RadyManager::BTN_Mail);
    RegisterHandler("BTN_Mail2", &RadyManager::BTN_Mail2);
    RegisterHandler("BTN_StaminaJem", &RadyManager::BTN_StaminaJem);
    RegisterHandler("BTN_Discord", &RadyManager::BTN_Discord);
    RegisterHandler("BTN_PartyEdit", &RadyManager::BTN_PartyEdit);
    RegisterHandler("BTN_LeftAndRight", [this](const MessageArg& a) { BTN_LeftAndRight(a.intValue != 0); });
    RegisterHandler("BTN_Dungeon", &RadyManager::BTN_Dungeon);
}

void RadyManager::Start() {
    InitData();
}

void RadyManager::Log(const std::string& line) {
    std::clog << "[Rady] " << line << '\n';
}

void RadyManager::WriteTexts(const std::vector<Ref<Text>>& texts, const std::string& text) {
    for (const Ref<Text>& t : texts) {
        if (Text* widget = t.Get()) {
            widget->SetText(text);
        }
    }
}

void RadyManager::InitData() {
    // 1. Covered while the hub starts; the waiting animation runs until the backend chain is through.
    if (CanvasGroup* cover = m_LoadImage.Get()) {
        cover->SetAlpha(1.0f);
        cover->GetGameObject().SetActive(true);
    }
    if (GameObject* loop = m_LoadingLoopWind.Get()) {
        loop->SetActive(true);
    }
    StartMenuTurn();
    LoadSavedState();
    InitWindows();
    LoadParty();
    // 11. The shown party, then 12. the loot of a finished run.
    GetParty();
    PartyMapSet();
    TakeInDrops();
    PUB_CheckDrop();
    // 13. A run started in this process can be played again.
    if (GameObject* replay = m_RePlayBtn.Get()) {
        replay->SetActive(DungeonData::m_Dungeon != -1);
    }
    m_isLoginOk = Platform::Backend().IsLoggedIn();
    DayChack();
    OfferReview();
}

void RadyManager::StartMenuTurn() {
    GameObject* menu = m_MenuParts.Get();
    if (menu == nullptr) {
        return;
    }
    // An endless turn about the vertical axis, 0 to 360 degrees every 2 s of real time. Seen head-on, a
    // flat element turned by a about that axis is its width times cos(a), which is what the 2D tree keeps.
    auto angle = std::make_shared<float>(0.0f);
    Transform* transform = &menu->GetTransform();
    GetEngine()
        .Tweens()
        .To<float>(
            menu, [angle] { return *angle; },
            [angle, transform](float degrees) {
                *angle = degrees;
                Vec3 scale = transform->LocalScale();
                scale.x = std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
                transform->SetLocalScale(scale);
            },
            360.0f, MENU_TURN_SECONDS, Clock::Real)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .BindTo(menu);
}

void RadyManager::LoadSavedState() {
    SaveFile& save = Platform::Save();
    // 3.1 The scene's own copy of the master-data object.
    if (m_PrmMngObj) {
        if (GameObject* copy = GetEngine().Instantiate(m_PrmMngObj)) {
            m_PrmMng = copy->GetComponent<ParameterManager>();
        }
    }

    // 3.2 The wallet. A new player's starting wallet is written down at once: the battle reads the gold
    // with a default of 0 and would otherwise pay its winnings onto nothing, losing the 100.
    if (!save.HasKey(Common::KEY_JEM_COIN)) {
        save.SetInt(Common::KEY_JEM_COIN, DEFAULT_JEM_COIN);
    }
    if (!save.HasKey(Common::KEY_GOLD)) {
        save.SetInt(Common::KEY_GOLD, DEFAULT_GOLD);
    }
    m_JemCoin = save.GetInt(Common::KEY_JEM_COIN, DEFAULT_JEM_COIN);
    m_Gold = save.GetInt(Common::KEY_GOLD, DEFAULT_GOLD);
    WriteTexts(m_JemCoinText, std::to_string(m_JemCoin));
    WriteTexts(m_GoldText, std::to_string(m_Gold));

    // 3.3 A short name is stored with "^A" after it; only what stands before a "^" after the first
    // character is shown. The name is the player's own text: shown as typed, never as markup.
    const std::string name = save.GetString(Common::KEY_NAME, DEFAULT_NAME);
    const std::size_t caret = name.find('^');
    if (Text* text = m_NameText.Get()) {
        text->SetRichText(false);
        text->SetText(caret != std::string::npos && caret > 0 ? Common::RemoveLeft(name, "^") : name);
    }

    // 3.4, 3.5 Login days and the guild rank with its experience.
    m_LoginCnt = save.GetInt(Common::KEY_LOGIN, 0);
    m_Rank = save.GetInt(Common::KEY_RANK, 1);
    if (Text* text = m_RankText.Get()) {
        text->SetText(std::to_string(m_Rank));
    }
    if (m_Rank >= Common::PRM_MAX_RANK) {
        if (Text* text = m_RankExp.Get()) {
            text->SetText("最大ランク到達");
        }
        if (Image* gauge = m_RankGage.Get()) {
            gauge->SetFillAmount(1.0f);
        }
    } else {
        m_EXP = save.GetInt(Common::KEY_EXP, 0);
        m_NextEXP = save.GetInt(Common::KEY_NEXT_EXP, Common::PRM_BASE_EXP);
        if (Text* text = m_RankExp.Get()) {
            text->SetText("あと" + std::to_string(static_cast<std::int64_t>(m_NextEXP) - m_EXP));
        }
        if (Image* gauge = m_RankGage.Get()) {
            gauge->SetFillAmount(static_cast<float>(m_EXP) / static_cast<float>(m_NextEXP));
        }
    }

    // 3.6 The maximum grows by one per rank from 50 and stops at 600.
    const std::int64_t max = Common::PRM_BASE_STAMINA + static_cast<std::int64_t>(Common::PRM_BIAS_STAMINA) *
                                                            (static_cast<std::int64_t>(m_Rank) - 1);
    m_MAXStamina = static_cast<int>(std::clamp<std::int64_t>(max, INT32_MIN, Common::PRM_MAX_STAMINA));
    m_Stamina = save.GetInt(Common::KEY_STAMINA, Common::PRM_BASE_STAMINA);

    // 3.7 Free draws and the two luck-potion stocks (a damaged list is read as two entries, padded with 0).
    m_DayFreeGatya = save.GetInt(Common::KEY_DAYLI_GATYA, DAILY_FREE_GATYA);
    m_EmptyPotionNum = {0, 0};
    m_PotionNum = save.GetIntList(Common::KEY_POTION, m_EmptyPotionNum);
    m_PotionNum.resize(m_EmptyPotionNum.size(), 0);
}

void RadyManager::InitWindows() {
    // Strictly in this order: the boxes count against the capacities the guild window sets, and the
    // party load below looks its members up in the loaded character box.
    if (IGuildUpdateWindow* w = m_GuildUpdateWind.Get()) {
        w->PUB_Init();
    }
    if (ICharcterListWindow* w = m_CharListWind.Get()) {
        w->PUB_Init();
    }
    if (IWeponListWindow* w = m_WeponListWind.Get()) {
        w->PUB_Init();
    }
    if (IItemListWindow* w = m_ItemListWind.Get()) {
        w->PUB_Init();
    }
    if (IAllMonsterListWindow* w = m_AllMonsterWind.Get()) {
        w->PUB_Init();
    }
    if (IAllWeponListWindow* w = m_AllWeponWind.Get()) {
        w->PUB_Init();
    }
    if (IQuestWindow* w = m_QuestWind.Get()) {
        w->PUB_Init();
    }
}

void RadyManager::FirstRunParty() {
    ICharcterListWindow* box = m_CharListWind.Get();
    if (box == nullptr) {
        return;
    }
    Preferences& prefs = Platform::Prefs();
    prefs.SetBool("BUG_SLOT", false);
    for (std::string_view key :
         {Common::KEY_EIEN1, Common::KEY_EIEN2, Common::KEY_EIEN3, Common::KEY_EIEN4, Common::KEY_EIEN5,
          Common::KEY_EIEN6, Common::KEY_EIEN7, Common::KEY_EIEN8, Common::KEY_EIEN9, Common::KEY_EIEN10}) {
        prefs.SetBool(key, false);
    }
    // The starters, their places and the end of the first run are one change of the save: a process
    // ended in the middle leaves either none of it, and the next start makes the starters again, or all
    // of it. Otherwise a second set of starters would crowd the first party's four places.
    std::vector<ST_GET_DATA> starters;
    for (int row : STARTER_ROWS) {
        starters.push_back(ST_GET_DATA{0, row, false});
    }
    SaveFile& save = Platform::Save();
    save.Transact([&] {
        box->PUB_AddChar(starters, false);
        box->PUB_FirstPartyIn();
        return save.SetBool(Common::KEY_FIRST_PT, false);
    });
}

void RadyManager::LoadParty() {
    SaveFile& save = Platform::Save();
    Preferences& prefs = Platform::Prefs();
    ICharcterListWindow* box = m_CharListWind.Get();

    // 5. The saved grid; a grid written before the fourth place existed is filled up with "null".
    StringGrid loaded = save.GetStringGrid(Common::KEY_PARTY, AllNullGrid());
    auto normalise = [&](const StringGrid& grid) {
        for (int i = 0; i < PARTY_SLOTS; ++i) {
            for (int j = 0; j < PARTY_PLACES; ++j) {
                const std::optional<std::string>* cell = Cell(grid, i, j);
                m_PartyIds[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    cell != nullptr ? **cell : std::string(Common::STR_NULL);
            }
        }
    };
    if (save.GetBool(Common::KEY_FIRST_PT, true)) {
        normalise(loaded);
        FirstRunParty();
        loaded = ToStringGrid(m_PartyIds);
    } else if (Cell(loaded, 0, 3) == nullptr) {
        StringGrid filled = AllNullGrid();
        for (int i = 0; i < PARTY_SLOTS; ++i) {
            for (int j = 0; j < PARTY_PLACES; ++j) {
                if (const std::optional<std::string>* cell = Cell(loaded, i, j)) {
                    filled[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = *cell;
                }
            }
        }
        save.SetStringGrid(Common::KEY_PARTY, filled);
        loaded = std::move(filled);
    }

    // 6. The shown party; a slot outside the five reads as the first.
    m_PartySlot = save.GetInt(Common::KEY_USE_SLOT, 0);
    if (m_PartySlot < 0 || m_PartySlot >= PARTY_SLOTS) {
        m_PartySlot = 0;
    }
    if (Text* text = m_PartySlotText.Get()) {
        text->SetText("パーティー" + std::to_string(m_PartySlot + 1));
    }

    // 7. Every place as a text, "null" where the grid has none.
    normalise(loaded);

    // 8. One-time repair: every party emptied and every membership mark cleared. The emptied grid is saved
    // with the marks, so the two never disagree (kept apart, a member could be sold out of its party).
    if (box != nullptr && prefs.GetBool("BUG_SLOT", true)) {
        m_PartyIds = m_EmptyPartyIds;
        box->PUB_ResetBugUseSlot();
        SaveParty();
        prefs.SetBool("BUG_SLOT", false);
    }

    // 9. One-time repair: places naming a character the box no longer has are emptied.
    if (box != nullptr && prefs.GetBool("MasterBUG", true)) {
        bool changed = false;
        for (auto& row : m_PartyIds) {
            for (std::string& id : row) {
                if (id != Common::STR_NULL && !box->PUB_GetCharData(id)) {
                    id = std::string(Common::STR_NULL);
                    changed = true;
                }
            }
        }
        if (changed) {
            SaveParty();
        }
        prefs.SetBool("MasterBUG", false);
    }

    // 10. The members' own records.
    ResolvePartyRecords();
}

void RadyManager::SaveParty() {
    Platform::Save().SetStringGrid(Common::KEY_PARTY, ToStringGrid(m_PartyIds));
}

void RadyManager::PUB_SetPartyIn(const CharcterDataPtr& data) {
    if (!data || m_PartySelectIdx < 0 || m_PartySelectIdx >= PARTY_PLACES) {
        return;
    }
    const auto slot = static_cast<std::size_t>(m_PartySlot);
    const auto place = static_cast<std::size_t>(m_PartySelectIdx);
    FillCard(m_PartyUI[place], *data);
    ShowFigure(m_PartySelectIdx, data.get());
    m_PartyIds[slot][place] = data->m_ID;
    m_PartyDatas[slot][place] = data;
    SaveParty();
}

void RadyManager::PUB_FirstSetParty(const CharcterDataPtr& data, int idx) {
    // Only the four places exist; the box may hold more characters than that.
    if (idx < 0 || idx >= PARTY_PLACES) {
        return;
    }
    m_PartySelectIdx = idx;
    if (data) {
        PUB_SetPartyIn(data);
        return;
    }
    m_PartyIds[static_cast<std::size_t>(m_PartySlot)][static_cast<std::size_t>(idx)] =
        std::string(Common::STR_NULL);
    SaveParty();
}

void RadyManager::OfferReview() {
    SaveFile& save = Platform::Save();
    if (save.GetBool(std::string(Common::KEY_MAIN_DGN) + "5", false) &&
        save.GetBool(Common::KEY_REVIEW, true)) {
        save.SetBool(Common::KEY_REVIEW, false);
        if (UIWindow* review = m_ReviewWind.Get()) {
            review->TurnOn();
        }
    }
}

void RadyManager::PUB_Title() {
    CanvasGroup* cover = m_LoadImage.Get();
    if (SceneChange* change = m_SceneChange.Get(); change != nullptr && cover != nullptr) {
        change->FadeInThenLoad(*cover, TITLE_SCENE, /*stopCoverTweens=*/false);
    }
}

void RadyManager::PUB_InfomationView() {
    if (UIWindow* info = m_InformationWind.Get()) {
        info->TurnOn();
    }
}

void RadyManager::Update() {
    const Input& input = GetEngine().GetInput();
    const ConfigWindow* config = m_Conf.Get();
    if (input.PointerDownThisFrame() && config != nullptr && config->m_tap && m_TapEF) {
        const Vec2 at = input.PointerPosition();
        GetEngine().Instantiate(m_TapEF, m_SafeTra.Get(), Vec3{at.x, at.y + 30.0f, -1.0f});
    }
    if (m_StaminaCntExec) {
        m_StaminaTotalSec -= GetEngine().GetTime().UnscaledDeltaTime();
        StaminaUpdate();
    }
}

}  // namespace dg
