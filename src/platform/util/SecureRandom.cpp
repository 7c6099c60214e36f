#include "platform/util/SecureRandom.h"

#include <sodium.h>

#include <limits>

namespace dg {

bool SecureRandom::Available() {
    // sodium_init is safe to call again, but once is enough; a magic static keeps it to one thread.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::string> SecureRandom::Text(std::string_view alphabet, std::size_t length) {
    if (length == 0) {
        return std::string();
    }
    if (alphabet.empty() || alphabet.size() > std::numeric_limits<std::uint32_t>::max() || !Available()) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(length);
    const auto size = static_cast<std::uint32_t>(alphabet.size());
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(alphabet[randombytes_uniform(size)]);
    }
    return out;
}

std::optional<std::uint32_t> SecureRandom::Uniform(std::uint32_t upperExclusive) {
    if (upperExclusive == 0 || !Available()) {
        return std::nullopt;
    }
    return randombytes_uniform(upperExclusive);
}

}  // namespace dg
