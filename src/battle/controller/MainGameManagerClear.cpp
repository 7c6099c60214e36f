// The successful end of a run: the drop counter during the battle, the stage clear the boss's death
// brings, the rank experience and gold, the result screen's timeline on real time, the doubling offer
// and the chests.

#include <algorithm>
#include <string>

#include "battle/controller/MainGameManager.h"
#include "battle/controller/WidgetCalls.h"
#include "battle/ending/DropRoll.h"
#include "battle/ending/RankExp.h"
#include "battle/party/EN_P_STATE.h"
#include "core/Common.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "core/audio/AudioManager.h"
#include "core/enums/EN_DUNGEON_MODE.h"
#include "core/enums/EN_GAME_SE.h"
#include "core/enums/EnumCast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using WidgetCalls::Alpha;
using WidgetCalls::SetText;

using CommonLib::Common;

// 235/255 green and 4/255 blue; the colour marks experience and gold that have been doubled.
constexpr Color YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr const char* END_LABEL = "終了する";
constexpr Vec2 PICTURE_SIZE{200.0f, 200.0f};
constexpr Vec2 PICTURE_POS{0.0f, -20.0f};

// Runs on the real clock, as the time scale is already zero when these fades start. The group is
// expected to be at alpha 0, where ResetEndScreens puts it.
void FadeIn(const Ref<CanvasGroup>& g, double delay) {
    if (CanvasGroup* group = g.Get()) {
        UITweens::Fade(*group, 1.0f, 0.3, Clock::Real).SetDelay(delay);
    }
}

// The picture of a result slot: its one child image.
Image* SlotPicture(GameObject& slot) {
    return slot.ChildCount() > 0 ? slot.Child(0)->GetComponent<Image>() : nullptr;
}

// Gives character pictures their own size and place within the slot. Item, weapon and chest
// sprites are set without it and keep the layout the image has.
void Picture(Image& image, const std::string& sprite) {
    image.SetSpriteKey(sprite);
    image.GetTransform().SetSizeDelta(PICTURE_SIZE);
    image.GetTransform().SetAnchoredPosition(PICTURE_POS);
}

// The cleared-dungeon flag's prefix by mode; the world and endless modes keep no flag.
std::string_view ClearKey(int mode) {
    switch (FromInt<EN_DUNGEON_MODE>(mode)) {
        case EN_DUNGEON_MODE::EN01_MAIN:
            return Common::KEY_MAIN_DGN;
        case EN_DUNGEON_MODE::EN02_EVENT:
            return Common::KEY_EVENT_DGN;
        case EN_DUNGEON_MODE::EN04_BIG:
            return Common::KEY_BIG_DGN;
        case EN_DUNGEON_MODE::EN06_LABO:
            return Common::KEY_LABO_DGN;
        default:
            return {};
    }
}

}  // namespace

// For steps that must go on after ClearView has set the time scale to zero, where a scaled timer
// would stand still.
void MainGameManager::ScheduleReal(double seconds, std::function<void()> fn) {
    GetEngine().GetScheduler().Schedule(this, seconds, Clock::Real, std::move(fn));
}

// Shows the drop totals and counts one kill. The texts are read from DropData, so the enemy's loot
// must be added there before the call. An id outside the m_MonsterKill table still counts in the
// total.
void MainGameManager::PUB_UpdateDropUI(int monsterId) {
    SetText(m_DropItemText, std::to_string(DropData::m_DropItemID.size()));
    SetText(m_DropWeponText, std::to_string(DropData::m_DropWeponID.size()));
    SetText(m_DropGoldText, std::to_string(DropData::m_DropGold));
    m_MonsterKillCnt = DropRoll::AddSat(m_MonsterKillCnt, 1);
    if (monsterId >= 0 && monsterId < static_cast<int>(m_MonsterKill.size())) {
        int& n = m_MonsterKill[static_cast<std::size_t>(monsterId)];
        n = DropRoll::AddSat(n, 1);
    }
}

// Ends the run: stops the battle, settles the loot, saves experience and gold, and starts the
// result screen a second later. The saving is done before the screen appears, so the animations
// there replay a result that is already stored.
void MainGameManager::PUB_StageClear() {
    // A second call would add the run's experience and gold to the save again and create a second
    // row of chests.
    if (m_runEnded) {
        return;
    }
    m_runEnded = true;

    // 1. The battle stops where it stands.
    m_Exec = false;
    for (int i = 0; i < 4; ++i) {
        SetST(i, ToInt(EN_P_STATE::IDLE));
        if (Rigidbody2D* rb = m_PartyUI[static_cast<std::size_t>(i)].rb.Get()) {
            rb->velocity = {};
        }
    }

    // 2. The cleared flag, written only the first time (always by the dungeon's index).
    const std::string_view prefix = ClearKey(m_run.m_Dungeon);
    // An empty prefix stands for a mode without a flag. Otherwise the key is the prefix followed
    // by the index, so index 3 ends in "3".
    if (!prefix.empty() && m_Save != nullptr) {
        const std::string key = std::string(prefix) + std::to_string(m_run.m_StageIdx);
        if (!m_Save->GetBool(key, false)) {
            m_Save->SetBool(key, true);
        }
    }

    if (m_PrmMng) {
        // 3. The boss-bonus panel, one row per member.
        const auto rows = m_chests.ResolveBonus(*m_PrmMng);
        // Bounded by both the rows and the panel's widgets, so surplus rows are not shown and
        // surplus widgets stay as they are.
        for (std::size_t k = 0; k < rows.size() && k < m_Bonus.size(); ++k) {
            const ChestLoot::BonusRow& row = rows[k];
            if (GameObject* o = m_Bonus[k].Get()) {
                o->SetActive(true);
            }
            if (row.slot >= 0 && row.slot < 4) {
                if (Image* img = m_BonusCharImgs[k].Get()) {
                    img->SetSpriteKey(m_CD[static_cast<std::size_t>(row.slot)].Icon);
                }
                SetText(m_BonusLucs[k], std::to_string(m_PP[static_cast<std::size_t>(row.slot)].LUC));
            }
            if (Image* loot = m_BonusChestImgs[k].Get()) {
                switch (row.kind) {
                    case ChestLoot::BonusKind::Char:
                        Picture(*loot, row.lootIcon);
                        break;
                    case ChestLoot::BonusKind::Item:
                    case ChestLoot::BonusKind::Wepon:
                        loot->SetSpriteKey(row.lootIcon);
                        break;
                    // Just the loot picture goes; the row keeps the member's icon and luck.
                    case ChestLoot::BonusKind::Nothing:
                        loot->SetEnabled(false);
                        break;
                }
            }
        }

        // 4. The boss's characters: shown at once in their job frames, no chest.
        for (const ChestLoot::CharDrop& c : m_chests.ResolveCharDrops(*m_PrmMng)) {
            // These slots share the parent of the chests but are not put into m_DropResultList.
            // Chest numbering therefore starts at 0 however many characters dropped.
            GameObject* slot = GetEngine().Instantiate(m_DropResult, m_DropResultTra.Get());
            if (slot == nullptr) {
                continue;
            }
            if (Image* frame = slot->GetComponent<Image>()) {
                frame->SetSpriteKey(c.jobFrame);
                frame->SetMaterialKey(c.rareMat);
            }
            if (Image* pic = SlotPicture(*slot)) {
                Picture(*pic, c.icon);
            }
        }
    }

    // 5. The chests, closed and not shown yet.
    CreateChestSlots();

    // 6, 7.
    SaveExp();
    ScheduleReal(1.0, [this] { ClearView(); });
    Trace("stage-clear chests " + std::to_string(m_DropResultList.size()));
}

// Makes one slot per drop, items first and weapons after. That order is the slot numbering
// PUB_Double and OpenChestSlots rely on: with 3 items and 2 weapons, slots 0 to 2 show the
// m_LoChestSpr picture and 3 to 4 the m_HiChestSpr one.
void MainGameManager::CreateChestSlots() {
    const int items = ChestLoot::ItemChests();
    const int total = items + ChestLoot::WeponChests();
    for (int s = 0; s < total; ++s) {
        GameObject* slot = GetEngine().Instantiate(m_DropResult, m_DropResultTra.Get());
        if (slot == nullptr) {
            continue;
        }
        Image* pic = SlotPicture(*slot);
        // The two lists grow together so that one index means the same slot in both. A slot
        // without a picture adds an empty reference to keep them in step.
        m_DropResultList.emplace_back(slot);
        m_DropResultImgList.emplace_back(pic);
        if (pic != nullptr) {
            // Scaled to nothing until ClearView lets the chests grow one after another.
            pic->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
            pic->SetSpriteKey(s < items ? m_LoChestSpr : m_HiChestSpr);
        }
    }
}

// Works out the final rank and stores it at once, while the m_Tmp fields keep the values from
// before the run. GetExpLoop later plays the gain from those. Without a save nothing is done here,
// and the m_Tmp fields are not set.
void MainGameManager::SaveExp() {
    if (m_Save == nullptr) {
        return;
    }
    const int rank = m_Save->GetInt(Common::KEY_RANK, 1);
    m_Tmprank = rank;
    SetText(m_ResultRankText, std::to_string(rank));
    SetText(m_GameOverRankText, std::to_string(rank));
    // At the top rank this stays as it is, so no experience is written and the rank-up part below
    // is skipped.
    RankExp::Progress after{rank, 0, 0};
    if (rank < RankExp::MAX_RANK) {
        int exp = DropData::m_DropExp;
        if (m_Exp2x) {
            exp = DropRoll::AddSat(exp, exp);
            if (Text* t = m_ResultRankPointText.Get()) {
                t->SetColor(YELLOW);
            }
        }
        // A save without these keys starts at rank 1 with 0 of 111 points.
        const int now = m_Save->GetInt(Common::KEY_EXP, 0);
        const int next = m_Save->GetInt(Common::KEY_NEXT_EXP, 111);
        m_Tmpexp = exp;
        m_Tmpnow_exp = now;
        m_Tmpnext_exp = next;
        // The gauges start from the state before the run: 37 of 111 points fills a third.
        const float fill = static_cast<float>(now) / static_cast<float>(next);
        for (const Ref<Image>* g : {&m_ResultRankGage, &m_GameOverRankGage}) {
            if (Image* gauge = g->Get()) {
                gauge->SetFillAmount(fill);
            }
        }
        after = RankExp::Pour({rank, now, next}, exp);
        m_Save->SetInt(Common::KEY_RANK, after.rank);
        m_Save->SetInt(Common::KEY_EXP, after.now);
        m_Save->SetInt(Common::KEY_NEXT_EXP, after.next);
    }
    // Gold is saved at every rank; the battle adds without the home scene's ceiling, only kept within
    // what the saved number can hold.
    m_Save->SetInt(Common::KEY_GOLD,
                   DropRoll::AddSat(m_Save->GetInt(Common::KEY_GOLD, 0), DropData::m_DropGold));
    // m_Tmprank still holds the rank read at the top, so this is true when one or more ranks were
    // gained.
    if (after.rank > m_Tmprank) {
        RegistRank(after.rank);
        // Set, not added, and above the home scene's ceiling of 600 when the rank is high.
        m_Save->SetInt(Common::KEY_STAMINA, after.rank + 49);
    }
    Trace("save-exp rank " + std::to_string(after.rank) + " gold +" + std::to_string(DropData::m_DropGold));
}

// Plays the result screen as one fixed timeline. The delays all count from this call and use the
// real clock, so none of the steps waits for another and a missing widget does not shift the rest.
// It expects the start values set by ResetEndScreens.
void MainGameManager::ClearView() {
    Trace("bgm-fade-stop");
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_FadeStopBGM();
    }
    if (GameObject* w = m_ClearWind.Get()) {
        w->SetActive(true);
    }
    // Doubled again from the raw drop, because SaveExp keeps its doubled figure in a local and in
    // m_Tmpexp, which GetExpLoop uses up.
    const int exp =
        m_Exp2x ? DropRoll::AddSat(DropData::m_DropExp, DropData::m_DropExp) : DropData::m_DropExp;
    if (Text* t = m_ResultRankPointText.Get()) {
        t->SetText(std::to_string(exp));
        if (m_Exp2x) {
            t->SetColor(YELLOW);
        }
    }
    // 0 to 2 s: the backdrop darkens; then the battle's clock stops.
    if (Image* back = m_GameClearWind.Get()) {
        UITweens::Fade(*back, 0.8f, 2.0, Clock::Real).OnComplete([this] {
            GetEngine().SetTimeScale(0.0f);
            PUB_PlayGSE(ToInt(EN_GAME_SE::GAME_CLEAR));
        });
    } else {
        // Without the backdrop there is no fade to wait for, so the clock stops and the sound
        // plays after the same 2 s.
        ScheduleReal(2.0, [this] {
            GetEngine().SetTimeScale(0.0f);
            PUB_PlayGSE(ToInt(EN_GAME_SE::GAME_CLEAR));
        });
    }
    // 2 s: the label bars fill; 2.5 s: they part and the title lights up.
    for (const Ref<Image>* bar : {&m_ClearUpLabel, &m_ClearDownLabel}) {
        if (Image* b = bar->Get()) {
            // Starts at 2.0 s and takes 0.5 s, so the bars are full just as they begin to part at
            // 2.5 s.
            UITweens::FillAmount(*b, 1.0f, 0.5, Clock::Real).SetDelay(2.0);
        }
    }
    if (GameObject* down = m_ClearDownLabelRecTra.Get()) {
        TransformTweens::AnchorPosY(down->GetTransform(), -120.0f, 0.3, Clock::Real).SetDelay(2.5);
    }
    if (GameObject* up = m_ClearUpLabelRecTra.Get()) {
        TransformTweens::AnchorPosY(up->GetTransform(), 120.0f, 0.3, Clock::Real).SetDelay(2.5);
    }
    if (Text* label = m_ClearLabelText.Get()) {
        UITweens::ToColor(*label, Color::White(), 0.5, Clock::Real).SetDelay(2.5);
    }
    // 3 s: experience and the gauge; 3.2 s: gold and the panel's width; 3.7 s: its height.
    FadeIn(m_ResultRankGageCan, 3.0);
    FadeIn(m_ResultRankPointAlp, 3.0);
    FadeIn(m_ResultGoldAlp, 3.2);
    if (Text* gold = m_ResultGoldText.Get()) {
        // A thousandth of a second per gold piece: 2500 gold counts up for 2.5 s.
        UITweens::Counter(*gold, 0, DropData::m_DropGold, DropData::m_DropGold * 0.001, Clock::Real, true)
            .SetDelay(3.2);
    }
    if (GameObject* panel = m_ResultPanel.Get()) {
        TransformTweens::ScaleX(panel->GetTransform(), 1.0f, 0.5, Clock::Real).SetDelay(3.2);
        TransformTweens::ScaleY(panel->GetTransform(), 1.0f, 0.5, Clock::Real).SetDelay(3.7);
    }
    // The gauge starts to fade in at 3.0 s and takes 0.3 s, so it is fully visible when it begins
    // to fill.
    ScheduleReal(3.3, [this] { GetExpLoop(); });
    // 4.2 s on: the chests one after another, then the buttons.
    const std::size_t n = m_DropResultImgList.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (Image* chest = m_DropResultImgList[k].Get()) {
            // Chest number 4 starts at 4.2 + 0.2 = 4.4 s. With ten chests the buttons follow at
            // 4.7 s.
            TransformTweens::Scale(chest->GetTransform(), 1.0f, 0.1, Clock::Real)
                .SetDelay(4.2 + 0.05 * static_cast<double>(k));
        }
    }
    // Both buttons are scaled up, though ResetEndScreens leaves just the second active, so that
    // the first has its full size when PUB_Double swaps them.
    for (const Ref<GameObject>* b : {&m_ResultBtn, &m_ResultBtn2}) {
        if (GameObject* btn = b->Get()) {
            TransformTweens::Scale(btn->GetTransform(), 1.0f, 0.3, Clock::Real)
                .SetDelay(4.2 + 0.05 * static_cast<double>(n));
        }
    }
    Trace("clear-view");
}

// Plays the experience gain one rank at a time from the m_Tmp fields; it saves nothing. With rank
// 1, 100 of 111 points and 50 gained, need is 11: the gauge fills up, the rank becomes 2, and the
// next round goes on with 39 points from zero.
void MainGameManager::GetExpLoop() {
    if (m_Tmprank >= RankExp::MAX_RANK) {
        return;
    }
    const int need = m_Tmpnext_exp - m_Tmpnow_exp;
    Text* text = m_ResultRankPointText.Get();
    Image* gauge = m_ResultRankGage.Get();
    // The rest does not reach the next rank, so this is the last round: no callback is set and the
    // chain ends. Points equal to need do not come here but count as a full rank.
    if (m_Tmpexp < need) {
        m_Tmpnow_exp += m_Tmpexp;
        if (text != nullptr) {
            UITweens::Counter(*text, m_Tmpexp, 0, 0.5, Clock::Real, true);
        }
        if (gauge != nullptr) {
            UITweens::FillAmount(*gauge, static_cast<float>(m_Tmpnow_exp) / static_cast<float>(m_Tmpnext_exp),
                                 0.5, Clock::Real);
        }
        return;
    }
    m_Tmpexp -= need;
    ++m_Tmprank;
    m_Tmpnow_exp = 0;
    m_Tmpnext_exp = RankExp::NextExp(m_Tmprank);
    SetText(m_ResultRankText, std::to_string(m_Tmprank));
    if (text != nullptr) {
        UITweens::Counter(*text, m_Tmpexp, DropRoll::AddSat(m_Tmpexp, need), 0.5, Clock::Real, true);
    }
    // Empties the gauge before the next round so that it fills from the left again. At the top
    // rank no further round follows and the gauge stays empty.
    const auto rankUp = [this] {
        if (Image* g = m_ResultRankGage.Get()) {
            g->SetFillAmount(0.0f);
        }
        PUB_PlayGSE(ToInt(EN_GAME_SE::RANK_UP));
        if (m_Tmprank < RankExp::MAX_RANK) {
            GetExpLoop();
        }
    };
    if (gauge != nullptr) {
        UITweens::FillAmount(*gauge, 1.0f, 0.5, Clock::Real).OnComplete(rankUp);
    } else {
        // Keeps the same half second per rank when there is no gauge to animate.
        ScheduleReal(0.5, rankUp);
    }
}

// One button with two meanings, told apart by m_ChestCheck. The first press opens the doubling
// offer and changes the label; once the flag is set, a press closes the offer, opens what is left
// and leaves.
void MainGameManager::BTN_Chest() {
    if (m_ChestCheck) {
        // Only the chests hand the run's loot home: whichever way the player leaves the offer by (the
        // result button pressed again while it is still open, say), what is still closed opens first.
        if (UIWindow* w = m_ResultDobleWind.Get(); w != nullptr && w->IsOn()) {
            w->TurnOff();
        }
        // Skipped when all chests are open, so their opening is not played again on the way out.
        if (m_chests.AnyClosed()) {
            BTN_ChestOpen();
        }
        BTN_End();
        return;
    }
    if (UIWindow* w = m_ResultDobleWind.Get()) {
        w->TurnOn();
    }
    SetText(m_ResultBtnText, END_LABEL);
    // The flag comes half a second late, so a quick double press brings up the offer again instead
    // of ending the run past it.
    ScheduleReal(0.5, [this] { m_ChestCheck = true; });
}

// Grants the doubling: a second copy of the loot, new slots for it, and the gold once more. Each
// call adds again, so it must run once per run.
void MainGameManager::PUB_Double() {
    if (!m_PrmMng) {
        return;
    }
    // 1 to 3. The offer closes; every item and weapon drop gets a second one, each in a new slot.
    if (UIWindow* w = m_ResultDobleWind.Get()) {
        w->TurnOff();
    }
    const ChestLoot::Doubled d = m_chests.AddDoubling(*m_PrmMng);
    // The new slots go to the end of both lists, which keeps them in step as in CreateChestSlots.
    for (int k = 0; k < d.items + d.wepons; ++k) {
        GameObject* slot = GetEngine().Instantiate(m_DropResult, m_DropResultTra.Get());
        if (slot != nullptr) {
            m_DropResultList.emplace_back(slot);
            m_DropResultImgList.emplace_back(SlotPicture(*slot));
        }
    }
    // 4. Item chests first, weapon chests after, as the drop lists now stand; a chest opened before
    // the doubling shows what it held.
    const int items = ChestLoot::ItemChests();
    // The whole row is drawn anew: 3 items and 2 weapons become 6 and 4, so slots 3 and 4, weapon
    // chests until now, turn into item chests.
    for (std::size_t s = 0; s < m_DropResultImgList.size(); ++s) {
        Image* pic = m_DropResultImgList[s].Get();
        if (pic == nullptr) {
            continue;
        }
        const int slot = static_cast<int>(s);
        if (const std::string* icon = m_chests.OpenedIcon(slot)) {
            pic->SetSpriteKey(*icon);
            // OpenChestSlots clears the colour before its fade, so an opened picture is made
            // visible again here.
            pic->SetColor(Color::White());
        } else {
            pic->SetSpriteKey(slot < items ? m_LoChestSpr : m_HiChestSpr);
        }
    }
    // 5. Gold: counted on to twice the run's and saved once more.
    if (Text* gold = m_ResultGoldText.Get()) {
        // The count-up from ClearView may still be running, and two counters would write to the
        // same text in turn.
        GetEngine().Tweens().KillAll(gold);
        gold->SetColor(YELLOW);
        UITweens::Counter(*gold, DropData::m_DropGold,
                          DropRoll::AddSat(DropData::m_DropGold, DropData::m_DropGold),
                          DropData::m_DropGold * 0.001, Clock::Real, true);
    }
    if (m_Save != nullptr) {
        // SaveExp has already added the run's gold once, so adding it a second time makes the
        // double: 1000 saved and 300 found gives 1300 there and 1600 here. m_DropGold itself stays
        // at 300.
        m_Save->SetInt(Common::KEY_GOLD,
                       DropRoll::AddSat(m_Save->GetInt(Common::KEY_GOLD, 0), DropData::m_DropGold));
    }
    Trace("double items " + std::to_string(d.items) + " wepons " + std::to_string(d.wepons));
    // 6.
    GameObject* btn2 = m_ResultBtn2.Get();
    // While the second button is still showing, the first takes its place with the end label. The
    // flag is set at once, so the next press of BTN_Chest leaves the screen.
    if (btn2 != nullptr && btn2->ActiveSelf()) {
        SetText(m_ResultBtnText, END_LABEL);
        m_ChestCheck = true;
        if (GameObject* btn1 = m_ResultBtn.Get()) {
            btn1->SetActive(true);
        }
        btn2->SetActive(false);
        BTN_ChestOpen();
    } else {
        // Here the chests open after half a second. If BTN_Chest leaves before that, it opens the
        // closed ones itself.
        ScheduleReal(0.5, [this] { BTN_ChestOpen(); });
    }
}

// Open gets the save and settles the loot; its result is used just for the pictures. Without
// parameters or a save the chests stay closed.
void MainGameManager::BTN_ChestOpen() {
    if (!m_PrmMng || m_Save == nullptr) {
        return;
    }
    const auto chests = m_chests.Open(*m_PrmMng, *m_Save);
    OpenChestSlots(chests);
    Trace("chests-open " + std::to_string(chests.size()));
}

// Changes each opened chest's picture to its loot. The slot is an index into m_DropResultImgList,
// so one without a place there is passed over.
void MainGameManager::OpenChestSlots(const std::vector<ChestLoot::Chest>& chests) {
    for (const ChestLoot::Chest& c : chests) {
        if (c.slot < 0 || c.slot >= static_cast<int>(m_DropResultImgList.size())) {
            continue;
        }
        if (Image* pic = m_DropResultImgList[static_cast<std::size_t>(c.slot)].Get()) {
            // Made invisible before the sprite changes, so the loot is not seen until the fade
            // starts 0.5 s later. The fade uses the real clock because the game's is stopped.
            pic->SetColor(Color::Clear());
            pic->SetSpriteKey(c.icon);
            UITweens::ToColor(*pic, Color::White(), 0.2, Clock::Real).SetDelay(0.5);
        }
    }
}

// Puts the widgets of both end screens where their animations begin. The tweens in ClearView give
// just the end values, so a widget not reset here would start from wherever the last run left it.
void MainGameManager::ResetEndScreens() {
    // The result screen.
    if (GameObject* w = m_ClearWind.Get()) {
        w->SetActive(false);
    }
    if (Image* back = m_GameClearWind.Get()) {
        back->SetColor(Color::Clear());
    }
    const int mode = m_run.m_Dungeon;
    const int stage = m_run.m_StageIdx;
    if (Text* label = m_ClearLabelText.Get()) {
        // The row is the stage index and the column the mode. Either one out of range leaves the
        // label's text as it was.
        if (stage >= 0 && stage < Common::STAGE_ROWS && mode >= 0 && mode < Common::STAGE_COLUMNS) {
            label->SetText(std::string(
                Common::STR_CLEAR_NAME[static_cast<std::size_t>(stage)][static_cast<std::size_t>(mode)]));
        }
        label->SetColor(Color::Clear());
    }
    for (const Ref<Image>* bar : {&m_ClearUpLabel, &m_ClearDownLabel}) {
        if (Image* b = bar->Get()) {
            b->SetFillAmount(0.0f);
        }
    }
    for (const Ref<GameObject>* rec : {&m_ClearUpLabelRecTra, &m_ClearDownLabelRecTra}) {
        if (GameObject* r = rec->Get()) {
            r->GetTransform().SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    SetText(m_ResultRankPointText, "");
    SetText(m_ResultGoldText, "");
    for (const Ref<CanvasGroup>* g : {&m_ResultRankGageCan, &m_ResultRankPointAlp, &m_ResultGoldAlp}) {
        Alpha(*g, 0.0f);
    }
    if (GameObject* panel = m_ResultPanel.Get()) {
        // Zero width with a tenth of the height: ClearView first draws the panel out as a thin
        // strip at 3.2 s and then opens it to full height at 3.7 s.
        panel->GetTransform().SetLocalScale({0.0f, 0.1f, 0.0f});
    }
    for (const Ref<GameObject>* b : {&m_ResultBtn, &m_ResultBtn2}) {
        if (GameObject* btn = b->Get()) {
            btn->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        }
    }
    // The second button starts out visible and the first hidden; PUB_Double reads this state to
    // decide whether to swap them.
    if (GameObject* b1 = m_ResultBtn.Get()) {
        b1->SetActive(false);
    }
    if (GameObject* b2 = m_ResultBtn2.Get()) {
        b2->SetActive(true);
    }

    // The game-over screen.
    if (GameObject* back = m_BackBtn.Get()) {
        back->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    for (const Ref<Text>& letter : m_GameOverText) {
        if (Text* t = letter.Get()) {
            Transform& tr = t->GetTransform();
            const Vec3 p = tr.LocalPosition();
            // Each letter keeps its x, so the word's spacing survives, and is moved to a height of
            // 500, tilted by 20 and made invisible.
            tr.SetLocalPosition({p.x, 500.0f, 0.0f});
            tr.SetLocalRotation(20.0f);
            t->SetColor(Color::Clear());
        }
    }
    for (const Ref<CanvasGroup>* g :
         {&m_GameOverGoldAlp, &m_GameOverRankPointAlp, &m_GameOverRankGageCan, &m_GameOverGoalAlp}) {
        Alpha(*g, 0.0f);
    }
    // Among these is the rank text that SaveExp fills in, so the reset has to come before the end
    // of the run.
    for (const Ref<Text>* t :
         {&m_GameOverGoldText, &m_GameOverRankPointText, &m_GameOverRankText, &m_GameOverGoalText}) {
        SetText(*t, "");
    }
}

}  // namespace dg
