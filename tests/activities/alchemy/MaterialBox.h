#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/ItemData.h"
#include "hub/home/RadyManager.h"
#include "hub/ports/IItemListWindow.h"
#include "hub/ports/IItemRenkinSelect.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg::test {

// An item box with the box's side of choosing alchemy materials, kept in memory: it holds the choice of
// one cauldron at a time, tells the alchemy window that the earlier cauldron's slots are empty when it
// turns to another, and deletes the used items. `quiet` makes it an older box that turns without
// telling, as a way to put the same item in two cauldrons.
class MaterialBox : public Component, public IItemRenkinSelect, public IItemListWindow {
public:
    Ref<RadyManager> mng;
    std::vector<ItemDataPtr> items;
    std::vector<std::vector<std::string>> deleted;
    int remembered = -1;
    int slot = -1;
    bool quiet = false;
    std::string held[3] = {"null", "null", "null"};

    ItemDataPtr Own(const std::string& id, int kind) {
        auto item = std::make_shared<ItemData>();
        item->m_ID = id;
        item->m_Idx = kind;
        items.push_back(item);
        return item;
    }
    // The player taps item `id` in the box opened for a slot, and picks it.
    void Pick(const std::string& id) {
        ItemDataPtr item = Find(id);
        if (held[slot] != "null") {
            ReleaseSlot(slot);
        }
        Hold(item, slot);
        mng->PUB_SelectRenkinItem(item, -1, -1);
    }

    // --- IItemRenkinSelect
    void PUB_Delete(const std::vector<std::string>& ids) override {
        deleted.push_back(ids);
        std::erase_if(items, [&](const ItemDataPtr& i) {
            return std::find(ids.begin(), ids.end(), i->m_ID) != ids.end();
        });
    }
    void PUB_SelectRenkinModeOpen(int id, int SelectId, bool AllSelecMode) override {
        if (SelectId != remembered || AllSelecMode) {
            TurnTo(SelectId);
        }
        slot = id;
    }
    ItemDataPtr PUB_GetRenkinRecipItem(int item, int SelectId, int id) override {
        if (SelectId != remembered) {
            TurnTo(SelectId);
        }
        if (item == -1) {
            held[id] = "null";
            return std::make_shared<ItemData>();
        }
        for (const ItemDataPtr& i : items) {
            if (i->m_Idx == item && i->m_UseRenkinSlot == -1) {
                Hold(i, id);
                return i;
            }
        }
        return nullptr;
    }
    void PUB_RenkinEnd(int SelectId) override {
        if (SelectId == remembered) {
            for (int k = 0; k < 3; ++k) {
                ReleaseSlot(k);
            }
        }
    }

    // --- IItemListWindow
    void PUB_Init() override {}
    void PUB_Add(const std::vector<int>& get) override {
        for (int kind : get) {
            Own("new" + std::to_string(items.size()), kind);
        }
    }
    [[nodiscard]] int PUB_GetBoxNum() const override { return static_cast<int>(items.size()); }
    void PUB_BoxNumTextUpdate() override {}

private:
    ItemDataPtr Find(const std::string& id) const {
        for (const ItemDataPtr& i : items) {
            if (i->m_ID == id) {
                return i;
            }
        }
        return nullptr;
    }
    void Hold(const ItemDataPtr& item, int k) {
        item->m_UseRenkinSlot = k;
        item->m_Colect = true;
        held[k] = item->m_ID;
    }
    void ReleaseSlot(int k) {
        if (ItemDataPtr item = Find(held[k])) {
            item->m_UseRenkinSlot = -1;
            item->m_Colect = false;
        }
        held[k] = "null";
    }
    void TurnTo(int c) {
        if (remembered != -1 && !quiet) {
            for (int k = 0; k < 3; ++k) {
                mng->PUB_SelectRenkinItem(nullptr, k, remembered);
            }
        }
        remembered = c;
        for (int k = 0; k < 3; ++k) {
            ReleaseSlot(k);
        }
    }
};

}  // namespace dg::test
