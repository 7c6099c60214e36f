#pragma once

#include "online/ads/AdmobManager.h"

namespace dg {

class Engine;
class GameObject;
class ShortMessage;

// The scene data of a scene's rewarded advertising: the component on an object of its own and the
// loading window (with its close button) the player waits behind. The scene composition names the
// reward and binds its own buttons to BTN_ShowAds.
class AdmobManagerBuilder {
public:
    static AdmobManager* Build(Engine& engine, GameObject& windowParent, ShortMessage* toast,
                               AdmobManager::GrantFn grant);
};

}  // namespace dg
