#pragma once

#include <string>

#include "collections/characters/IStatePotionReceiver.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/records/CharcterData.h"
#include "hub/ports/IPartyDetailWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class CharcterListWindow;
class GameObject;
class Image;
class ImageFilled;
class MultiOutline;
class PotionUpWindow;
class RadyManager;
class Text;
class UIWindow;

// The detail of one member of the party shown on the hub: its portrait, rarity, skills, level and
// stats with the equipped weapon's bonus. It owns no data: the member is the character box's own
// record, and every change goes through the box's operations (level-ups, lock, unequip, stat points),
// with the box's rules and saves; the window adds its display, sounds and effect around them.
//
// The box has one selected character, and other things move it while this window stays open (the
// member pick of "change member", the box's own detail). So before each operation through the box,
// and when its equipment window opens for the weapon box's pick, the window makes its member the
// box's selected character again: an operation never lands on an empty selection or on someone else.
class PartyDetailWindow : public Component, public IPartyDetailWindow, public IStatePotionReceiver {
public:
    static constexpr float LOCKED_ALPHA = 1.0f;
    static constexpr float UNLOCKED_ALPHA = 0.5f;

    void Awake() override;

    void PUB_DetailOpen(const CharcterDataPtr& data, const ST_CHAR_DETAIL& info,
                        const std::string& rare) override;
    void WeponSet() override;
    void ParamSet();
    void PUB_StatePotionUse(const ST_POTION_DATA& pd) override;

    void BTN_LevelUp();
    void BTN_MaxLevelUpCheck();
    void BTN_MaxLevelUpExec(bool exe);
    void BTN_Lock();
    void BTN_ChangeMember();
    void BTN_StatePotionUse();
    void BTN_WeponDetail();
    void BTN_UnEpic();
    void BTN_Close();
    void PUB_EpicChangeWindOpen();
    void PUB_Close();

    CharcterDataPtr m_data;
    ST_CHAR_DETAIL m_info;
    int m_LV = 0;
    int m_php = 0;
    int m_patk = 0;
    int m_pvit = 0;
    float m_pspd = 0.0f;
    bool m_WeponSet = false;
    int m_MaxLvUp = 0;
    int m_MaxLvUpGold = 0;
    bool m_LevelUp = false;
    bool m_Close = false;

    // Scene data.
    Ref<UIWindow> m_DetailWind;
    Ref<Image> m_DetailImg;
    Ref<Text> m_DetailRare;
    Ref<MultiOutline> m_DetailRareOutline;
    Ref<Text> m_DetailName, m_DetailJob, m_DetailWepon, m_DetailLV;
    Ref<Text> m_DetailHP, m_DetailATK, m_DetailVIT, m_DetailSPD;
    Ref<Text> m_DetailPushibName, m_DetailPushibMes;
    Ref<Text> m_DetailWazaName1, m_DetailWazaMes1, m_DetailWazaSec1;
    Ref<Text> m_DetailWazaName2, m_DetailWazaMes2, m_DetailWazaSec2;
    Ref<Text> m_DetailLevelUpGold;
    Ref<ImageFilled> m_DetailHPGage, m_DetailATKGage, m_DetailVITGage, m_DetailSPDGage;
    Ref<CanvasGroup> m_LockAlp, m_MaxLVBtnAlp, m_UnEpicBtnAlp;
    Prefab m_LevelUpEF;
    Ref<GameObject> m_LevelUpEFTra;
    Ref<UIWindow> m_MaxLVCheckWind, m_EpicChangeWind;
    Ref<Text> m_MaxLVText, m_MaxLVGoldText;
    Ref<GameObject> m_HeaderNums;
    Ref<RadyManager> m_RadyMng;
    Ref<CharcterListWindow> m_CharList;
    Ref<PotionUpWindow> m_PotionMng;

private:
    // The box with this window's member as its selected character; none without a member or a box.
    CharcterListWindow* MemberInBox();
    [[nodiscard]] bool Busy() const { return m_LevelUp || m_Close; }
    void LevelledUp();
    void SetStatLine(std::size_t stat, const std::string& line);
};

}  // namespace dg
