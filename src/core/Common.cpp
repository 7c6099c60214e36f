#include "core/Common.h"

#include <cstdio>
#include <cstdlib>

#include "platform/util/Random.h"
#include "platform/util/SecureRandom.h"

namespace dg::CommonLib {

std::string Common::RemoveLeft(std::string_view str, std::string_view removeStr) {
    const auto at = str.find(removeStr);
    if (at == std::string_view::npos) {
        return std::string(str);
    }
    return std::string(str.substr(0, at));
}

std::string Common::RemoveRight(std::string_view str, std::string_view removeStr) {
    const auto at = str.find(removeStr);
    if (at == std::string_view::npos) {
        return std::string(str);
    }
    // Every caller cuts at a one-character separator; skipping the whole separator is the same thing
    // there and stays on a character boundary for multi-byte ones.
    return std::string(str.substr(at + removeStr.size()));
}

std::string Common::GenerateCustomID() {
    constexpr int kLength = 4;
    std::string id;
    do {
        id.clear();
        for (int i = 0; i < kLength; ++i) {
            id.push_back(ID_CHARACTERS[Random::Game().Range(0, static_cast<int>(ID_CHARACTERS.size()))]);
        }
        // "null" is how records say "no identifier"; a record carrying it would be lost, so draw again.
    } while (id == STR_NULL);
    return id;
}

std::string Common::GenerateCustomNumber() {
    constexpr std::size_t kLength = 8;
    // The game does not start without the cryptographic source, so it is there. Were it gone all the
    // same, no password may come from anywhere else: stop rather than hand out a guessable or empty one.
    std::optional<std::string> number = SecureRandom::Text(PW_CHARACTERS, kLength);
    if (!number) {
        std::fputs("dungeon-guild: the cryptographic random source is gone; no password can be made\n",
                   stderr);
        std::abort();
    }
    return *number;
}

}  // namespace dg::CommonLib
