/*
 * Keeps one message window with a picture and a caption, refilled and turned on at each request,
 * so a second item replaces whatever the first one left there.
 */
#include "hub/daily/GetItemWindow.h"

#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

void GetItemWindow::PUB_GetItemOpen(const std::string& sprite, const std::string& name) {
    // The three parts are looked up separately, and a missing one is skipped: without its picture
    // the popup still shows the name and opens.
    if (Image* image = m_ItemImg.Get()) {
        image->SetSpriteKey(sprite);
    }
    if (Text* text = m_NameText.Get()) {
        text->SetText(name);
    }
    if (UIWindow* window = m_Wind.Get()) {
        window->TurnOn();
    }
}

GetItemWindow* GetItemWindow::Build(GameObject& parent, AudioManager* audio) {
    UIWindow* window = HubWindows::MessageWindow(parent, "GetItemWind", "入手しました！");
    auto* popup = window->GetGameObject().AddComponent<GetItemWindow>();
    popup->m_Wind = window;
    popup->m_ItemImg = UIBuilder::AddImage(window->GetGameObject(), "ItemImg", {0.0f, 0.0f, 200.0f, 200.0f});
    popup->m_NameText =
        UIBuilder::AddText(window->GetGameObject(), "NameText", {0.0f, -150.0f, 800.0f, 60.0f}, "", 40);
    HubWindows::CloseButton(*window, audio, "OK");
    return popup;
}

}  // namespace dg
