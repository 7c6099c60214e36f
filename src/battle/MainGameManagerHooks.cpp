// Operations of the combat rules, the bosses and the end of a run that the monsters, the spawner and
// the set-up already call. Each one records its call in the trace; where a later part of the battle
// owns the behaviour, the body here keeps the run going until it lands.

#include <climits>
#include <string>

#include "battle/MainGameManager.h"
#include "battle/StageManager.h"

namespace dg {
namespace {

int AddSat(int a, int b) {
    const long long r = static_cast<long long>(a) + b;
    return r > INT_MAX ? INT_MAX : (r < INT_MIN ? INT_MIN : static_cast<int>(r));
}

}  // namespace

void MainGameManager::PUB_UpdateDropUI(int monsterId) {
    ++m_MonsterKillCnt;
    if (monsterId >= 0 && monsterId < static_cast<int>(m_MonsterKill.size())) {
        m_MonsterKill[static_cast<std::size_t>(monsterId)] =
            AddSat(m_MonsterKill[static_cast<std::size_t>(monsterId)], 1);
    }
}

void MainGameManager::PUB_StageClear() {
    if (m_runEnded) {
        return;
    }
    m_runEnded = true;
    m_Exec = false;
    Trace("stage-clear");
}

void MainGameManager::GameOver(bool retia, bool mugen) {
    if (m_runEnded) {
        return;
    }
    m_runEnded = true;
    m_Exec = false;
    if (StageManager* stage = m_StgMng.Get()) {
        stage->PUB_MakeEnd();
    }
    Trace(std::string("game-over") + (retia ? " retia" : "") + (mugen ? " mugen" : ""));
}

}  // namespace dg
