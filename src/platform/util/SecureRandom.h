#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dg {

// Random values for secrets (login identifier, transfer password, device token), drawn from the
// operating system's cryptographic generator through libsodium. Never seeded, never scripted: a
// secret that a test could predict would be one an attacker could predict too. Every call answers
// nullopt if the generator could not be initialised, so a caller can refuse instead of handing out a
// weak secret.
class SecureRandom {
public:
    // `length` characters, each drawn uniformly from the bytes of `alphabet` (an ASCII alphabet).
    // An empty alphabet gives nullopt unless length is 0.
    static std::optional<std::string> Text(std::string_view alphabet, std::size_t length);
    // Uniform in [0, upperExclusive); nullopt for an empty range (upperExclusive 0).
    static std::optional<std::uint32_t> Uniform(std::uint32_t upperExclusive);
    // Starts the generator once; false when it cannot start. The game does not start without it.
    static bool Available();
};

}  // namespace dg
