#pragma once

#include <string>

namespace dg {

class AudioManager;
class Engine;
class GameObject;
class ShortMessage;

// Scene data every scene has in the same form: the audio (music source, sound player and the
// manager over them) and the toast line.
class SceneParts {
public:
    // The "Audio" root; nothing when no platform is installed (a scene built bare has no sound).
    // `musicKey` non-empty: the music source's clip, when the audio device knows it.
    static AudioManager* BuildAudio(Engine& engine, const std::string& musicKey = {});
    // The toast line under `canvas`; build it last so it shows over every window.
    static ShortMessage* BuildToast(GameObject& canvas, AudioManager* audio);
};

}  // namespace dg
