/*
 * Takes a draw from the button press to the finished result list. A paid draw goes through
 * Request, which opens a confirmation, and then Start, which tests again, takes the gems, draws
 * into m_Result and hands over to GatayResultStart. The free draw skips the confirmation and the
 * gems and uses up a daily count instead. m_Exec blocks a second paid draw until the result screen
 * is closed, while the free draw looks at whether that screen is on.
 */
#include "activities/gatya/GatyaDraw.h"
#include "activities/gatya/GatyaWindow.h"
#include "core/Common.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;

// Free places the box needs for a draw. Start also tells a draw of ten from a single one by this
// number, so the two values must differ.
constexpr int SINGLE_ROOM = 1;
constexpr int MULTIPLE_ROOM = GatyaDraw::RESULTS_OF_TEN;

void TurnOn(const Ref<UIWindow>& w) {
    if (UIWindow* win = w.Get()) {
        win->TurnOn();
    }
}

}  // namespace

void GatyaWindow::BTN_Single(int id) {
    if (m_setUp) {
        // The choice is stored here because the confirmation's start button passes no banner
        // number.
        m_SelectGatyaIdx = id;
        Request(m_SingleWind, Common::PRM_SINGLE_JEM, SINGLE_ROOM);
    }
}

void GatyaWindow::BTN_Multiple(int id) {
    if (m_setUp) {
        m_SelectGatyaIdx = id;
        Request(m_MultipleWind, Common::PRM_MULTIPLE_JEM, MULTIPLE_ROOM);
    }
}

void GatyaWindow::BTN_SPSingle() {
    if (m_setUp) {
        Request(m_SPSingleWind, Common::PRM_SINGLE_JEM, SINGLE_ROOM);
    }
}

void GatyaWindow::BTN_SPMultiple() {
    if (m_setUp) {
        Request(m_SPMultipleWind, Common::PRM_MULTIPLE_JEM, MULTIPLE_ROOM);
    }
}

void GatyaWindow::BTN_SingleGatayStart() {
    Start(Kind::Banner, m_SingleWind, Common::PRM_SINGLE_JEM, SINGLE_ROOM);
}

void GatyaWindow::BTN_MultipleGatayStart() {
    Start(Kind::Banner, m_MultipleWind, Common::PRM_MULTIPLE_JEM, MULTIPLE_ROOM);
}

void GatyaWindow::BTN_SPSingleGatayStart() {
    Start(Kind::Special, m_SPSingleWind, Common::PRM_SINGLE_JEM, SINGLE_ROOM);
}

void GatyaWindow::BTN_SPMultipleGatayStart() {
    Start(Kind::Special, m_SPMultipleWind, Common::PRM_MULTIPLE_JEM, MULTIPLE_ROOM);
}

// Tests gems first and then room, and opens at most one refusal window. A true result also means
// that m_RadyMng is set, which Start relies on.
bool GatyaWindow::Affordable(int cost, int room) {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr) {
        return false;
    }
    if (mng->PUB_GetJemCoin() < cost) {
        TurnOn(m_EmptyWind);
        return false;
    }
    const ICharcterListWindow* box = m_CharList.Get();
    // Filling the box exactly is allowed: with a limit of 100, ten new characters pass at 90 and
    // are refused at 91. Without a character list the box counts as empty.
    if ((box != nullptr ? box->PUB_GetBoxNum() : 0) + room > mng->m_MaxCharNum) {
        TurnOn(m_BoxFullWind);
        return false;
    }
    return true;
}

void GatyaWindow::Request(const Ref<UIWindow>& confirm, int cost, int room) {
    if (Affordable(cost, room)) {
        TurnOn(confirm);
    }
}

// Sets the two character weight lists for the coming draw. The special draw takes them from
// m_content and ignores the selected banner; a banner draw fails if the index lies outside the
// master data.
bool GatyaWindow::BuildDrawLists(Kind kind) {
    if (kind == Kind::Special) {
        m_URCharWeghtList = m_content.SPURCharWeghtList();
        m_CharWeghtList = m_content.SPCharWeghtList();
        return true;
    }
    if (m_SelectGatyaIdx < 0 || m_SelectGatyaIdx >= static_cast<int>(m_GatyaMasterData.size())) {
        return false;
    }
    BannerLists(m_GatyaMasterData[static_cast<std::size_t>(m_SelectGatyaIdx)], m_content.PickWeight(),
                m_CharWeghtList, m_URCharWeghtList);
    return true;
}

void GatyaWindow::Start(Kind kind, const Ref<UIWindow>& confirm, int cost, int room) {
    // The confirmation closes whatever follows, so a second press on it cannot start from a stale test.
    if (UIWindow* w = confirm.Get()) {
        w->TurnOff();
    }
    // The order matters. Affordable may open a refusal window, so it runs only when a draw could
    // start at all, and the lists are replaced only once the draw can be paid for. Failing here
    // costs nothing, since the gems are taken below.
    if (m_Exec || !m_setUp || !Affordable(cost, room) || !BuildDrawLists(kind)) {
        return;
    }
    m_Exec = true;
    m_RadyMng->PUB_UpdateJemCoin(-cost);
    const bool ten = room == MULTIPLE_ROOM;
    m_Result.clear();
    if (ten) {
        // Clears a skip left from before, as the reveal steps return at once while m_End is set.
        m_End = false;
    }
    const GatyaDraw draw = Drawer();
    if (ten) {
        // A draw of ten also gets m_SRPickWeghtList, which the single draw does not use.
        m_Result = draw.TenDraw(m_RareWeghtList, m_SRPickWeghtList, &m_CharWeghtList, &m_URCharWeghtList);
        if (GameObject* skip = m_SkipBtn.Get()) {
            skip->SetActive(true);
        }
    } else {
        m_Result.push_back(draw.Draw(m_RareWeghtList, &m_CharWeghtList, &m_URCharWeghtList));
    }
    GatayResultStart();
}

bool GatyaWindow::ResultShown() const {
    const UIWindow* w = m_ResultWind.Get();
    return w != nullptr && w->IsOn();
}

// Tests the daily count and the room in the box before it starts the free draw. No gems are
// involved, so Affordable is not used.
void GatyaWindow::BTN_Free() {
    RadyManager* mng = m_RadyMng.Get();
    if (!m_setUp || mng == nullptr || ResultShown() || mng->m_DayFreeGatya <= 0) {
        return;
    }
    const ICharcterListWindow* box = m_CharList.Get();
    if ((box != nullptr ? box->PUB_GetBoxNum() : 0) + SINGLE_ROOM > mng->m_MaxCharNum) {
        TurnOn(m_BoxFullWind);
        return;
    }
    PUB_FreeGatayStart();
}

// Performs the free draw without testing the remaining count or the box. BTN_Free does both first,
// and any other caller has to do the same.
void GatyaWindow::PUB_FreeGatayStart() {
    RadyManager* mng = m_RadyMng.Get();
    // A free draw over a reveal would take its results away from it.
    if (!m_setUp || mng == nullptr || ResultShown()) {
        return;
    }
    m_Result.clear();
    // The same list is passed for both character lists, so the candidates are the same whichever
    // of the two the draw reads.
    m_Result.push_back(Drawer().Draw(m_RareWeghtList, &m_URCharAllWeghtList, &m_URCharAllWeghtList));
    mng->m_DayFreeGatya -= 1;
    // The lowered count is stored before the reveal begins, so it does not depend on the player
    // watching to the end.
    Platform::Save().SetInt(Common::KEY_DAYLI_GATYA, mng->m_DayFreeGatya);
    PUB_Open();
    GatayResultStart();
}

// Opens nothing itself: it refreshes the free draw's label and cover. It runs when the window
// opens and again after a free draw. With 0 left the cover is shown and the label reads "残り 0 回".
void GatyaWindow::PUB_Open() {
    const RadyManager* mng = m_RadyMng.Get();
    const int left = mng != nullptr ? mng->m_DayFreeGatya : 0;
    if (GameObject* block = m_FreeBlock.Get()) {
        block->SetActive(left <= 0);
    }
    if (Text* t = m_FreeBtn.Get()) {
        t->SetText("残り " + std::to_string(left) + " 回");
    }
}

}  // namespace dg
