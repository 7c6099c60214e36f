#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "hub/daily/ST_LOGIN_BOUNUS_DATA.h"
#include "hub/ports/ILoginBounusWindow.h"
#include "hub/ports/INewYearBounusWindow.h"
#include "hub/ports/IXmasCardWindow.h"
#include "hub/ports/Port.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class AudioManager;
class GameObject;
class Image;
class RadyManager;
class Text;
class UIWindow;

// The ten-day login-bonus card. Each daily reset stamps the next day and pays its prize; after the
// tenth a fresh card is drawn. The card is drawn whole when it is made, so every prize shows ahead.
class LoginBounusWindow : public Component, public ILoginBounusWindow {
public:
    static constexpr int DAYS = 10;
    // An amount with its weight.
    using WeightedList = std::vector<std::pair<int, float>>;

    void Awake() override;

    void PUB_Init() override;
    void PUB_GetLoginBounus() override;
    void BTN_GetItemView() override;
    void MakeLoginBounusCard();
    void SetUI();

    // Builds the window under `parent`, closed, with its closing button.
    static LoginBounusWindow* Build(GameObject& parent, RadyManager& mng, AudioManager* audio);

    // Scene data.
    Ref<UIWindow> m_ThisWind;
    Ref<RadyManager> m_RadyMng;
    std::array<Ref<Text>, DAYS> m_NumsText;
    std::array<Ref<Image>, DAYS> m_Icon;
    std::array<Ref<GameObject>, DAYS> m_CheckIconTra;
    std::string m_MaskeiSpr, m_GoldSpr;
    Port<IXmasCardWindow> m_XmasWind;
    Port<INewYearBounusWindow> m_NYearWind;

    // State.
    std::array<ST_LOGIN_BOUNUS_DATA, DAYS> m_LoginDB{};
    WeightedList m_GoldNumList, m_MasekiNumList;
    int m_NextBounusNumber = 0;
    bool m_GetLoginBonus = false;

private:
    static int Draw(const WeightedList& list);
    static std::array<ST_LOGIN_BOUNUS_DATA, DAYS> Card(const std::vector<ST_LOGIN_BOUNUS_DATA>& saved);
    void StampAnimation(int day);
};

}  // namespace dg
