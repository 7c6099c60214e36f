/*
 * Draws the detail of one party member and turns its buttons into operations on the character box.
 * Opening stores the record in m_data, the character's details in m_info and the level in m_LV,
 * and the drawing code works from these three. Handlers that change the member reach the box
 * through MemberInBox and update the display themselves. A full redraw is ParamSet followed by
 * WeponSet, because the second writes the weapon's share over what the first drew. While m_LevelUp
 * or m_Close is set, Busy() turns away opening, single level-ups, member changes and closing.
 */
#include "collections/characters/PartyDetailWindow.h"

#include <array>

#include "collections/characters/CharcterFace.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/characters/PotionUpWindow.h"
#include "collections/list/Widgets.h"
#include "collections/stats/CharcterStats.h"
#include "collections/stats/LevelUpCost.h"
#include "collections/stats/StatText.h"
#include "collections/weapons/WeponDetailView.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_SE.h"
#include "core/master/ST_WEPON_DETAIL.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;

// Dimming is only a matter of looks here; neither alpha stops a press, so the handlers do their
// own refusing.
constexpr float MAX_LV_DIMMED = 0.3f;
constexpr float UNEPIC_DIMMED = 0.5f;

// A job number outside the name table gives an empty text instead of an index past its end.
std::string JobName(int job) {
    return job >= 0 && job < static_cast<int>(Common::STR_JOB_NAMES.size())
               ? std::string(Common::STR_JOB_NAMES[static_cast<std::size_t>(job)])
               : std::string();
}

}  // namespace

void PartyDetailWindow::Awake() {
    using W = PartyDetailWindow;
    RegisterHandler("BTN_LevelUp", &W::BTN_LevelUp);
    RegisterHandler("BTN_MaxLevelUpCheck", &W::BTN_MaxLevelUpCheck);
    // The message carries an int, so it is turned into the yes/no answer here: 0 declines the
    // offer, any other value accepts it.
    RegisterHandler("BTN_MaxLevelUpExec",
                    [this](const MessageArg& a) { BTN_MaxLevelUpExec(a.intValue != 0); });
    RegisterHandler("BTN_Lock", &W::BTN_Lock);
    RegisterHandler("BTN_ChangeMember", &W::BTN_ChangeMember);
    RegisterHandler("BTN_StatePotionUse", &W::BTN_StatePotionUse);
    RegisterHandler("BTN_WeponDetail", &W::BTN_WeponDetail);
    RegisterHandler("BTN_UnEpic", &W::BTN_UnEpic);
    RegisterHandler("BTN_Close", &W::BTN_Close);
    RegisterHandler("PUB_EpicChangeWindOpen", &W::PUB_EpicChangeWindOpen);
}

// Selecting the member is a side effect that callers rely on: PUB_DetailOpen and
// PUB_EpicChangeWindOpen ignore the returned box and call this just for the selection.
CharcterListWindow* PartyDetailWindow::MemberInBox() {
    CharcterListWindow* box = m_CharList.Get();
    if (box == nullptr || !m_data) {
        return nullptr;
    }
    box->PUB_SetSelectData(m_data);
    return box;
}

void PartyDetailWindow::PUB_DetailOpen(const CharcterDataPtr& data, const ST_CHAR_DETAIL& info,
                                       const std::string& rare) {
    if (Busy() || !data) {
        return;
    }
    // The level, details and record must be in place before ParamSet, WeponSet and MemberInBox
    // below, which take no arguments and read these fields.
    m_LV = data->m_LV;
    m_info = info;
    m_data = data;
    Widgets::SetAlpha(m_LockAlp, data->m_Lock ? LOCKED_ALPHA : UNLOCKED_ALPHA);
    const RadyManager* mng = m_RadyMng.Get();
    CharcterFace::Rare(m_DetailRare, m_DetailRareOutline, mng != nullptr ? mng->m_PrmMng.Get() : nullptr,
                       data->m_Rare, &rare);
    CharcterFace::Portrait(m_DetailImg, info);
    Widgets::SetText(m_DetailName, info.Name);
    Widgets::SetText(m_DetailJob, JobName(info.Job));
    Widgets::SetText(m_DetailPushibName, info.PushibName);
    Widgets::SetText(m_DetailPushibMes, WeponDetailView::WithLineBreaks(info.PushibMes));
    Widgets::SetText(m_DetailWazaName1, info.Skill1Name);
    Widgets::SetText(m_DetailWazaMes1, WeponDetailView::WithLineBreaks(info.Skill1Mes));
    Widgets::SetText(m_DetailWazaSec1, std::to_string(info.Skill1Sec));
    Widgets::SetText(m_DetailWazaName2, info.Skill2Name);
    Widgets::SetText(m_DetailWazaMes2, WeponDetailView::WithLineBreaks(info.Skill2Mes));
    Widgets::SetText(m_DetailWazaSec2, std::to_string(info.Skill2Sec));
    // This order matters: ParamSet writes all four stat lines and gauges without the weapon, so
    // running it second would wipe out the weapon's part.
    ParamSet();
    WeponSet();
    MemberInBox();
    Widgets::Show(m_HeaderNums, true);
    Widgets::Open(m_DetailWind);
}

// `stat` must be 0 to 3, in the order HP, ATK, VIT, SPD, which is also how the lines from StatText
// are indexed. There is no range check.
void PartyDetailWindow::SetStatLine(std::size_t stat, const std::string& line) {
    const std::array<const Ref<Text>*, 4> texts{&m_DetailHP, &m_DetailATK, &m_DetailVIT, &m_DetailSPD};
    Widgets::SetText(*texts[stat], line);
}

// Works from m_LV, the window's own copy of the level, so a caller that changes the level must
// update m_LV before redrawing.
void PartyDetailWindow::ParamSet() {
    if (!m_data) {
        return;
    }
    Widgets::SetText(m_DetailLV, std::to_string(m_LV));
    const StatSheet stats = CharcterStats::Detail(m_info, m_LV, *m_data);
    m_php = stats.hp;
    m_patk = stats.atk;
    m_pvit = stats.vit;
    m_pspd = stats.spd;
    const StatText::Lines lines = StatText::Plain(stats);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SetStatLine(k, lines[k]);
    }
    CharcterFace::Gauges(m_DetailHPGage, m_DetailATKGage, m_DetailVITGage, m_DetailSPDGage, stats.hpFill,
                         stats.atkFill, stats.vitFill, stats.spdFill);
    Widgets::SetText(m_DetailLevelUpGold, LevelUpCost::PriceText(m_info, m_LV));
    // Still pressable when dimmed: the box's check then does nothing.
    Widgets::SetAlpha(m_MaxLVBtnAlp, LevelUpCost::IsMaxLevel(m_LV) ? MAX_LV_DIMMED : 1.0f);
}

void PartyDetailWindow::WeponSet() {
    // The home controller calls this after every equipment change, also before the first open.
    if (!m_data) {
        return;
    }
    // The stats without the weapon are worked out afresh rather than taken from ParamSet, since
    // this method is also called on its own.
    const StatSheet stats = CharcterStats::Detail(m_info, m_LV, *m_data);
    if (m_data->m_WeponId == Common::STR_NULL) {
        m_WeponSet = false;
        Widgets::SetText(m_DetailWepon, "なし");
        // The null bonus asks for the lines of a member without a weapon. Entries that come back
        // empty leave their stat line as it is.
        const StatText::LineChanges lines = StatText::WeponPart(stats, nullptr, *m_data);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k]) {
                SetStatLine(k, *lines[k]);
            }
        }
        return;
    }
    int weponLv = 0;
    // The lookup also fills weponLv, which the bonus calculation below needs along with the row.
    const ST_WEPON_DETAIL* row = CharcterFace::Wepon(m_RadyMng.Get(), m_data->m_WeponId, weponLv);
    if (row == nullptr) {
        return;
    }
    Widgets::SetText(m_DetailWepon, row->Name);
    m_WeponSet = true;
    const StatSheet bonus = CharcterStats::WeponBonus(*row, weponLv);
    const StatText::LineChanges lines = StatText::WeponPart(stats, &bonus, *m_data);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k]) {
            SetStatLine(k, *lines[k]);
        }
    }
    // These gauges hold base stats and weapon bonus together and replace the plain ones drawn by
    // ParamSet.
    const StatSheet gauges = CharcterStats::WithWeponGauges(stats, bonus);
    CharcterFace::Gauges(m_DetailHPGage, m_DetailATKGage, m_DetailVITGage, m_DetailSPDGage, gauges.hpFill,
                         gauges.atkFill, gauges.vitFill, gauges.spdFill);
}

// Shared ending of the single and the maximum level-up. The caller sets m_LV to the new level
// first, or the old level's stats and price would be drawn again.
void PartyDetailWindow::LevelledUp() {
    if (m_LevelUpEF) {
        GetEngine().Instantiate(m_LevelUpEF, m_LevelUpEFTra.Get());
    }
    ParamSet();
    WeponSet();
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_PlaySE(EN_SE::LEVELUP);
        mng->PUB_UpdatePartyInfo(m_data);
    }
}

void PartyDetailWindow::BTN_LevelUp() {
    if (Busy()) {
        return;
    }
    // Keeps Busy() true until the end of the method, so a level-up, open, member change or close
    // that arrives during the box's work is dropped.
    m_LevelUp = true;
    CharcterListWindow* box = MemberInBox();
    // The box decides whether the level-up happens. On success m_LV is raised by hand to keep the
    // copy in step; on a refusal, or with no box, it stays and the error sound plays.
    if (box != nullptr && box->PUB_LevelUp()) {
        ++m_LV;
        LevelledUp();
    } else if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_PlaySE(EN_SE::ERROR);
    }
    m_LevelUp = false;
}

void PartyDetailWindow::BTN_MaxLevelUpCheck() {
    CharcterListWindow* box = MemberInBox();
    int gold = 0;
    int lv = 0;
    if (box == nullptr || !box->PUB_MaxLevelUpCheck(gold, lv)) {
        return;
    }
    // The level and price are kept until the player answers. A level above 0 is what marks an open
    // offer for BTN_MaxLevelUpExec.
    m_MaxLvUp = lv;
    m_MaxLvUpGold = gold;
    CharcterFace::MaxLevelOffer(m_MaxLVText, m_MaxLVGoldText, m_MaxLVCheckWind, lv, gold);
}

void PartyDetailWindow::BTN_MaxLevelUpExec(bool exe) {
    // Only an offer the check priced.
    if (exe && m_MaxLvUp > 0) {
        if (CharcterListWindow* box = MemberInBox()) {
            // The box gets the very figures the player was shown. With an offer of level 30 for
            // 9000 gold it receives 30 and 9000, and m_LV becomes 30.
            box->PUB_MaxLevelUpExec(m_MaxLvUp, m_MaxLvUpGold);
            m_LV = m_MaxLvUp;
            LevelledUp();
        }
    }
    // Cleared after a yes as well as a no, so a second press finds level 0 and buys nothing.
    m_MaxLvUp = 0;
    m_MaxLvUpGold = 0;
    Widgets::Close(m_MaxLVCheckWind);
}

void PartyDetailWindow::BTN_Lock() {
    CharcterListWindow* box = MemberInBox();
    if (box == nullptr) {
        return;
    }
    // The old state is read once, so the icon and the box agree on the new one: a locked member is
    // drawn at 0.5 and the box receives false.
    const bool locked = m_data->m_Lock;
    Widgets::SetAlpha(m_LockAlp, locked ? UNLOCKED_ALPHA : LOCKED_ALPHA);
    box->PUB_Lock(!locked);
}

void PartyDetailWindow::BTN_ChangeMember() {
    if (Busy()) {
        return;
    }
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_ChangePartyMember();
    }
}

void PartyDetailWindow::BTN_StatePotionUse() {
    if (PotionUpWindow* potions = m_PotionMng.Get(); potions != nullptr && m_data) {
        // Passing `this` as the receiver is what brings the new totals back to PUB_StatePotionUse
        // below.
        potions->PUB_Open(m_data, m_info, this);
    }
}

// `pd` holds totals, not additions, so the values are assigned: with 10 HP points held and 5 more
// bought, pd.hp is 15. All zeros therefore erase the points.
void PartyDetailWindow::PUB_StatePotionUse(const ST_POTION_DATA& pd) {
    if (!m_data) {
        return;
    }
    m_data->m_HPP = pd.hp;
    m_data->m_ATKP = pd.atk;
    m_data->m_VITP = pd.vit;
    m_data->m_SPDP = pd.spd;
    if (CharcterListWindow* box = MemberInBox()) {
        box->PUB_StatePotionUse(pd);
    }
    // The stats are calculated from the record, so the redraw has to follow the assignments above.
    ParamSet();
    WeponSet();
}

void PartyDetailWindow::BTN_WeponDetail() {
    RadyManager* mng = m_RadyMng.Get();
    if (mng != nullptr && m_data && m_data->m_WeponId != Common::STR_NULL) {
        mng->PUB_OpenDetailWepon(m_data->m_WeponId);
    }
}

void PartyDetailWindow::PUB_EpicChangeWindOpen() {
    // The weapon box's pick, offered here, equips the box's selected character.
    MemberInBox();
    // The same flag is tested again in BTN_UnEpic, as a dimmed button can still send its message.
    Widgets::SetAlpha(m_UnEpicBtnAlp, m_WeponSet ? 1.0f : UNEPIC_DIMMED);
    Widgets::Open(m_EpicChangeWind);
}

void PartyDetailWindow::BTN_UnEpic() {
    if (!m_WeponSet) {
        return;
    }
    // Cleared before the box is called, so a repeated press is ignored. Only the weapon's name is
    // rewritten here; the stat lines belong to WeponSet.
    m_WeponSet = false;
    if (CharcterListWindow* box = MemberInBox()) {
        box->PUB_UnEpic();
    }
    Widgets::SetText(m_DetailWepon, "なし");
    Widgets::Close(m_EpicChangeWind);
}

void PartyDetailWindow::BTN_Close() {
    if (Busy()) {
        return;
    }
    m_Close = true;
    // Takes the box directly, because MemberInBox would select the member just before the
    // selection is dropped.
    if (CharcterListWindow* box = m_CharList.Get()) {
        box->PUB_UnSetSelectData();
    }
    Widgets::Close(m_DetailWind);
    m_Close = false;
}

// Undoes the showing of the header numbers in PUB_DetailOpen; BTN_Close does not touch them.
void PartyDetailWindow::PUB_Close() {
    Widgets::Show(m_HeaderNums, false);
}

}  // namespace dg
