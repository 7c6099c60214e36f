/*
 * Keeps a saved card of ten prizes and hands out one day of it per call. PUB_Init loads or draws
 * the card and SetUI paints it, leaving in m_NextBounusNumber the first day without a stamp.
 * PUB_GetLoginBounus then opens the window, stamps and pays that day, saves, and starts the
 * animation. The closing button runs BTN_GetItemView, which reads the same number to announce the
 * prize. PUB_Init therefore has to run before a bonus is given, and again before the next day's.
 */
#include "hub/daily/LoginBounusWindow.h"

#include <algorithm>

#include "core/Common.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Random.h"

namespace dg {
using CommonLib::Common;

namespace {

std::vector<ST_LOGIN_BOUNUS_DATA> ToList(
    const std::array<ST_LOGIN_BOUNUS_DATA, LoginBounusWindow::DAYS>& card) {
    return {card.begin(), card.end()};
}

std::string GoldText(int num) {
    return std::to_string(num) + "G";
}

}  // namespace

void LoginBounusWindow::Awake() {
    RegisterHandler("BTN_GetItemView", &LoginBounusWindow::BTN_GetItemView);
}

// Picks an amount with a chance in proportion to its weight; an empty list gives 0. The index is
// clamped to the list, so whatever the picker returns reads an existing entry.
int LoginBounusWindow::Draw(const WeightedList& list) {
    if (list.empty()) {
        return 0;
    }
    std::vector<float> weights;
    weights.reserve(list.size());
    for (const auto& entry : list) {
        weights.push_back(entry.second);
    }
    const int i = Random::Game().PickWeighted(weights);
    return list[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))].first;
}

// Draws all ten days, then replaces both m_LoginDB and the saved card. The gold weights add up to
// 100, so 9999 comes up in 10 draws of 100. Another call appends the same entries again, which
// leaves the proportions as they were: 20 of 200.
void LoginBounusWindow::MakeLoginBounusCard() {
    for (const auto& [num, weight] :
         WeightedList{{1000, 30.0f}, {3000, 30.0f}, {5000, 30.0f}, {9999, 10.0f}}) {
        m_GoldNumList.emplace_back(num, weight);
    }
    for (const auto& [num, weight] : WeightedList{{1, 80.0f}, {2, 15.0f}, {3, 5.0f}}) {
        m_MasekiNumList.emplace_back(num, weight);
    }
    std::array<ST_LOGIN_BOUNUS_DATA, DAYS> card{};
    for (int d = 0; d < DAYS; ++d) {
        ST_LOGIN_BOUNUS_DATA& day = card[static_cast<std::size_t>(d)];
        // The fifth and the tenth day (indexes 4 and 9) are fixed at 5 gems; the other days are an
        // even choice between gems and gold.
        if (d == 4 || d == 9) {
            day = {EN01_JEMCOIN, 5, false};
        } else if (Random::Game().Chance(0.5f)) {
            day = {EN01_JEMCOIN, Draw(m_MasekiNumList), false};
        } else {
            day = {EN02_GOLD, Draw(m_GoldNumList), false};
        }
    }
    m_LoginDB = card;
    Platform::Save().SetRecords(Common::KEY_LOGIN_BOUNUS, ToList(card));
}

void LoginBounusWindow::PUB_Init() {
    const SaveFile& save = Platform::Save();
    bool fresh = true;
    if (save.HasKey(Common::KEY_LOGIN_BOUNUS)) {
        const auto saved = save.GetRecords<ST_LOGIN_BOUNUS_DATA>(Common::KEY_LOGIN_BOUNUS);
        // A card that is not ten days long, or has no day left to stamp, cannot be stamped: a damaged
        // save gets a fresh card instead of a stamp past its end.
        bool open = false;
        for (const ST_LOGIN_BOUNUS_DATA& day : saved) {
            open = open || !day.get;
        }
        if (saved.size() == DAYS && open) {
            std::copy(saved.begin(), saved.end(), m_LoginDB.begin());
            fresh = false;
        }
    }
    if (fresh) {
        MakeLoginBounusCard();
    }
    // Needed for a loaded card as much as for a fresh one, since this is where the next day to
    // stamp is worked out.
    SetUI();
}

// Counting the stamps gives the next day's index because days are stamped in order from the first:
// with three stamped the count is 3, the fourth day. A full card would give 10, which
// PUB_GetLoginBounus does not stamp.
void LoginBounusWindow::SetUI() {
    m_NextBounusNumber = 0;
    for (int i = 0; i < DAYS; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const ST_LOGIN_BOUNUS_DATA& day = m_LoginDB[n];
        const bool gold = day.type == EN02_GOLD;
        if (Text* text = m_NumsText[n].Get()) {
            text->SetText(gold ? GoldText(day.num) : "x" + std::to_string(day.num));
        }
        if (Image* icon = m_Icon[n].Get()) {
            icon->SetSpriteKey(gold ? m_GoldSpr : m_MaskeiSpr);
        }
        if (GameObject* stamp = m_CheckIconTra[n].Get()) {
            // An open day's stamp is scaled to zero, not deactivated, so StampAnimation can grow
            // it from nothing.
            stamp->GetTransform().SetLocalScale(day.get ? Vec3{1.0f, 1.0f, 1.0f} : Vec3{0.0f, 0.0f, 0.0f});
        }
        if (day.get) {
            ++m_NextBounusNumber;
        }
    }
}

void LoginBounusWindow::PUB_GetLoginBounus() {
    if (UIWindow* window = m_ThisWind.Get()) {
        window->TurnOn();
    }
    // Arms BTN_GetItemView for one announcement; closing the window at another time shows no
    // popup.
    m_GetLoginBonus = true;
    const int n = m_NextBounusNumber;
    if (n >= 0 && n < DAYS) {
        // The day is stamped, paid and saved now; the animation only shows it, so a game closed while
        // it plays keeps the day's prize.
        ST_LOGIN_BOUNUS_DATA& day = m_LoginDB[static_cast<std::size_t>(n)];
        day.get = true;
        if (RadyManager* mng = m_RadyMng.Get()) {
            if (day.type == EN02_GOLD) {
                mng->PUB_UpdateGold(day.num);
            } else {
                mng->PUB_UpdateJemCoin(day.num);
            }
        }
        if (n + 1 == DAYS) {
            // The window keeps showing the finished card; the fresh one is what the next start-up loads.
            const auto shown = m_LoginDB;
            // This call overwrites m_LoginDB as well as the save, hence the copy taken before it
            // and put back after it.
            MakeLoginBounusCard();
            m_LoginDB = shown;
        } else {
            Platform::Save().SetRecords(Common::KEY_LOGIN_BOUNUS, ToList(m_LoginDB));
        }
        StampAnimation(n);
    }
    // The seasonal windows are told of the new day whether or not a day was stamped above.
    if (IXmasCardWindow* xmas = m_XmasWind.Get()) {
        xmas->PUB_DayChange();
    }
    if (INewYearBounusWindow* newYear = m_NYearWind.Get()) {
        newYear->PUB_DayChange();
    }
}

// Grows the stamp to 1.2 and settles it at 1.0. The second tween waits 0.8 seconds, the first
// one's 0.5 delay plus its 0.3 of growth, so they run one after the other; changing one time means
// changing the other.
void LoginBounusWindow::StampAnimation(int day) {
    GameObject* stamp = m_CheckIconTra[static_cast<std::size_t>(day)].Get();
    if (stamp == nullptr) {
        return;
    }
    Transform& transform = stamp->GetTransform();
    TransformTweens::Scale(transform, 1.2f, 0.3, Clock::Real).SetDelay(0.5).BindTo(stamp);
    TransformTweens::Scale(transform, 1.0f, 0.15, Clock::Real).SetDelay(0.8).BindTo(stamp);
}

// Only announces the prize, which PUB_GetLoginBounus has already paid. The number has not moved
// since the stamp, so it still points at the day just given.
void LoginBounusWindow::BTN_GetItemView() {
    if (!m_GetLoginBonus) {
        return;
    }
    m_GetLoginBonus = false;
    // Keeps the index on the card even when all ten days are counted as stamped: 10 becomes 9.
    const int n = std::clamp(m_NextBounusNumber, 0, DAYS - 1);
    const ST_LOGIN_BOUNUS_DATA& day = m_LoginDB[static_cast<std::size_t>(n)];
    if (RadyManager* mng = m_RadyMng.Get()) {
        if (day.type == EN02_GOLD) {
            mng->PUB_GetItem(m_GoldSpr, GoldText(day.num));
        } else {
            mng->PUB_GetItem(m_MaskeiSpr, "ジェムコイン " + std::to_string(day.num) + "枚");
        }
    }
}

LoginBounusWindow* LoginBounusWindow::Build(GameObject& parent, RadyManager& mng, AudioManager* audio) {
    UIWindow* window = HubWindows::MessageWindow(parent, "LoginBonusWind", "ログインボーナス");
    GameObject& w = window->GetGameObject();
    auto* bonus = w.AddComponent<LoginBounusWindow>();
    bonus->m_ThisWind = window;
    bonus->m_RadyMng = &mng;
    bonus->m_MaskeiSpr = "ui/jem";
    bonus->m_GoldSpr = "ui/gold";
    for (int i = 0; i < DAYS; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Two rows of five cells, 160 apart and centred on the window: index 7 is column 2 of the
        // lower row, at x 0 and y -120.
        const float x = -320.0f + 160.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 60.0f : -120.0f;
        GameObject* cell = UIBuilder::Panel(w, "Day" + std::to_string(i), {x, y, 150.0f, 170.0f});
        bonus->m_Icon[n] = UIBuilder::AddImage(*cell, "Icon", {0.0f, 20.0f, 100.0f, 100.0f});
        bonus->m_NumsText[n] = UIBuilder::AddText(*cell, "Num", {0.0f, -60.0f, 150.0f, 40.0f}, "", 28);
        // The stamp marks the day over its icon and leaves the amount below it readable.
        bonus->m_CheckIconTra[n] =
            &UIBuilder::AddImage(*cell, "Check", {0.0f, 20.0f, 120.0f, 120.0f}, "ui/stamp")->GetGameObject();
    }
    Button* close = HubWindows::CloseButton(*window, audio, "OK");
    // The listener holds a Ref and looks the component up at each click, so a click after the
    // component is gone does nothing.
    close->OnClick().AddListener([b = Ref<LoginBounusWindow>(bonus)] {
        if (LoginBounusWindow* target = b.Get()) {
            target->BTN_GetItemView();
        }
    });
    return bonus;
}

}  // namespace dg
