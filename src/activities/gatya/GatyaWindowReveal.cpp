/*
 * Plays the reveal of the results in m_Result. GatayResultStart hands them to the character box,
 * fills the slots and starts a loop of delayed steps: ResultRady shows the closed picture,
 * LateRady a black portrait, and ResultOpenRady the colours, then moves m_AnimIdx on. After the
 * last result LateGatyaEnd offers the OK button, and BTN_ResultOk resets the state for the next
 * draw. BTN_Skip sets m_End, cancels the pending steps and goes straight to the final picture.
 */
#include "activities/gatya/GatyaWindow.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenSystem.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;

// These delays count from the moment the picture opens. The badge grows from 0.5 to 0.8 seconds,
// and BADGE_SETTLE_DELAY is the sum of the two values above it, so shrinking starts as growing
// ends. Change them together.
constexpr double OPEN_DELAY = 0.5;
constexpr double OPEN_SECONDS = 0.3;
constexpr double BADGE_SETTLE_DELAY = 0.8;
constexpr double SLOT_SECONDS = 0.5;
constexpr float BADGE_POP = 1.5f;
constexpr float PORTRAIT_RISE = 40.0f;
constexpr float PORTRAIT_SHRINK = 200.0f;

// Gives null for an index past the end as well as for an empty Ref, so callers need only one test.
template <class T>
T* At(const std::vector<Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void Scale(GameObject* o, float s) {
    if (o != nullptr) {
        o->GetTransform().SetLocalScale({s, s, s});
    }
}

}  // namespace

// Expects m_Result to be filled. Everything the steps read later, such as slot icons and names, is
// prepared here.
void GatyaWindow::GatayResultStart() {
    // The results are owned before anything is shown, so leaving the reveal early loses nothing.
    if (ICharcterListWindow* box = m_CharList.Get()) {
        box->PUB_AddChar(m_Result, true);
    }
    const ParameterManager* prm = m_RadyMng ? m_RadyMng->m_PrmMng.Get() : nullptr;
    for (std::size_t i = 0; i < m_Result.size(); ++i) {
        const ST_GET_DATA& r = m_Result[i];
        const ST_CHAR_DETAIL* row = Row(r.rare, r.idx);
        // The slot's contents are left alone when there is no data to fill them with; the result
        // itself is already in the box.
        if (row == nullptr || prm == nullptr) {
            continue;
        }
        if (Image* icon = At(m_ResultIcons, i)) {
            icon->SetSpriteKey(row->Icon);
            // Position and size come from the character's row, so each portrait is framed in its
            // slot by its own data.
            icon->GetTransform().SetAnchoredPosition({row->PosX, row->PosY});
            icon->GetTransform().SetSizeDelta({row->Size, row->Size});
        }
        if (Image* zokusei = At(m_ResultZokusei, i)) {
            zokusei->SetSpriteKey(Entry(prm->m_ZokuseiSprite, row->zokusei));
        }
        if (Text* rare = At(m_ResultRareText, i)) {
            rare->SetText(prm->m_CharInfo[static_cast<std::size_t>(r.rare)].Rare);
        }
        if (MultiOutline* outline = At(m_ResultRareOutline, i);
            outline != nullptr && static_cast<std::size_t>(r.rare) < Common::CLR_RARE.size()) {
            const Common::Rgba c = Common::CLR_RARE[static_cast<std::size_t>(r.rare)];
            outline->_color = {c.r, c.g, c.b, c.a};
        }
        if (i < m_ResultName.size()) {
            m_ResultName[i] = row->Name;
        }
        Scale(At(m_ResultTra, i), 0.0f);
        if (Image* mat = At(m_ResultMat, i)) {
            mat->SetMaterialKey(Entry(prm->m_RareMat, r.rare));
            mat->SetSpriteKey(Entry(prm->m_JobMat, row->Job));
        }
    }
    m_AnimIdx = 0;
    if (Image* img = m_CharImg.Get()) {
        // Hides the portrait and the name of the previous draw until LateRady sets new ones.
        img->SetColor(Color::Clear());
    }
    if (Text* name = m_CharName.Get()) {
        name->SetText("");
    }
    // Covers the whole lists, not just the current results. After a draw of ten, a single draw
    // would otherwise still show nine old slots.
    for (const auto* list : {&m_ResultTra, &m_CharRare}) {
        for (const Ref<GameObject>& o : *list) {
            Scale(o.Get(), 0.0f);
        }
    }
    HubWindows::Show(m_TabBar, false);
    HubWindows::Show(m_ResultOkBtn, false);
    ResultRady();
    if (UIWindow* w = m_ResultWind.Get()) {
        w->TurnOn();
    }
}

// First step for each result. It also shrinks the badges, because the one from the result before
// is still at full size.
void GatyaWindow::ResultRady() {
    if (m_End) {
        return;
    }
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_PlaySE(EN_SE::GATYA_RADY);
    }
    HubWindows::Show(m_Close, true);
    HubWindows::Show(m_Open, false);
    for (const Ref<GameObject>& badge : m_CharRare) {
        Scale(badge.Get(), 0.0f);
    }
    // Scheduled under this object, which is how BTN_Skip can cancel the step with CancelAllOf.
    GetEngine().GetScheduler().Invoke(this, "LateRady", STEP_SECONDS, Clock::Scaled, [this] { LateRady(); });
}

void GatyaWindow::LateRady() {
    // The index is tested again in each delayed step, since time has passed since it was
    // scheduled.
    if (m_End || m_AnimIdx < 0 || m_AnimIdx >= static_cast<int>(m_Result.size())) {
        return;
    }
    const auto k = static_cast<std::size_t>(m_AnimIdx);
    const ST_GET_DATA& r = m_Result[k];
    const ST_CHAR_DETAIL* row = Row(r.rare, r.idx);
    if (Image* img = m_CharImg.Get()) {
        // Black turns the portrait into a silhouette; ResultOpenRady fades it to white, which
        // brings out the sprite's own colours.
        img->SetColor(Color::Black());
        if (const Image* icon = At(m_ResultIcons, k)) {
            img->SetSpriteKey(icon->SpriteKey());
        }
        if (row != nullptr) {
            // Shifts and sizes the large portrait from the row's slot values. With a start y of
            // 300 and PosY -20 it stands at 300 - 20 + 40 = 320. With Size 300 and a start size of
            // 600 it becomes 300 - 200 + 600 = 700.
            img->GetTransform().SetAnchoredPosition(
                {m_InitDetailImgPos.x, m_InitDetailImgPos.y + (row->PosY + PORTRAIT_RISE)});
            const float size = row->Size - PORTRAIT_SHRINK + m_InitDetailImgSize;
            img->GetTransform().SetSizeDelta({size, size});
        }
    }
    if (Text* name = m_CharName.Get()) {
        name->SetText(k < m_ResultName.size() ? m_ResultName[k] : std::string());
        // The text is set now but faded out, so the name stays hidden until the picture opens.
        UITweens::Fade(*name, 0.0f, 0.1, Clock::Scaled);
    }
    double wait = STEP_SECONDS;
    // A result with this flag gets its own sound and picture, and the opening waits
    // KAKUTEI_SECONDS instead of the usual step.
    if (r.kakutei) {
        if (RadyManager* mng = m_RadyMng.Get()) {
            mng->PUB_PlaySE(EN_SE::GATYA_KAKUTEI);
        }
        HubWindows::Show(m_Father, true);
        wait = KAKUTEI_SECONDS;
    }
    GetEngine().GetScheduler().Invoke(this, "ResultOpenRady", wait, Clock::Scaled,
                                      [this] { ResultOpenRady(); });
}

void GatyaWindow::ResultOpenRady() {
    if (m_End || m_AnimIdx < 0 || m_AnimIdx >= static_cast<int>(m_Result.size())) {
        return;
    }
    const auto k = static_cast<std::size_t>(m_AnimIdx);
    RadyManager* mng = m_RadyMng.Get();
    if (mng != nullptr) {
        mng->PUB_PlaySE(EN_SE::GATYA_RADY);
    }
    HubWindows::Show(m_Open, true);
    HubWindows::Show(m_Close, false);
    // On real time and outside the window's delayed calls: a skip does not silence it.
    GetEngine().Tweens().DelayedCall(this, RESULT_SE_SECONDS, Clock::Real, [m = m_RadyMng] {
        if (RadyManager* r = m.Get()) {
            r->PUB_PlaySE(EN_SE::GATYA_RESULT);
        }
    });
    if (Image* img = m_CharImg.Get()) {
        UITweens::ToColor(*img, Color::White(), OPEN_SECONDS, Clock::Scaled).SetDelay(OPEN_DELAY);
    }
    if (Text* name = m_CharName.Get()) {
        UITweens::Fade(*name, 1.0f, OPEN_SECONDS, Clock::Scaled).SetDelay(OPEN_DELAY);
    }
    if (GameObject* badge = At(m_CharRare, static_cast<std::size_t>(m_Result[k].rare))) {
        // Two tweens on the same scale, one after the other: up to 1.5 and then back to 1. They do
        // not overlap, so neither works against the other.
        TransformTweens::Scale(badge->GetTransform(), BADGE_POP, OPEN_SECONDS, Clock::Scaled)
            .SetDelay(OPEN_DELAY);
        TransformTweens::Scale(badge->GetTransform(), 1.0f, OPEN_SECONDS, Clock::Scaled)
            .SetDelay(BADGE_SETTLE_DELAY);
    }
    // The slot grows to full size and stays, so the grid fills up as the reveal goes on.
    if (GameObject* slot = At(m_ResultTra, k)) {
        TransformTweens::Scale(slot->GetTransform(), 1.0f, SLOT_SECONDS, Clock::Scaled).SetDelay(OPEN_DELAY);
    }
    // Counted up before the test: after the tenth of ten results the index is 10 and the loop
    // ends. A single draw ends at 1 in the same way.
    ++m_AnimIdx;
    if (m_AnimIdx < static_cast<int>(m_Result.size())) {
        GetEngine().GetScheduler().Invoke(this, "ResultRady", NEXT_SECONDS, Clock::Scaled,
                                          [this] { ResultRady(); });
    } else {
        // The last result is already opening, so there is nothing left to skip.
        HubWindows::Show(m_SkipBtn, false);
        GetEngine().GetScheduler().Invoke(this, "LateGatyaEnd", NEXT_SECONDS, Clock::Scaled,
                                          [this] { LateGatyaEnd(); });
    }
}

void GatyaWindow::LateGatyaEnd() {
    HubWindows::Show(m_ResultOkBtn, true);
}

// Jumps to the state the reveal would end in: the last result large, with its badge, and the slots
// filled. The empty test matters for the index below, where 0 - 1 would wrap around to a huge
// unsigned number.
void GatyaWindow::BTN_Skip() {
    if (m_Result.empty()) {
        return;
    }
    // Set along with the cancelling, so that a step which runs all the same returns without doing
    // anything.
    m_End = true;
    GetEngine().GetScheduler().CancelAllOf(this);
    HubWindows::Show(m_SkipBtn, false);
    HubWindows::Show(m_Open, true);
    HubWindows::Show(m_Close, false);
    // Ten results give index 9. The limit keeps the index inside the slots if the list were
    // longer.
    const std::size_t last = std::min<std::size_t>(m_Result.size(), RESULT_SLOTS) - 1;
    if (Image* img = m_CharImg.Get()) {
        if (const Image* icon = At(m_ResultIcons, last)) {
            img->SetSpriteKey(icon->SpriteKey());
        }
        img->SetColor(Color::White());
    }
    if (Text* name = m_CharName.Get()) {
        name->SetText(m_ResultName[last]);
        name->SetColor(Color::White());
    }
    for (const Ref<GameObject>& badge : m_CharRare) {
        if (GameObject* b = badge.Get()) {
            // The badge animations are tweens, apart from the scheduler's calls cancelled above.
            // One still waiting on its delay could change the scale again after it is set here.
            GetEngine().Tweens().KillAll(b);
            Scale(b, 0.0f);
        }
    }
    Scale(At(m_CharRare, static_cast<std::size_t>(m_Result[last].rare)), 1.0f);
    for (std::size_t i = 0; i < RESULT_SLOTS; ++i) {
        Scale(At(m_ResultTra, i), 1.0f);
    }
    // Has to follow CancelAllOf, which would remove this call too. LateGatyaEnd does not test
    // m_End, so it still runs after a skip.
    GetEngine().GetScheduler().Invoke(this, "LateGatyaEnd", STEP_SECONDS, Clock::Scaled,
                                      [this] { LateGatyaEnd(); });
}

// Closes the stage and brings back the tab bar that GatayResultStart hid.
void GatyaWindow::BTN_ResultOk() {
    if (UIWindow* w = m_ResultWind.Get()) {
        w->TurnOff();
    }
    HubWindows::Show(m_TabBar, true);
    for (const Ref<GameObject>& badge : m_CharRare) {
        Scale(badge.Get(), 0.0f);
    }
    // Allows the next paid draw; Start returns early as long as this is set.
    m_Exec = false;
    // Needed after a skip: Start clears the flag only for a draw of ten, so a single or free draw
    // would otherwise stop at its first step.
    m_End = false;
}

}  // namespace dg
