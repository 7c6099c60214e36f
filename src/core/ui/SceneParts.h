#pragma once

#include <string>

#include "platform/engine/ui/UIRect.h"

namespace dg {

class AudioManager;
class Engine;
class GameObject;
class ShortMessage;
class UIWindow;

// Scene data every scene has in the same form: the audio (music source, sound player and the
// manager over them) and the toast line.
class SceneParts {
public:
    // The "Audio" root; nothing when no platform is installed (a scene built bare has no sound).
    // `musicKey` non-empty: the music source's clip, when the audio device knows it.
    static AudioManager* BuildAudio(Engine& engine, const std::string& musicKey = {});
    // The toast line under `canvas`; build it last so it shows over every window.
    static ShortMessage* BuildToast(GameObject& canvas, AudioManager* audio);

    // A closed window under `canvas` with a background and a message; the caller adds its buttons.
    static UIWindow* MessageWindow(GameObject& canvas, const std::string& name, const std::string& message);
    // A button "BtnClose" at the window's foot (moved sideways by x) that closes it with the close sound.
    static void CloseButton(UIWindow& window, AudioManager* audio, float x = 0.0f);
    // A button that opens `target`.
    static void OpenButton(GameObject& parent, const std::string& name, UIRect rect, const std::string& label,
                           UIWindow& target);
};

}  // namespace dg
