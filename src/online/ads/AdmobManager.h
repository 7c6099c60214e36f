#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/IRewardedAds.h"

namespace dg {

class ShortMessage;
class UIWindow;

// Rewarded advertising, one per scene: the home scene's stamina refill and the battle result's
// doubling offer. It keeps one advertisement loaded ahead, shows it when asked (behind a loading window
// while none is ready) and grants the reward in its own per-frame update once the advertisement has
// both earned its reward and been closed. The ad service's events only set those two marks or ask for
// the next load, so the grant runs on the main thread exactly once per pair. Every grant counts towards
// the daily advertisement quest; what else it gives is the scene's, handed in as m_Grant.
class AdmobManager : public Component {
public:
    // The advertisement unit of the build.
    static constexpr const char* DEFAULT_AD_UNIT = "dg-rewarded";
    static constexpr const char* MES_LOAD_FAILED = "広告の読み込みに失敗しました\n再度お試し下さい。";
    // The daily advertisement quest's counter: "KeyDayliQuest" + the quest's number.
    static constexpr const char* KEY_ADS_COUNT = "KeyDayliQuest2";

    // The scene's reward for the EN_ADS_MODE value of the show request.
    using GrantFn = std::function<void(int mode)>;

    RewardedAdId rewardBasedVideo = 0;
    bool isMovieBounusOk = false;     // the shown advertisement earned its reward
    bool isMovieBounusEndOk = false;  // the shown advertisement was closed
    int m_Mode = 0;                   // EN_ADS_MODE of the last show request
    bool m_isLoading = false;
    bool m_Loading = false;  // the player waits behind the loading window
    Ref<ShortMessage> m_ShortMes;
    Ref<UIWindow> m_LoadWind;
    GrantFn m_Grant;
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
