#pragma once

#include <string>

namespace dg {

// One thing wrong with an animator controller: which file (or the key a controller built in code was
// registered under), which entry inside it ("states[1](Attack).events[0].time"), and what is wrong.
struct AnimatorLoadError {
    std::string file;
    std::string entry;
    std::string message;

    [[nodiscard]] std::string ToString() const {
        if (entry.empty()) {
            return file + ": " + message;
        }
        return file + ": " + entry + ": " + message;
    }
};

}  // namespace dg
