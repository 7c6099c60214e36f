#pragma once

namespace dg {

class AudioManager;
class ConfigWindow;
class GameObject;
class UIWindow;

// The settings window's scene data, the same in the title and the home scene: the three sliders with
// their step texts, the tap-effect switch and a close button, in a window "ConfigWind" that starts
// closed. Closing the window (by its button or the back key) applies a moved image quality.
class ConfigWindowBuilder {
public:
    struct Built {
        ConfigWindow* config = nullptr;
        UIWindow* window = nullptr;
    };

    // `firstImgSetting`: this scene applies the stored image quality when it starts.
    static Built Build(GameObject& parent, AudioManager* audio, bool firstImgSetting);
};

}  // namespace dg
