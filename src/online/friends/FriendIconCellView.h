#pragma once

#include "collections/list/GridRow.h"
#include "core/records/AllCharcterData.h"
#include "online/friends/FriendRowCell.h"

namespace dg {

class FriendIconWindow;

// A row of five characters of the portrait picker.
class FriendIconCellView : public GridRow<AllCharcterData, FriendRowCell> {
public:
    void SetData(const List& data, int startingIndex, FriendIconWindow* FW) {
        Fill(data, startingIndex, [FW](FriendRowCell& cell) { cell.SetPicker(FW); });
    }
};

}  // namespace dg
