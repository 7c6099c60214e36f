#pragma once

#include <string>

#include "core/master/ST_CHAR_DETAIL.h"
#include "core/records/CharcterData.h"

namespace dg {

// The party member detail: opened by a filled party card, and told to redraw its weapon part after an
// equipment change.
class IPartyDetailWindow {
public:
    virtual ~IPartyDetailWindow() = default;

    virtual void PUB_DetailOpen(const CharcterDataPtr& data, const ST_CHAR_DETAIL& row,
                                const std::string& rare) = 0;
    virtual void WeponSet() = 0;
};

}  // namespace dg
