#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/AnimatorLoadError.h"

namespace dg {

class AnimatorController;

// Reads animator controllers from their JSON form (data/animators/README.md). Never throws: a file
// that cannot be read or does not describe a valid controller comes back as a list of errors, each
// naming the file and the entry.
class AnimatorControllerLoader {
public:
    struct Result {
        std::shared_ptr<const AnimatorController> controller;  // null when there are errors
        std::vector<AnimatorLoadError> errors;
    };

    // `label` names the source in the errors (normally the file path).
    static Result Parse(std::string_view text, const std::string& label);
    static Result LoadFile(const std::string& path);
};

}  // namespace dg
