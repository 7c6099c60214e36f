#pragma once

#include <string>
#include <tuple>

#include "platform/storage/RecordFields.h"

namespace dg {

// One member of the party that reached a distance in the endless dungeon, as published in the public
// user data "MugenKanri" (an array of four, keyed by the field names). Nothing reads it back.
struct MugenPartyKanri {
    std::string Name;      // the member's name from its master row
    int LV = 0;            // level
    int HP = 0;            // always published as 0
    int ATK = 0;           // battle attack
    int VIT = 0;           // battle defence
    float SPD = 0.0f;      // battle attack speed
    std::string WPN_Name;  // the weapon's name, "なし" when the member has none
    int WPN_RARE = 0;      // -1 when no weapon
    int WPN_IDX = 0;       // -1 when no weapon
    int WPN_LV = 0;        // -1 when no weapon

    static constexpr auto Fields() {
        return std::make_tuple(
            Field("Name", &MugenPartyKanri::Name), Field("LV", &MugenPartyKanri::LV),
            Field("HP", &MugenPartyKanri::HP), Field("ATK", &MugenPartyKanri::ATK),
            Field("VIT", &MugenPartyKanri::VIT), Field("SPD", &MugenPartyKanri::SPD),
            Field("WPN_Name", &MugenPartyKanri::WPN_Name), Field("WPN_RARE", &MugenPartyKanri::WPN_RARE),
            Field("WPN_IDX", &MugenPartyKanri::WPN_IDX), Field("WPN_LV", &MugenPartyKanri::WPN_LV));
    }

    bool operator==(const MugenPartyKanri&) const = default;
};

}  // namespace dg
