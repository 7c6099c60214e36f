#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dg {

// How the backend keeps and checks save-transfer passwords. The password itself is never stored:
// only a slow salted hash, whose strength is set here (the defaults are libsodium's interactive
// level; tests turn it down to the minimum).
struct SaveTransferSettings {
    unsigned long long hashOpsLimit = 2;             // passes of the password hash
    std::size_t hashMemLimit = 64u * 1024u * 1024u;  // bytes of memory it works through

    int passwordDigits = 8;
    std::int64_t passwordLifetimeMs = 7LL * 24 * 3600 * 1000;
    // After this many wrong guesses at one account's password within the window, every further
    // guess is answered "wrong" without being tried, until the window has passed.
    int maxWrongGuesses = 5;
    std::int64_t wrongGuessWindowMs = 3600LL * 1000;
    // An account imported more often than this is refused.
    int importLimit = 10;
    // How long an accepted password's ticket may be confirmed.
    std::int64_t ticketLifetimeMs = 3600LL * 1000;
    // Bounds of the device token an import registers.
    std::size_t minDeviceTokenLength = 16;
    std::size_t maxDeviceTokenLength = 64;

    // The one file a transfer moves.
    std::string saveFileName = "SaveFile.gsv";
};

}  // namespace dg
