#pragma once

#include <string>
#include <vector>

#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"
#include "hub/ports/IWeponListWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class RadyManager;
class Text;

// The weapon box: the owner of the player's weapons ("KeyWepn") and its occupancy counter.
class WeponListWindow : public Component, public IWeponListWindow {
public:
    void PUB_Init() override;
    void PUB_Add(const std::vector<ST_GET_WPN_DATA>& get) override;
    [[nodiscard]] int PUB_GetBoxNum() const override;
    [[nodiscard]] WeponDataPtr PUB_GetData(const std::string& id) const override;
    void PUB_BoxNumTextUodate() override;

    // A new owned weapon of that rarity, row and level, not in use.
    [[nodiscard]] static WeponData NewWepon(const ST_GET_WPN_DATA& get, std::string id);

    std::vector<WeponDataPtr> m_MasterData;

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    Ref<Text> m_ListNumText;

private:
    void SaveData();
};

}  // namespace dg
