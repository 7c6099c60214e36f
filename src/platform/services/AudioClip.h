#pragma once

#include <memory>
#include <string>

namespace dg {

// A sound or music clip as the game sees it: which asset it is and how long it plays. Sources hold
// clips by shared pointer, so dropping the last holder is the release of a loaded clip.
struct AudioClip {
    std::string key;
    float lengthSeconds = 0.0f;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace dg
