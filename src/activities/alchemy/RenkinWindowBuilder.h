#pragma once

namespace dg {

class AudioManager;
class GameObject;
class RadyManager;
class RenkinWindow;
class UIWindow;

// The scene data of alchemy: its window (closed at start) with three cauldrons, each with its slots,
// preview, main, release and material buttons and material menu; the execution confirmation, the
// result detail, the recipe list; and the home's alchemy button with its lock cover and badge.
class RenkinWindowBuilder {
public:
    static constexpr int CAULDRONS = 3;

    struct Built {
        RenkinWindow* renkin = nullptr;
        UIWindow* window = nullptr;
        UIWindow* check = nullptr;
        UIWindow* detail = nullptr;
        UIWindow* recip = nullptr;
    };

    // `menu` receives the home's alchemy button; none when null.
    static Built Build(GameObject& parent, GameObject* menu, RadyManager& mng, AudioManager* audio);
};

}  // namespace dg
