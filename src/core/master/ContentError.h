#pragma once

#include <string>

namespace dg {

// One problem found in the master data: the file it is in, the entry ("get[12] (シンデレラ)", empty
// for the file as a whole) and what is wrong, so a writer can go straight to the line.
struct ContentError {
    std::string file;
    std::string entry;
    std::string message;

    std::string ToString() const {
        std::string out = file;
        if (!entry.empty()) {
            out += ": " + entry;
        }
        return out + ": " + message;
    }

    bool operator==(const ContentError&) const = default;
};

}  // namespace dg
