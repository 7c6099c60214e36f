#include "platform/util/TextUtil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace dg {

namespace {

struct Sequence {
    std::size_t bytes;
    std::size_t units;
};

bool IsContinuation(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

// One well-formed UTF-8 sequence at `i`, by the table of valid byte ranges (no overlong forms, no
// encoded surrogates, nothing past U+10FFFF); anything else is a lone byte.
Sequence SequenceAt(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const std::size_t left = s.size() - i;
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (b0 < 0x80u) {
        return {1, 1};
    }
    if (b0 >= 0xC2u && b0 <= 0xDFu) {
        if (left >= 2 && IsContinuation(at(1))) {
            return {2, 1};
        }
    } else if (b0 >= 0xE0u && b0 <= 0xEFu) {
        if (left >= 3) {
            const unsigned char b1 = at(1);
            const bool secondOk = b0 == 0xE0u   ? (b1 >= 0xA0u && b1 <= 0xBFu)
                                  : b0 == 0xEDu ? (b1 >= 0x80u && b1 <= 0x9Fu)
                                                : IsContinuation(b1);
            if (secondOk && IsContinuation(at(2))) {
                return {3, 1};
            }
        }
    } else if (b0 >= 0xF0u && b0 <= 0xF4u) {
        if (left >= 4) {
            const unsigned char b1 = at(1);
            const bool secondOk = b0 == 0xF0u   ? (b1 >= 0x90u && b1 <= 0xBFu)
                                  : b0 == 0xF4u ? (b1 >= 0x80u && b1 <= 0x8Fu)
                                                : IsContinuation(b1);
            if (secondOk && IsContinuation(at(2)) && IsContinuation(at(3))) {
                return {4, 2};
            }
        }
    }
    return {1, 1};
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// True when `value` lies exactly halfway between two neighbours at `decimals` places. With value =
// m * 2^e and m odd, value * 10^d * 2 = m * 5^d * 2^(e + d + 1) is an odd integer exactly when
// e = -(d + 1).
bool IsExactTie(double value, int decimals) {
    if (value == 0.0) {
        return false;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1u;
        ++exponent;
    }
    return exponent == -(decimals + 1);
}

}  // namespace

std::size_t TextUtil::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Sequence seq = SequenceAt(utf8, i);
        units += seq.units;
        i += seq.bytes;
    }
    return units;
}

std::optional<std::size_t> TextUtil::Utf16LengthIfWellFormed(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Sequence seq = SequenceAt(utf8, i);
        if (seq.bytes == 1 && static_cast<unsigned char>(utf8[i]) >= 0x80u) {
            return std::nullopt;  // a lone byte: not part of any well-formed sequence
        }
        units += seq.units;
        i += seq.bytes;
    }
    return units;
}

std::optional<std::u32string> TextUtil::CodePointsIfWellFormed(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const Sequence seq = SequenceAt(utf8, i);
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (seq.bytes == 1 && b0 >= 0x80u) {
            return std::nullopt;
        }
        // The lead byte's payload bits, then six bits from each continuation byte.
        static constexpr unsigned char LEAD_MASK[] = {0, 0x7Fu, 0x1Fu, 0x0Fu, 0x07u};
        char32_t cp = b0 & LEAD_MASK[seq.bytes];
        for (std::size_t k = 1; k < seq.bytes; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        }
        out.push_back(cp);
        i += seq.bytes;
    }
    return out;
}

std::string TextUtil::Utf16Cut(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t end = 0;
    while (end < utf8.size()) {
        const Sequence seq = SequenceAt(utf8, end);
        if (units + seq.units > maxUnits) {
            break;
        }
        units += seq.units;
        end += seq.bytes;
    }
    return std::string(utf8.substr(0, end));
}

std::string TextUtil::FormatN0(std::int64_t value) {
    // Work on the magnitude as unsigned so the most negative value has one too.
    const bool negative = value < 0;
    std::uint64_t magnitude =
        negative ? (~static_cast<std::uint64_t>(value) + 1u) : static_cast<std::uint64_t>(value);
    std::array<char, 32> buf{};
    std::size_t pos = buf.size();
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) {
            buf[--pos] = ',';
        }
        buf[--pos] = static_cast<char>('0' + magnitude % 10u);
        magnitude /= 10u;
        ++digits;
    } while (magnitude != 0);
    if (negative) {
        buf[--pos] = '-';
    }
    return std::string(buf.data() + pos, buf.size() - pos);
}

std::string TextUtil::FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    decimals = decimals < 0 ? 0 : (decimals > 30 ? 30 : decimals);
    // to_chars rounds the exact binary value correctly, ties to even. Only an exact tie can differ
    // from our half-away rule; stepping one ulp outward moves it off the tie (an ulp there is at
    // most 2^-(d+1), far less than the 10^-d to the next boundary) and rounds it away from zero.
    double v = value;
    if (IsExactTie(v, decimals)) {
        v = std::nextafter(
            v, v > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
    }
    std::array<char, 400> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
    std::string out(buf.data(), res.ptr);
    if (!out.empty() && out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) {
        out.erase(0, 1);
    }
    return out;
}

std::string TextUtil::FormatDefault(float value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // Shortest round-trip digits in scientific form ("-1.2345e-07"), then laid out by our own rule so
    // the notation does not depend on a library's choice between plain and exponent forms.
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    const std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const std::size_t ePos = sci.find('e');
    std::string_view mantissa = sci.substr(0, ePos);
    int exponent = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);

    std::string out;
    if (!mantissa.empty() && mantissa.front() == '-') {
        out.push_back('-');
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') {
            digits.push_back(c);
        }
    }
    if (exponent >= 15 || exponent < -5) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int e = exponent < 0 ? -exponent : exponent;
        if (e < 10) {
            out.push_back('0');
        }
        out += std::to_string(e);
    } else if (exponent >= 0) {
        const auto intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out.push_back('.');
            out.append(digits, intDigits);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string TextUtil::TwoDigits(int value) {
    const auto wide = static_cast<std::int64_t>(value);
    const std::int64_t magnitude = wide < 0 ? -wide : wide;
    std::string out;
    if (wide < 0) {
        out.push_back('-');
    }
    if (magnitude < 10) {
        out.push_back('0');
    }
    out.append(std::to_string(magnitude));
    return out;
}

int TextUtil::TruncToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace dg
