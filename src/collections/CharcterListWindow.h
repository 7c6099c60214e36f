#pragma once

#include <string>
#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/ST_GET_DATA.h"
#include "hub/ports/ICharcterListWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class ParameterManager;
class RadyManager;
class Text;

// The character box: the single owner of the player's characters ("KeyChar"), the home controller's way
// to them, and its occupancy and luck-potion counters.
class CharcterListWindow : public Component, public ICharcterListWindow {
public:
    void PUB_Init() override;
    void PUB_AddChar(const std::vector<ST_GET_DATA>& get, bool gatya) override;
    void PUB_FirstPartyIn() override;
    void PUB_ResetBugUseSlot() override;
    [[nodiscard]] CharcterDataPtr PUB_GetCharData(const std::string& id) const override;
    [[nodiscard]] int PUB_GetBoxNum() const override;
    void PUB_BoxNumTextUpdate() override;
    void PUB_UpdatePotion() override;

    // A new owned character for `get`: level 1, luck 5 for a gacha SR or UR and 1 otherwise, job and
    // element from its master row (left unset when the tables have no such row).
    [[nodiscard]] static CharcterData NewCharcter(const ST_GET_DATA& get, bool gatya, std::string id,
                                                  const ParameterManager* prm);

    // Every owned character in acquisition order, which is also the saved order.
    std::vector<CharcterDataPtr> m_MasterData;

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    Ref<Text> m_ListNumText, m_PotionNumText, m_SPPotionNumText;

private:
    void SaveData();
};

}  // namespace dg
