#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class AudioManager;
class GameObject;
class TitleManager;
class UIWindow;

// The title scene's back key. On a release it answers the topmost open window by a fixed order:
// closing it with the close sound, or acting as its button (the import-complete window, the guild
// name's OK, the deletion-complete window's restart). Nothing happens while the small waiting window
// is open. With nothing open it offers the quit window, unless a waiting indicator shows.
//
// The save transfer's rows (m_SaveMng and the export, import and import-error windows) are filled by
// the scene composition when it adds the transfer; an empty row never matches.
class TitleBackkeyManager : public Component {
public:
    Ref<UIWindow> m_EndWind;  // the quit window
    Ref<UIWindow> m_LoopWind;
    Ref<UIWindow> m_GuildNameWind;
    Ref<UIWindow> m_ConfigWind;
    Ref<UIWindow> m_DataInfoWind;
    Ref<UIWindow> m_DeleteWind;
    Ref<UIWindow> m_DeleteCmpWind;
    Ref<Component> m_SaveMng;  // the save transfer, which answers "BTN_ImportComplete"
    Ref<UIWindow> m_ExportWind;
    Ref<UIWindow> m_ImportWind;
    Ref<UIWindow> m_ImportWind2;
    Ref<UIWindow> m_ImportWind3;
    Ref<UIWindow> m_ImportErrorWind;
    Ref<UIWindow> m_LoopLoadWind;
    Ref<GameObject> m_LoopImg1;
    Ref<GameObject> m_LoopImg2;
    Ref<TitleManager> m_TitleMng;
    Ref<AudioManager> m_AudioMng;

    void Awake() override;
    void Update() override;
    // The quit window's button.
    void BTN_Quite();

private:
    void CloseWithSound(UIWindow& window);
};

}  // namespace dg
