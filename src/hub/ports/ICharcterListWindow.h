#pragma once

#include <string>
#include <vector>

#include "core/records/CharcterData.h"
#include "core/records/ST_GET_DATA.h"

namespace dg {

// What the home controller needs of the character box: its set-up, the characters it takes in, the
// first run's party and the one-time party repair, and the look-ups the party grid resolves through.
class ICharcterListWindow {
public:
    virtual ~ICharcterListWindow() = default;

    virtual void PUB_Init() = 0;
    virtual void PUB_AddChar(const std::vector<ST_GET_DATA>& get, bool gatya) = 0;
    virtual void PUB_FirstPartyIn() = 0;
    virtual void PUB_ResetBugUseSlot() = 0;
    // The box's own record, not a copy; none for "null" or an identifier nobody has.
    [[nodiscard]] virtual CharcterDataPtr PUB_GetCharData(const std::string& id) const = 0;
    [[nodiscard]] virtual int PUB_GetBoxNum() const = 0;
    virtual void PUB_BoxNumTextUpdate() = 0;
    virtual void PUB_UpdatePotion() = 0;
};

}  // namespace dg
