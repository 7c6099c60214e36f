#pragma once

#include <climits>
#include <cmath>

namespace dg {

// Single-precision helpers for the battle's formulas. A float becomes an int by truncation toward
// zero after a clamp to the int range, so an infinite or huge intermediate (a content row with a
// defence of 0) saturates instead of being undefined; NaN reads as 0.
struct BattleMath {
    static int Trunc(float v) {
        if (std::isnan(v)) {
            return 0;
        }
        if (v >= 2147483520.0f) {  // the largest float below 2^31
            return INT_MAX;
        }
        if (v <= -2147483648.0f) {
            return INT_MIN;
        }
        return static_cast<int>(v);
    }
    // A wide result brought into the int range: the saturating arithmetic's one clamp.
    static int Sat(long long r) {
        if (r > INT_MAX) {
            return INT_MAX;
        }
        if (r < INT_MIN) {
            return INT_MIN;
        }
        return static_cast<int>(r);
    }
    // a x k without wrapping (criticals multiply whole damage numbers).
    static int MulSat(int a, int k) { return Sat(static_cast<long long>(a) * k); }
    static int SubSat(int a, int b) { return Sat(static_cast<long long>(a) - b); }
};

}  // namespace dg
