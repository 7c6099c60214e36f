#pragma once

#include <array>
#include <string>

#include "collections/characters/IStatePotionReceiver.h"
#include "collections/characters/ST_POTION_DATA.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/records/CharcterData.h"
#include "hub/ports/Port.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace dg {

class Image;
class ImageFilled;
class MultiOutline;
class RadyManager;
class Text;
class UIWindow;

// The stat-potion window: the player chooses how many potions of each kind (HP, ATK, VIT, SPD) to use
// on one character, sees the stats that would give, and pays 500 gold a potion; or erases every point
// the character holds, with nothing given back. The window writes the stocks ("KeyStatePotion0".."3")
// itself; the new point totals go to the detail that opened it, which stores them on the record.
class PotionUpWindow : public Component {
public:
    static constexpr int GOLD_PER_POTION = 500;
    // Points a character may hold in all, held and pending together.
    static constexpr int MAX_POINTS = 100;
    static constexpr Color PENDING_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    void Awake() override;

    // Loads the stocks, shows the character and opens. `receiver` is the detail that opened the
    // window: a spend or an erase reports to it and to nobody else.
    void PUB_Open(const CharcterDataPtr& data, const ST_CHAR_DETAIL& chr,
                  Port<IStatePotionReceiver> receiver);
    // One more, one fewer, or none of stat `id` (EN_STATE_POTION); other ids do nothing.
    void BTN_Right(int id);
    void BTN_Left(int id);
    void BTN_Reset(int id);
    void BTN_Use();
    void BTN_Exec();
    void BTN_AllDelete();

    ST_POTION_DATA m_Pall;
    ST_POTION_DATA m_Puse;
    ST_POTION_DATA m_Pcnt;
    int m_ptotal = 0;
    int m_php = 0;
    float m_patk = 0.0f;
    float m_pvit = 0.0f;
    float m_pspd = 0.0f;
    CharcterDataPtr m_data;
    ST_CHAR_DETAIL m_chr;

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    Ref<Image> m_CharImg;
    Ref<Text> m_CharRareText, m_CharNameText, m_CharLVText;
    Ref<MultiOutline> m_CharRareOutline;
    Ref<Text> m_CharHPText, m_CharATKText, m_CharVITText, m_CharSPDText;
    Ref<ImageFilled> m_CharHPGage, m_CharATKGage, m_CharVITGage, m_CharSPDGage;
    Ref<Text> m_TotalText;
    Ref<Text> m_HPTotalText, m_HPUseText, m_HPHaveText;
    Ref<Text> m_ATKTotalText, m_ATKUseText, m_ATKHaveText;
    Ref<Text> m_VITTotalText, m_VITUseText, m_VITHaveText;
    Ref<Text> m_SPDTotalText, m_SPDUseText, m_SPDHaveText;
    Ref<Text> m_GoldNumText;
    Ref<UIWindow> m_ThisWind, m_CheckWind, m_DeleteCheckWind;

private:
    [[nodiscard]] static bool IsStat(int id) { return id >= 0 && id < ST_POTION_DATA::NUM; }
    [[nodiscard]] const Ref<Text>& StatLine(int stat) const;
    [[nodiscard]] const Ref<Text>& HeldText(int stat) const;
    [[nodiscard]] const Ref<Text>& PendingText(int stat) const;
    [[nodiscard]] const Ref<Text>& StockText(int stat) const;
    [[nodiscard]] int Level() const;
    // The stat line of `stat` with `points` on every stat.
    void ShowStat(int stat, const ST_POTION_DATA& points, Color color);
    void Preview(int stat, Color color);
    void ShowCounts();
    void Toast(const std::string& mes, bool good = false);

    Port<IStatePotionReceiver> m_receiver;
};

}  // namespace dg
