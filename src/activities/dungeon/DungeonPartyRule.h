#pragma once

#include <array>
#include <string>

namespace dg {

// The party tests a launch makes against its dungeon's rule: which tests each kind of launch applies
// for which rule, in their order, and the toast of the first that fails. Pure: it reads only the three
// fields of the four members that the tests look at.
class DungeonPartyRule {
public:
    enum class Launch { Main, Event, Undersea, Endless, Big, Labo };

    // What the tests read of one member.
    struct Member {
        int job = 0;      // EN_JOB_TYPE, 0 ("no job") counting as a job of its own
        int zokusei = 0;  // EN_ZOKUSEI
        int rare = 0;     // EN_RARE_TYPE
    };
    using Party = std::array<Member, 4>;

    // The toast of the first refusal, members in party order; empty when the party may go.
    [[nodiscard]] static std::string Refusal(Launch launch, int rule, const Party& party);
};

}  // namespace dg
