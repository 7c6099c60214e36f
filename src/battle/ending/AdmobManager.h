#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/IRewardedAds.h"

namespace dg {

class MainGameManager;
class UIWindow;

// Rewarded advertising in the battle scene: the result screen's doubling offer. It keeps one
// advertisement loaded ahead, shows it when asked (behind a loading window while none is ready) and
// grants the reward in its own per-frame update once the advertisement has both earned its reward and
// been closed. The ad service's events only set those two marks or ask for the next load, so the grant
// runs on the main thread exactly once per pair. Every grant counts towards the daily advertisement
// quest.
class AdmobManager : public Component {
public:
    // The advertisement unit of the build.
    static constexpr const char* DEFAULT_AD_UNIT = "dg-battle-rewarded";
    static constexpr const char* MES_LOAD_FAILED = "広告の読み込みに失敗しました\n再度お試し下さい。";

    RewardedAdId rewardBasedVideo = 0;
    bool isMovieBounusOk = false;     // the shown advertisement earned its reward
    bool isMovieBounusEndOk = false;  // the shown advertisement was closed
    int m_Mode = 0;                   // EN_ADS_MODE of the last show request
    bool m_isLoading = false;
    bool m_Loading = false;  // the player waits behind the loading window
    Ref<MainGameManager> m_GameMng;
    Ref<UIWindow> m_LoadWind;
    std::string m_AdUnitId = DEFAULT_AD_UNIT;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BTN_ShowAds(int type);
    void BTN_LoadEnd();
    void RequestRewardBasedVideo();

private:
    void Show();
    void Grant();
    [[nodiscard]] bool CanShowHeld() const;
};

}  // namespace dg
