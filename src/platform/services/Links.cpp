/*
 * Builds links from plain text with two escaping rules. The strict one turns each byte outside the
 * unreserved set into a percent escape and suits a single query value. The lenient one walks a
 * finished link and escapes just the bytes that cannot stand in it. The post link goes through
 * both in that order, which works because the lenient pass leaves the '%' of earlier escapes
 * alone.
 */
#include "platform/services/Links.h"

#include <cstddef>

namespace dg {

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

// Plain ASCII ranges keep the result independent of the locale, and UTF-8 bytes from 0x80 up never
// count as letters.
bool IsAlpha(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsUnreserved(unsigned char c) {
    return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Characters that never stand literally in a link; everything else (reserved delimiters and '%' of
// an existing escape included) is left alone.
bool NeedsEscapeInLink(unsigned char c) {
    if (c <= 0x20 || c >= 0x7F) {
        return true;
    }
    switch (c) {
        case '"':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
            return true;
        default:
            return false;
    }
}

// For '/' (0x2F) the high half gives 2 and the low half 15, so "%2F" is appended. The parameter
// must stay unsigned: a negative char would index outside HEX.
void AppendEscaped(std::string& out, unsigned char c) {
    out.push_back('%');
    out.push_back(HEX[c >> 4]);
    out.push_back(HEX[c & 0x0F]);
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string NormalizeAbsolute(std::string_view link) {
    std::string out;
    out.reserve(link.size() + 8);
    std::size_t i = 0;

    // Scheme: a letter, then letters, digits, '+', '-', '.', up to ':'.
    std::size_t colon = std::string_view::npos;
    if (!link.empty() && IsAlpha(static_cast<unsigned char>(link[0]))) {
        for (std::size_t k = 1; k < link.size(); ++k) {
            const auto c = static_cast<unsigned char>(link[k]);
            if (c == ':') {
                colon = k;
                break;
            }
            if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') {
                // Another character before the ':' means there is no scheme: "a/b:c" gets no
                // lower-casing and no added slash, just the escaping of the last loop.
                break;
            }
        }
    }
    if (colon != std::string_view::npos) {
        for (; i <= colon; ++i) {
            out.push_back(Lower(link[i]));
        }
        if (link.substr(i, 2) == "//") {
            out.append("//");
            i += 2;
            const std::size_t end = link.find_first_of("/?#", i);
            const std::size_t authorityEnd = end == std::string_view::npos ? link.size() : end;
            const std::size_t at = link.substr(i, authorityEnd - i).rfind('@');
            const std::size_t hostStart = at == std::string_view::npos ? i : i + at + 1;
            for (; i < authorityEnd; ++i) {
                const char c = i >= hostStart ? Lower(link[i]) : link[i];
                if (NeedsEscapeInLink(static_cast<unsigned char>(c))) {
                    AppendEscaped(out, static_cast<unsigned char>(c));
                } else {
                    out.push_back(c);
                }
            }
            if (i == link.size() || link[i] != '/') {
                out.push_back('/');
            }
        }
    }
    for (; i < link.size(); ++i) {
        const auto c = static_cast<unsigned char>(link[i]);
        if (NeedsEscapeInLink(c)) {
            AppendEscaped(out, c);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

}  // namespace

std::string UriEscape(std::string_view text) {
    std::string out;
    // Three output bytes per input byte is the worst case, so the string never regrows in the
    // loop.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string BuildMailLink(std::string_view address, std::string_view subject, std::string_view body) {
    std::string link = "mailto:";
    link.append(address);
    link.append("?subject=");
    link.append(UriEscape(subject));
    link.append("&body=");
    link.append(UriEscape(body));
    return link;
}

std::string BuildPostLink(std::string_view composerAddress, std::string_view text) {
    std::string link(composerAddress);
    // A composer address that already has a query gets the text as a further field.
    link.push_back(composerAddress.find('?') == std::string_view::npos ? '?' : '&');
    link.append("text=");
    link.append(UriEscape(text));
    return NormalizeAbsolute(link);
}

}  // namespace dg
