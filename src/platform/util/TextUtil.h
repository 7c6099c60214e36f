#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dg {

// Game text is UTF-8; the places the game counts "characters" count UTF-16 units, and every number
// shown goes through here so each screen formats the same way. Output is always in the invariant
// style (a '.' decimal point, ',' thousands groups), whatever locale the machine runs in: nothing
// here consults the C or C++ locale.
class TextUtil {
public:
    // --- UTF-16 units over UTF-8 text ---------------------------------------------------------
    // A code point above U+FFFF counts 2 (a surrogate pair), any other 1. A byte that does not start
    // a well-formed UTF-8 sequence counts 1, as the replacement character it would display as.
    static std::size_t Utf16Length(std::string_view utf8);
    // The same count for text that must be well-formed (names, keys and messages a server takes in):
    // nothing when any byte does not belong to a well-formed sequence.
    static std::optional<std::size_t> Utf16LengthIfWellFormed(std::string_view utf8);
    // The code points of well-formed text; nothing when any byte does not belong to a well-formed
    // sequence.
    static std::optional<std::u32string> CodePointsIfWellFormed(std::string_view utf8);
    // The longest prefix of at most `maxUnits` UTF-16 units. It never ends inside a UTF-8 sequence,
    // and a pair that would straddle the limit is left out whole (so the result may be one unit
    // short of maxUnits).
    static std::string Utf16Cut(std::string_view utf8, std::size_t maxUnits);

    // --- numbers --------------------------------------------------------------------------------
    // "N0": digits in groups of three with ',' ("-1,234,567"); int arguments promote losslessly.
    static std::string FormatN0(std::int64_t value);

    // Fixed decimals ("F1", "0.0", "f3"). The one rounding rule: round half away from zero, applied
    // to the exact value the float or double holds. A float converts to double exactly, so
    //   1.25  (exact)               -> "1.3"
    //   0.35f (0.3499999940...)     -> "0.3"
    //   0.05f (0.0500000007...)     -> "0.1"
    //   2.45f (2.4500000476...)     -> "2.5"
    // A result that rounds to zero shows no sign ("-0.01" at one decimal is "0.0"). NaN and the
    // infinities read "NaN", "Infinity", "-Infinity". `decimals` is clamped to [0, 30].
    static std::string FormatFixed(double value, int decimals);

    // The default float-to-text conversion: the shortest digits that read back as the same float
    // (1.5f -> "1.5", 2.0f -> "2", 0.1f -> "0.1", 59.94f -> "59.94"). Plain notation for decimal
    // exponents -5 to 14; outside that "1.5E+20" / "1E-07" (exponent sign and at least two digits).
    // Negative zero reads "-0".
    static std::string FormatDefault(float value);

    // Clock fields: at least two digits, zero-padded ("05", "12", "123", "-05").
    static std::string TwoDigits(int value);

    // Float to int as the game's arithmetic does it: clamp to the int range, then truncate toward
    // zero; NaN gives 0. (A plain cast is undefined outside the range.)
    static int TruncToInt(double value);
};

}  // namespace dg
