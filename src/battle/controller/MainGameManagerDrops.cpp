// The loot roll of every kill: what dropped goes into the run holders as (monster id, row) pairs, with
// the monster's gold and experience; then the drop counter and the on-kill heals.

#include "battle/controller/MainGameManager.h"
#include "battle/ending/DropRoll.h"
#include "core/DropData.h"
#include "core/ParameterManager.h"
#include "platform/util/Random.h"

namespace dg {

// The bias is traced as whole hundredths, so 1.5 shows as 150.
DropRoll::Marker MainGameManager::PUB_MonsterKilled(int monsterId, float dropBias, const GameObject* anchor) {
    Trace("kill " + std::to_string(monsterId) + " bias " +
          std::to_string(static_cast<int>(dropBias * 100.0f)));
    return PUB_GetDrop(monsterId, dropBias, EnemyKind::Monster, anchor);
}

// An id outside the monster table rolls nothing and adds 0 gold and experience, but the popup
// call, the drop counter and PUB_KillSkill still run for the kill.
DropRoll::Marker MainGameManager::PUB_GetDrop(int monsterId, float dropBias, EnemyKind kind,
                                              const GameObject* anchor) {
    const ST_MONSTER_DETAIL* row = nullptr;
    if (m_PrmMng && monsterId >= 0 && monsterId < static_cast<int>(m_PrmMng->m_MonsterInfo.size())) {
        row = &m_PrmMng->m_MonsterInfo[static_cast<std::size_t>(monsterId)];
    }
    DropRoll::Marker marker = DropRoll::Marker::None;
    // Size before the roll: the marker is tested for weapons and items only, so a character drop
    // is recognised by this list having grown.
    std::size_t chars = DropData::m_DropCharID.size();
    if (row != nullptr) {
        Random& random = Random::Game();
        if (kind == EnemyKind::Boss) {
            std::array<int, 4> luc{};
            for (std::size_t i = 0; i < 4; ++i) {
                luc[i] = m_PP[i].LUC;
            }
            // A boss rolls twice, first the bonus with the four members' LUC, then its own drop;
            // only the second sets the marker.
            DropRoll::BossBonus(monsterId, row->drop, luc, random);
            marker = DropRoll::BossOwn(monsterId, row->drop, m_RareDropUp, dropBias, random);
        } else {
            marker = DropRoll::Shared(monsterId, row->drop, m_RareDropUp, dropBias, random);
        }
    }
    const int gold = row != nullptr ? row->DropGold : 0;
    const int exp = row != nullptr ? row->DropExp : 0;
    DropRoll::AddGoldExp(gold, exp);

    std::string what = "none";
    if (marker == DropRoll::Marker::Wepon) {
        // back() is read straight after the roll and relies on a Wepon marker meaning that an
        // entry was added to the list.
        what = "wepon " + std::to_string(DropData::m_DropWeponIDX.back());
    } else if (marker == DropRoll::Marker::Item) {
        what = "item " + std::to_string(DropData::m_DropItemIDX.back());
    } else if (DropData::m_DropCharID.size() > chars) {
        what = "char";
    }
    Trace("drop " + std::to_string(monsterId) + " " + what + " gold " + std::to_string(gold) + " exp " +
          std::to_string(exp) + " total " + std::to_string(DropData::m_DropGold) + "/" +
          std::to_string(DropData::m_DropExp));
    // -1 is no party slot, so Popup uses the anchor as given and draws nothing when it is null.
    Popup("gold", -1, gold, anchor);
    PUB_UpdateDropUI(monsterId);
    PUB_KillSkill();
    return marker;
}

}  // namespace dg
