#pragma once

#include <string>

#include "hub/ports/IGetItemWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class AudioManager;
class GameObject;
class Image;
class Text;
class UIWindow;

// The item-received popup: the picture and the name of what the player just got.
class GetItemWindow : public Component, public IGetItemWindow {
public:
    void PUB_GetItemOpen(const std::string& sprite, const std::string& name) override;

    // Builds the popup under `parent` (closed, with its close button).
    static GetItemWindow* Build(GameObject& parent, AudioManager* audio);

    Ref<Image> m_ItemImg;
    Ref<Text> m_NameText;
    Ref<UIWindow> m_Wind;
};

}  // namespace dg
