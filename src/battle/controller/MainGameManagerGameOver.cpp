// Every other end of a run and the way back: the game over in its three forms (a defeat, the end of an
// endless run, a retirement), its screen and rank gauge, the endless distance posted to the ranking
// with the published party, and the end button that saves the kill counts and goes home.

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/controller/MainGameManager.h"
#include "battle/ending/DropRoll.h"
#include "battle/ending/RankExp.h"
#include "battle/stage/StageManager.h"
#include "core/Common.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "core/audio/AudioManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "core/enums/EnumCast.h"
#include "core/records/CharcterData.h"
#include "core/records/MugenPartyKanri.h"
#include "core/records/WeponData.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/RecordFields.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/TextUtil.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr const char* HOME_SCENE = "Rady";
constexpr const char* NO_WEPON = "なし";

void FadeIn(const Ref<CanvasGroup>& g) {
    if (CanvasGroup* group = g.Get()) {
        UITweens::Fade(*group, 1.0f, 0.3, Clock::Real);
    }
}

void Window(const Ref<UIWindow>& w, bool on) {
    if (UIWindow* window = w.Get()) {
        on ? window->TurnOn() : window->TurnOff();
    }
}

IBackend* Backend() {
    return Platform::Installed() ? &Platform::Backend() : nullptr;
}

template <class T>
const T* At(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

void MainGameManager::GameOver(bool retia, bool mugen) {
    if (m_runEnded) {
        return;
    }
    m_runEnded = true;

    // 1. The battle stops and the screen comes up over it.
    m_Exec = false;
    if (StageManager* stage = m_StgMng.Get()) {
        stage->PUB_MakeEnd();
    }
    Trace("bgm-fade-stop");
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_FadeStopBGM();
    }
    PUB_PlayGSE(ToInt(EN_GAME_SE::GAME_OVER));
    Trace("unload-unused-assets");
    Engine& engine = GetEngine();
    engine.SetTimeScale(0.0f);
    // A pause window still open (a wipe that came on real time) would hide the screen for good.
    Window(m_PoseWind, false);
    Window(m_RetiaWind, false);
    if (GameObject* w = m_GameOverWind.Get()) {
        w->SetActive(true);
    }

    // 2. The title drops in letter by letter; 3. then the end button.
    for (std::size_t k = 0; k < m_GameOverText.size(); ++k) {
        Text* letter = m_GameOverText[k].Get();
        if (letter == nullptr) {
            continue;
        }
        const double d = 0.2 + 0.1 * static_cast<double>(k);
        TransformTweens::LocalMoveY(letter->GetTransform(), 0.0f, 0.7, Clock::Real).SetDelay(d);
        TransformTweens::LocalRotate(letter->GetTransform(), 0.0f, 0.1, Clock::Real).SetDelay(d + 0.3);
        UITweens::ToColor(*letter, Color::White(), 0.4, Clock::Real).SetDelay(d);
    }
    if (GameObject* back = m_BackBtn.Get()) {
        TransformTweens::Scale(back->GetTransform(), 1.0f, 0.5, Clock::Real).SetDelay(1.5);
    }

    if (!retia) {
        // 4. A defeat keeps the gold and the rank experience gathered.
        FadeIn(m_GameOverGoldAlp);
        if (Text* gold = m_GameOverGoldText.Get()) {
            UITweens::Counter(*gold, 0, DropData::m_DropGold, DropData::m_DropGold * 0.001, Clock::Real, true)
                .SetDelay(0.2);
        }
        SaveExp();
        if (Text* exp = m_GameOverRankPointText.Get()) {
            exp->SetText(std::to_string(DropData::m_DropExp));
        }
        FadeIn(m_GameOverRankGageCan);
        FadeIn(m_GameOverRankPointAlp);
        ScheduleReal(0.3, [this] { GetExpLoopGameOver(); });
    } else if (mugen) {
        // 5. The endless end shows and posts the distance reached, and keeps nothing else.
        FadeIn(m_GameOverGoalAlp);
        if (Text* goal = m_GameOverGoalText.Get()) {
            goal->SetText(TextUtil::FormatN0(EndlessDistance()) + "km");
        }
        UpdatePlayerStatistics();
    }
    // 6. A retirement keeps nothing and posts nothing.
    Trace(std::string("game-over") + (retia ? " retia" : "") + (mugen ? " mugen" : ""));
}

int MainGameManager::EndlessDistance() const {
    float x = 0.0f;
    if (const GameObject* my = m_MyPos.Get()) {
        x = my->GetTransform().Position().x;
    }
    // Kept within the int's range before the truncation: a position is never that far, but a
    // conversion out of range is undefined.
    x = std::isfinite(x) ? std::fmax(std::fmin(x, 2.0e9f), -2.0e9f) : 0.0f;
    return static_cast<int>(x) - m_StartPosX;
}

void MainGameManager::GetExpLoopGameOver() {
    if (m_Tmprank >= RankExp::MAX_RANK) {
        return;
    }
    const int need = m_Tmpnext_exp - m_Tmpnow_exp;
    Text* text = m_GameOverRankPointText.Get();
    Image* gauge = m_GameOverRankGage.Get();
    if (m_Tmpexp < need) {
        m_Tmpnow_exp += m_Tmpexp;
        if (text != nullptr) {
            UITweens::Counter(*text, 0, m_Tmpexp, 0.5, Clock::Real, true);
        }
        if (gauge != nullptr) {
            UITweens::FillAmount(*gauge, static_cast<float>(m_Tmpnow_exp) / static_cast<float>(m_Tmpnext_exp),
                                 0.5, Clock::Real);
        }
        return;
    }
    m_Tmpexp -= need;
    ++m_Tmprank;
    m_Tmpnow_exp = 0;
    m_Tmpnext_exp = RankExp::NextExp(m_Tmprank);
    if (Text* rank = m_GameOverRankText.Get()) {
        rank->SetText(std::to_string(m_Tmprank));
    }
    if (text != nullptr) {
        UITweens::Counter(*text, m_Tmpexp, DropRoll::AddSat(m_Tmpexp, need), 0.5, Clock::Real, true);
    }
    // This screen plays no sound at a rank-up.
    const auto next = [this] {
        if (Image* g = m_GameOverRankGage.Get()) {
            g->SetFillAmount(0.0f);
        }
        if (m_Tmprank < RankExp::MAX_RANK) {
            GetExpLoopGameOver();
        }
    };
    if (gauge != nullptr) {
        UITweens::FillAmount(*gauge, 1.0f, 0.5, Clock::Real).OnComplete(next);
    } else {
        ScheduleReal(0.5, next);
    }
}

void MainGameManager::UpdatePlayerStatistics() {
    Window(m_LoadLoopWind, true);
    const int distance = EndlessDistance();
    // Only a distance above the best for the current ranking is posted. The best itself is the home
    // scene's to read again from the ranking; the battle leaves it as it was.
    if (DungeonData::m_HighScore >= distance) {
        Window(m_LoadLoopWind, false);
        Trace("mugen-no-post " + std::to_string(distance));
        return;
    }
    IBackend* backend = Backend();
    if (backend == nullptr) {
        OnUpdatePlayerStatisticsFailure(BackendError{});
        return;
    }
    Trace("mugen-post " + DungeonData::m_MugenVer + " " + std::to_string(distance));
    backend->UpdateStatistics(
        this, {StatisticUpdate{DungeonData::m_MugenVer, distance}},
        [this] { OnUpdatePlayerStatisticsSuccess(); },
        [this](const BackendError& e) { OnUpdatePlayerStatisticsFailure(e); });
}

void MainGameManager::OnUpdatePlayerStatisticsSuccess() {
    RegistPartyData();
}

void MainGameManager::OnUpdatePlayerStatisticsFailure(const BackendError& error) {
    Trace("mugen-post-failed " + error.message);
    Window(m_LoadLoopWind, false);
    Window(m_MugenErrorWind, true);
}

void MainGameManager::RegistPartyData() {
    std::vector<MugenPartyKanri> party;
    for (std::size_t i = 0; i < 4; ++i) {
        MugenPartyKanri m;
        const CharcterData* c = DungeonData::m_PartyData[i].get();
        if (c != nullptr && m_PrmMng) {
            if (const ST_CHAR_INFO* info = At(m_PrmMng->m_CharInfo, c->m_Rare)) {
                if (const ST_CHAR_DETAIL* row = At(info->get, c->m_Idx)) {
                    m.Name = row->Name;
                }
            }
            m.LV = c->m_LV;
        }
        // The battle values of the build; running buffs are kept apart from them.
        m.ATK = m_PP[i].ATK;
        m.VIT = m_PP[i].VIT;
        m.SPD = m_PP[i].SPD;
        m.HP = 0;
        const WeponData* w = DungeonData::m_WeponData[i].get();
        const ST_WEPON_DETAIL* wrow = nullptr;
        if (c != nullptr && c->m_WeponId != "null" && w != nullptr && m_PrmMng) {
            if (const ST_WEPON_INFO* info = At(m_PrmMng->m_WeponInfo, w->m_Rare)) {
                wrow = At(info->get, w->m_Idx);
            }
        }
        if (wrow != nullptr) {
            m.WPN_Name = wrow->Name;
            m.WPN_RARE = w->m_Rare;
            m.WPN_IDX = w->m_Idx;
            m.WPN_LV = w->m_LV;
        } else {
            m.WPN_Name = NO_WEPON;
            m.WPN_RARE = -1;
            m.WPN_IDX = -1;
            m.WPN_LV = -1;
        }
        party.push_back(m);
    }
    IBackend* backend = Backend();
    if (backend == nullptr) {
        OnUpdatePlayerStatisticsFailure(BackendError{});
        return;
    }
    const std::string json = EncodeRecords(party).dump();
    backend->UpdateUserData(
        this, {{std::string(Common::KEY_MUGEN_KANRI), json}}, UserDataPermission::Public,
        [this] { Window(m_LoadLoopWind, false); },
        [this](const BackendError& e) { OnUpdatePlayerStatisticsFailure(e); });
}

void MainGameManager::RegistRank(int rank) {
    IBackend* backend = Backend();
    if (backend == nullptr) {
        return;
    }
    // Nothing waits for the answer: the saved rank is already written.
    backend->UpdateUserData(
        this, {{std::string(Common::KEY_PROF_RANK), std::to_string(rank)}}, UserDataPermission::Public, [] {},
        [](const BackendError&) {});
}

void MainGameManager::BTN_End() {
    // The button, result button 1 and the back key all lead here; the kill counts go in once.
    if (m_ended) {
        return;
    }
    m_ended = true;
    if (m_Save != nullptr) {
        const std::string daily = std::string(Common::KEY_DAYLI_QUEST) + "4";
        m_Save->SetInt(daily, DropRoll::AddSat(m_Save->GetInt(daily, 0), m_MonsterKillCnt));
        m_Save->SetInt(Common::KEY_TOTAL_MONSTER,
                       DropRoll::AddSat(m_Save->GetInt(Common::KEY_TOTAL_MONSTER, 0), m_MonsterKillCnt));
        m_Save->SetIntList(Common::KEY_KILL_MONSTER, m_MonsterKill);
    }
    if (CanvasGroup* title = m_Title.Get()) {
        title->SetAlpha(0.0f);
    }
    if (CanvasGroup* cover = m_LoadImage.Get()) {
        cover->SetAlpha(0.0f);
        cover->GetGameObject().SetActive(true);
        UITweens::Fade(*cover, 1.0f, 0.5, Clock::Real);
    }
    if (GameObject* loading = m_LoadChar.Get()) {
        loading->SetActive(true);
    }
    Trace("end kills " + std::to_string(m_MonsterKillCnt));
    EndToLoad();
}

void MainGameManager::EndToLoad() {
    m_load = GetEngine().Scenes().LoadSceneAsync(HOME_SCENE);
    m_load->allowSceneActivation = false;
    ScheduleReal(0.5, [this] { WaiteLoad(); });
}

void MainGameManager::WaiteLoad() {
    // The home scene runs at the normal clock whatever the battle left.
    GetEngine().SetTimeScale(1.0f);
    if (m_load) {
        m_load->allowSceneActivation = true;
    }
    Trace("home-activation");
}

}  // namespace dg
