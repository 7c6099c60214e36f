#include "core/Common.h"

#include <sodium.h>

#include "platform/util/Random.h"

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
    constexpr int kLength = 8;
    // sodium_init is safe to call again; it returns 1 once the library is already set up.
    if (sodium_init() < 0) {
        return {};
    }
    std::string number;
    for (int i = 0; i < kLength; ++i) {
        number.push_back(PW_CHARACTERS[randombytes_uniform(static_cast<uint32_t>(PW_CHARACTERS.size()))]);
    }
    return number;
}

}  // namespace dg::CommonLib
