#pragma once

#include <array>
#include <string_view>

#include "hub/ports/IFirstTutorialManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class AudioManager;
class CutoutMask;
class GameObject;
class RadyManager;
class Text;

// The two receptionists' talks of the home: the first-play walk through the first draw, the party and
// the dungeon selection, with the screen dimmed but for the one button to press; and the short talk
// announcing the world map. Each message is typed in; its next button shows once it is typed.
class FirstTutorialManager : public Component, public IFirstTutorialManager {
public:
    // Seconds of typing per UTF-16 unit of a message.
    static constexpr double TYPE_SECONDS_PER_UNIT = 0.03;
    static const std::array<std::string_view, 13> m_EventTalk;
    static const std::array<std::string_view, 8> m_EventTalk2;

    // The step counter is back before the first step and the layer hidden, whatever the scene data shows.
    void Awake() override;

    void PUB_TutoStart() override;
    void PUB_WorldEventStart() override;
    void BTN_EventStep() override;
    void BTN_EventStep2();
    void PUB_TutoRialHide() override;
    void PUB_TutoRialUnHide() override;

    // Builds the layer under `parent` (drawn over what was built before it), hidden.
    static FirstTutorialManager* Build(GameObject& parent, RadyManager& mng);
    // Finds the buttons the spotlights follow under the home's canvas.
    void AimAtHub(const GameObject& canvas);

    // Scene data.
    Ref<GameObject> m_BackCharImg, m_FirstTutoObjs;
    Ref<GameObject> m_FrontBoy, m_FrontGirl;
    Ref<Text> m_BoyMes, m_GirlMes;
    Ref<GameObject> m_Mask;
    Ref<CutoutMask> m_TargetMask;
    Ref<GameObject> m_GatyaUnMaskObj, m_PartyUnMaskObj, m_DungeonUnMaskObj;
    Ref<GameObject> m_GatyaUnMask, m_PartyUnMask, m_DungeonUnMask;
    Ref<GameObject> m_NextEventBtn, m_NextEventBtn2;
    Ref<RadyManager> m_RadyMng;
    // The hub's own buttons the spotlights are laid over: the gacha button, the four party cards (the
    // first empty one is lit) and the dungeon button.
    Ref<GameObject> m_gatyaButton, m_dungeonButton;
    std::array<Ref<GameObject>, 4> m_partyCards;

    // State.
    int m_EventStep = -1;
    int m_MesCnt = 0;

private:
    void Prepare();
    void MessageOn();
    void MessageOn2();
    void TypeInto(const Ref<Text>& text, std::string_view message, const Ref<GameObject>& next);
    void Finish();
    void Follow(const Ref<GameObject>& cutout);
    // Lays each hole over its button as the hub shows it now.
    void PlaceHoles();
    [[nodiscard]] GameObject* FirstEmptyCard() const;
};

}  // namespace dg
