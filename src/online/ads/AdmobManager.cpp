/*
 * Keeps one rewarded advertisement loaded, shows it on request and hands out the reward. Start
 * initializes the service, whose callback starts the first load; BTN_ShowAds then shows the held
 * advertisement or opens the waiting window until Update sees that one has arrived. The service's
 * callbacks record their result in member flags, and Update calls Grant once both the reward and
 * the closing are marked. Callbacks go through BindToLife because they can arrive later than the
 * call that registered them.
 */
#include "online/ads/AdmobManager.h"

#include <string>

#include "core/ui/ShortMessage.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

// Null when no platform is installed, so every caller checks the result before using it.
IRewardedAds* Ads() {
    return Platform::Installed() ? &Platform::Svc().Ads() : nullptr;
}

void Window(const Ref<UIWindow>& w, bool on) {
    if (UIWindow* window = w.Get()) {
        on ? window->TurnOn() : window->TurnOff();
    }
}

}  // namespace

void AdmobManager::Awake() {
    RegisterHandler("BTN_ShowAds", &AdmobManager::BTN_ShowAds);
    RegisterHandler("BTN_LoadEnd", &AdmobManager::BTN_LoadEnd);
}

void AdmobManager::Start() {
    IRewardedAds* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    ads->Initialize(BindToLife(this, [this] { RequestRewardBasedVideo(); }));
}

void AdmobManager::OnDestroy() {
    // An id of 0 means that no advertisement is held, so there is nothing to release.
    if (IRewardedAds* ads = Ads(); ads != nullptr && rewardBasedVideo != 0) {
        ads->Release(rewardBasedVideo);
    }
    rewardBasedVideo = 0;
}

bool AdmobManager::CanShowHeld() const {
    const IRewardedAds* ads = Ads();
    return ads != nullptr && rewardBasedVideo != 0 && ads->CanShow(rewardBasedVideo);
}

void AdmobManager::RequestRewardBasedVideo() {
    IRewardedAds* ads = Ads();
    if (ads == nullptr) {
        return;
    }
    m_isLoading = true;
    // The held advertisement is given up before the new load, so CanShowHeld is false until the
    // answer comes.
    if (rewardBasedVideo != 0) {
        ads->Release(rewardBasedVideo);
        rewardBasedVideo = 0;
    }
    ads->Load(m_AdUnitId, BindToLife(this, [this](const RewardedAdLoad& result) {
                  IRewardedAds* service = Ads();
                  if (service == nullptr) {
                      return;
                  }
                  m_isLoading = false;
                  // A failed load is not retried here; with m_isLoading cleared, the next
                  // BTN_ShowAds starts a new one.
                  if (!result.Ok()) {
                      // Silent unless the player is waiting for it.
                      if (m_Loading) {
                          m_Loading = false;
                          Window(m_LoadWind, false);
                          if (ShortMessage* toast = m_ShortMes.Get()) {
                              toast->PUB_Mes(MES_LOAD_FAILED, 1.0f);
                          }
                      }
                      return;
                  }
                  rewardBasedVideo = result.ad;
                  RewardedAdEvents events;
                  events.onFailedToShow =
                      BindToLife(this, [this](const AdError&) { RequestRewardBasedVideo(); });
                  events.onClosed = BindToLife(this, [this] {
                      // Loads the next advertisement ahead, unless the held one can still be
                      // shown.
                      if (!CanShowHeld()) {
                          RequestRewardBasedVideo();
                      }
                      isMovieBounusEndOk = true;
                  });
                  service->SetEvents(result.ad, std::move(events));
              }));
}

void AdmobManager::BTN_ShowAds(int type) {
    m_Mode = type;
    if (CanShowHeld()) {
        Show();
        return;
    }
    Window(m_LoadWind, true);
    m_Loading = true;
    // A load already under way is left to finish, since a second request would only duplicate it.
    if (!m_isLoading) {
        RequestRewardBasedVideo();
    }
}

void AdmobManager::BTN_LoadEnd() {
    // Stops the waiting but not the load: an advertisement that arrives afterwards is kept for the
    // next press instead of popping up.
    m_Loading = false;
    Window(m_LoadWind, false);
}

void AdmobManager::Show() {
    if (IRewardedAds* ads = Ads()) {
        ads->Show(rewardBasedVideo, BindToLife(this, [this](const AdReward&) { isMovieBounusOk = true; }));
    }
}

void AdmobManager::Update() {
    // The two marks may come in either order, so neither callback grants by itself.
    if (isMovieBounusOk && isMovieBounusEndOk) {
        Grant();
        return;
    }
    if (m_Loading && CanShowHeld()) {
        m_Loading = false;
        Window(m_LoadWind, false);
        Show();
    }
}

void AdmobManager::Grant() {
    m_Loading = false;
    Window(m_LoadWind, false);
    // Both marks are cleared before the reward runs, so the next frame does not grant it again.
    isMovieBounusOk = false;
    isMovieBounusEndOk = false;
    if (Platform::Installed()) {
        SaveFile& save = Platform::Save();
        save.SetInt(KEY_ADS_COUNT, save.GetInt(KEY_ADS_COUNT, 0) + 1);
    }
    if (m_Grant) {
        m_Grant(m_Mode);
    }
}

}  // namespace dg
