#pragma once

#include <string>

namespace dg {

// The character box's member pick, opened by a party card: the chosen character takes the place of
// `member` ("null" for an empty place) in party `slot`, and the box hands it back through
// RadyManager::PUB_SetPartyIn.
class ICharcterMemberPick {
public:
    virtual ~ICharcterMemberPick() = default;

    virtual void PUB_SelectMemberModeOpen(int slot, const std::string& member) = 0;
};

}  // namespace dg
