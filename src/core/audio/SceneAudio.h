#pragma once

#include <string_view>

namespace dg {

class AudioManager;
class Engine;

// The audio every scene carries: an "Audio" root with the audio manager, its looping music source
// ("Audio/BGM") and the sound player ("Audio/Sound"), and the interface and battle sounds by index.
class SceneAudio {
public:
    // Nothing when no platform is installed: audio sources live on the platform's audio device, so a
    // scene built without one has no sound at all. `musicKey` names the clip the music source starts
    // with (empty: none; a battle loads its track later).
    static AudioManager* Build(Engine& engine, std::string_view musicKey = {});
};

}  // namespace dg
