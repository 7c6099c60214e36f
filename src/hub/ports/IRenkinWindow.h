#pragma once

#include "core/records/ItemData.h"
#include "platform/util/DateTime.h"

namespace dg {

// The alchemy window: its set-up, the boost, the materials the item box hands over, and the receipt.
class IRenkinWindow {
public:
    virtual ~IRenkinWindow() = default;

    virtual void PUB_Init(DateTime now) = 0;
    virtual void PUB_RenkinBoostExec() = 0;
    virtual void PUB_ReciveItem(ItemDataPtr data, int id, int RenkinKamaId) = 0;
    virtual void BTN_Recive() = 0;
};

}  // namespace dg
