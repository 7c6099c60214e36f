#pragma once

#include <cstdint>

namespace dg {

// Guild-rank experience: what each rank needs and how a run's experience pours into the saved rank.
// The result screen, the game-over screen and the save all walk the same steps, so they share these.
class RankExp {
public:
    static constexpr int MAX_RANK = 700;  // from here on experience no longer counts

    struct Progress {
        int rank = 1;
        int now = 0;     // experience held within the rank
        int next = 111;  // experience the rank needs in all
        bool operator==(const Progress&) const = default;
    };

    // Experience rank `rank` needs: 111 x rank x (rank / 100 + 1), the division on whole numbers. The
    // product is taken in single precision as the game always did; it is exact up to MAX_RANK.
    [[nodiscard]] static int NextExp(int rank);

    // Pours `exp` into `from`: whenever it reaches what the rank still needs (equality included) the
    // rank goes up and the count starts again; at MAX_RANK the rest is dropped. A rank at or above
    // MAX_RANK takes nothing.
    [[nodiscard]] static Progress Pour(Progress from, std::int64_t exp);
};

}  // namespace dg
