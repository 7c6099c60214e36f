#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/master/ContentError.h"

namespace dg::test {

// Every error on a line of its own, for failure messages.
inline std::string Joined(const std::vector<ContentError>& errors) {
    std::string out;
    for (const auto& e : errors) {
        out += e.ToString() + "\n";
    }
    return out;
}

// Success when some error is of `file`, its entry holds `entry` and its message holds `message`;
// otherwise a failure that lists what was found.
inline ::testing::AssertionResult HasError(const std::vector<ContentError>& errors, const std::string& file,
                                           const std::string& entry, const std::string& message) {
    for (const auto& e : errors) {
        if (e.file == file && e.entry.find(entry) != std::string::npos &&
            e.message.find(message) != std::string::npos) {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure()
           << "expected " << file << ": " << entry << ": " << message << "\nfound:\n"
           << Joined(errors);
}

}  // namespace dg::test
