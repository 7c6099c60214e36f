#pragma once

#include "collections/list/GridSource.h"
#include "core/records/AllCharcterData.h"
#include "online/friends/FriendIconCellView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class FriendWindow;
class ListView;
class RadyManager;

// The portrait picker: every character of the master, owned or not, five a row, rarity by rarity.
class FriendIconWindow : public Component, public GridSource<AllCharcterData, FriendIconCellView> {
public:
    void PUB_Init();
    void BTN_SelectIcon(const AllCharcterData& data);

    List m_MasterData;
    Ref<FriendWindow> m_FreWind;
    Ref<RadyManager> m_RadyMng;
    Ref<ListView> m_ListView;

protected:
    [[nodiscard]] const List& GridData() const override { return m_MasterData; }
    void FillRow(FriendIconCellView& row, const List& data, int start) override {
        row.SetData(data, start, this);
    }
};

}  // namespace dg
