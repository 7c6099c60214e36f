#pragma once

#include <string>
#include <vector>

#include "core/records/ItemData.h"
#include "hub/ports/IItemListWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class RadyManager;
class Text;

// The item box: the owner of the player's material units ("KeyItem"; units never stack) and its
// occupancy counter.
class ItemListWindow : public Component, public IItemListWindow {
public:
    void PUB_Init() override;
    void PUB_Add(const std::vector<int>& get) override;
    [[nodiscard]] int PUB_GetBoxNum() const override;
    void PUB_BoxNumTextUpdate() override;

    // A new unit of that item kind, in no alchemy slot.
    [[nodiscard]] static ItemData NewItem(int kind, std::string id);

    std::vector<ItemDataPtr> m_MasterData;

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    Ref<Text> m_ListNumText;

private:
    void SaveData();
};

}  // namespace dg
