// The endless dungeon's window: its maintenance lock and the ranking it loads at every opening, the
// ten best guilds and then the player's own place, whose distance the battle compares a new run with.

#include <string>

#include "activities/dungeon/DungeonWidgets.h"
#include "activities/dungeon/DungeonWindow.h"
#include "core/Common.h"
#include "core/DungeonData.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/util/TextUtil.h"

namespace dg {
namespace {

using CommonLib::Common;
using W = DungeonWidgets;

std::string Km(std::int64_t distance) {
    return TextUtil::FormatN0(distance) + "km";
}

// Another player's display name as the ranking shows it: cut before a "^" that is not its first
// character.
std::string GuildName(const std::string& displayName) {
    const auto cut = displayName.find('^');
    return cut != std::string::npos && cut >= 1 ? Common::RemoveLeft(displayName, "^") : displayName;
}

}  // namespace

void DungeonWindow::PUB_MugenMente() {
    W::Show(m_MugenMenteLock, true);
    W::Show(m_MugenLock, false);
    if (CanvasGroup* alpha = m_MugenLockAlp.Get()) {
        alpha->SetAlpha(0.5f);
    }
}

void DungeonWindow::BTN_MugenOpen() {
    if (W::Shown(m_MugenMenteLock)) {
        ShowMes("<size=50>メンテナンス中です\n詳しくは公式Twitterをご覧ください</size>");
        return;
    }
    if (!m_MainDungeon[11]) {
        ShowMes("<size=50>「メインダンジョン：アカシックレコード」\nをクリアする必要があります </size>");
        return;
    }
    for (int p = 0; p < RANK_PLACES; ++p) {
        W::SetText(W::At(m_RankGildName, p), "読み込み中");
        W::SetText(W::At(m_RankGildKm, p), "---km");
    }
    GetLeaderboard();
    W::TurnOn(m_MugenWind);
}

void DungeonWindow::GetLeaderboard() {
    W::TurnOn(m_LoopLoadWind);
    Platform::Backend().GetLeaderboard(
        this, m_RadyMng ? m_RadyMng->m_MugenVer : std::string(), 0, RANK_PLACES,
        [this](const LeaderboardResult& result) { OnGetLeaderboardSuccess(result); },
        [this](const BackendError& error) { OnGetLeaderboardFailure(error); });
}

void DungeonWindow::OnGetLeaderboardSuccess(const LeaderboardResult& result) {
    for (int p = 0; p < RANK_PLACES; ++p) {
        W::SetText(W::At(m_RankGildName, p), "");
        W::SetText(W::At(m_RankGildKm, p), "km");
    }
    for (const LeaderboardEntry& entry : result.entries) {
        // A place outside the ten shown has no text to go to.
        if (entry.position < 0 || entry.position >= RANK_PLACES) {
            continue;
        }
        W::SetText(W::At(m_RankGildName, entry.position), GuildName(entry.displayName));
        W::SetText(W::At(m_RankGildKm, entry.position), Km(entry.statValue));
    }
    GetLeaderboardAroundPlayer();
}

void DungeonWindow::OnGetLeaderboardFailure(const BackendError&) {
    // The displays stay hidden for the rest of the home scene, also after a later success.
    W::Show(m_MugenObj1, false);
    W::Show(m_MugenObj2, false);
    W::Show(m_MugenLoadFailText, true);
    W::TurnOff(m_LoopLoadWind);
}

void DungeonWindow::GetLeaderboardAroundPlayer() {
    Platform::Backend().GetLeaderboardAroundPlayer(
        this, m_RadyMng ? m_RadyMng->m_MugenVer : std::string(), 1,
        [this](const LeaderboardResult& result) { OnGetLeaderboardAroundPlayerSuccess(result); },
        [this](const BackendError& error) { OnGetLeaderboardAroundPlayerFailure(error); });
}

void DungeonWindow::OnGetLeaderboardAroundPlayerSuccess(const LeaderboardResult& result) {
    W::SetText(m_MyRankGildRank, "---位");
    W::SetText(m_MyRankGildRankKm, "---km");
    for (const LeaderboardEntry& entry : result.entries) {
        if (entry.statValue > 0) {
            W::SetText(m_MyRankGildRank, std::to_string(entry.position + 1) + "位");
            W::SetText(m_MyRankGildRankKm, Km(entry.statValue));
            DungeonData::m_HighScore = entry.statValue;
        } else {
            DungeonData::m_HighScore = 0;
        }
    }
    W::TurnOff(m_LoopLoadWind);
}

void DungeonWindow::OnGetLeaderboardAroundPlayerFailure(const BackendError& error) {
    OnGetLeaderboardFailure(error);
}

}  // namespace dg
