#pragma once

// How the content checks' tests read the errors: all of them as lines, and whether one names the
// expected file, entry and message.

#include <string>
#include <vector>

#include "core/master/ContentError.h"

namespace dg::test {

inline std::string Joined(const std::vector<ContentError>& errors) {
    std::string out;
    for (const auto& e : errors) {
        out += e.ToString() + "\n";
    }
    return out;
}

// The file must match; the entry and the message need only contain what is given.
inline bool HasError(const std::vector<ContentError>& errors, const std::string& file,
                     const std::string& entry, const std::string& message) {
    for (const auto& e : errors) {
        if (e.file == file && e.entry.find(entry) != std::string::npos &&
            e.message.find(message) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace dg::test
