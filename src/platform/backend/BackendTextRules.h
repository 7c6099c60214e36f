#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dg {

// What the local backend accepts in the texts a client sends, as a hosted service would.
//
// A display name is well-formed UTF-8 and may hold any character except:
//   - control characters U+0000 to U+001F and U+007F to U+009F (NUL, tabs and line breaks among them),
//     and the line and paragraph separators U+2028 and U+2029;
//   - invisible format characters: the soft hyphen U+00AD, U+061C, U+180E, the zero-width characters
//     U+200B to U+200F, the bidirectional embeddings, overrides and isolates U+202A to U+202E and
//     U+2066 to U+2069, U+2060 to U+2064, U+206A to U+206F, U+FEFF, U+FFF9 to U+FFFB and the tag
//     characters U+E0000 to U+E007F;
//   - noncharacters (U+FDD0 to U+FDEF and the last two code points of every plane);
//   - '<' and '>', so that no rich-text tag can be formed;
// and it must hold at least one character that is not blank (spaces U+0020, U+00A0, U+1680, U+2000
// to U+200A, U+202F, U+205F, U+3000, and the Hangul fillers U+115F, U+1160, U+3164, U+FFA0).
//
// A user-data key is ASCII letters, digits, '_', '-' and '.' only, so it can never pass for another
// key by case, spaces, NUL or a look-alike letter (the operator-key check then ignores ASCII case).
class BackendTextRules {
public:
    // Why `name` may not be a display name; nothing when it may. Lengths are checked elsewhere.
    static std::optional<std::string> DisplayNameProblem(std::string_view name);
    static bool IsKeyText(std::string_view key);
    // The same key but for ASCII case ("pena" and "Pena").
    static bool SameKeyIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace dg
