#pragma once

#include <algorithm>

#include "core/Common.h"
#include "hub/daily/SeasonalBonusWindow.h"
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

template <class M>
void SeasonalBonusWindow<M>::Awake() {
    RegisterHandler("BTN_SelectPrezent", &SeasonalBonusWindow::BTN_SelectPrezent);
    RegisterHandler("BTN_Exec", &SeasonalBonusWindow::BTN_Exec);
}

template <class M>
void SeasonalBonusWindow<M>::InitPrezentData() {
    std::vector<int> kinds;
    for (int kind = 0; kind < KINDS; ++kind) {
        kinds.insert(kinds.end(), static_cast<std::size_t>(M::COUNTS[static_cast<std::size_t>(kind)]), kind);
    }
    Random::Game().Shuffle(kinds);
    m_Data.clear();
    for (int kind : kinds) {
        m_Data.push_back(Box{kind, false});
    }
    Platform::Save().SetRecords(M::DATA_KEY, m_Data);
}

template <class M>
void SeasonalBonusWindow<M>::Init() {
    const SaveFile& save = Platform::Save();
    if (save.HasKey(M::DATA_KEY)) {
        m_Data = save.GetRecords<Box>(M::DATA_KEY);
    } else {
        InitPrezentData();
    }
    m_DayOpen = save.GetBool(M::DAY_KEY, true);
    if (GameObject* end = m_EndLabel.Get()) {
        end->SetActive(!m_DayOpen);
    }
    SetPrezentUI();
    m_Init = true;
}

template <class M>
void SeasonalBonusWindow<M>::SetPrezentUI() {
    const std::size_t n =
        std::min({m_ResultImgs.size(), m_Data.size(), m_ResultNums.size(), m_BoxRects.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const int kind = m_Data[i].type;
        const bool known = kind >= 0 && kind < KINDS;
        if (Image* img = m_ResultImgs[i].Get()) {
            const auto k = static_cast<std::size_t>(kind);
            img->SetSpriteKey(known && k < m_Imgs.size() ? m_Imgs[k] : std::string());
            img->GetGameObject().SetActive(m_Data[i].get);
        }
        if (Text* num = m_ResultNums[i].Get()) {
            num->SetText(known ? "x" + std::to_string(m_Nums[static_cast<std::size_t>(kind)])
                               : std::string());
        }
        if (GameObject* box = m_BoxRects[i].Get()) {
            box->SetActive(!m_Data[i].get);
        }
    }
}

template <class M>
void SeasonalBonusWindow<M>::DayChange() {
    if (!m_Init) {
        return;
    }
    m_DayOpen = true;
    if (GameObject* end = m_EndLabel.Get()) {
        end->SetActive(false);
    }
    Platform::Save().SetBool(M::DAY_KEY, true);
    if (UIWindow* w = m_ThisWind.Get()) {
        w->TurnOn();
    }
}

template <class M>
void SeasonalBonusWindow<M>::BTN_SelectPrezent(int id) {
    if (!Valid(id) || m_Data[static_cast<std::size_t>(id)].get) {
        return;
    }
    if (m_DayOpen) {
        m_SelectID = id;
        if (UIWindow* check = m_CheckWind.Get()) {
            check->TurnOn();
        }
    } else if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_ShowMes("本日分は開封済みです！");
    }
}

template <class M>
void SeasonalBonusWindow<M>::Pay(int kind) {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr || kind < 0 || kind >= KINDS) {
        return;
    }
    const SeasonalPrize& prize = M::PRIZES[static_cast<std::size_t>(kind)];
    if (prize.gems > 0) {
        mng->PUB_UpdateJemCoin(prize.gems);
    } else if (prize.potion >= 0) {
        mng->PUB_UpdatePotion(prize.potion, 1);
    } else if (prize.weapon) {
        mng->PUB_AddWepon({M::WEAPON});
        // The prize is added in any case; the warning only tells the player the box is over.
        if (mng->PUB_GetWeponNum() > mng->m_MaxWeponNum) {
            if (UIWindow* full = m_WeponBoxFullWind.Get()) {
                full->TurnOn();
            }
        }
    }
}

template <class M>
void SeasonalBonusWindow<M>::BTN_Exec() {
    // Once per opening: a second press of the confirmation (or one after the day's opening was used)
    // would pay the box again.
    if (UIWindow* check = m_CheckWind.Get()) {
        check->TurnOff();
    }
    if (!m_DayOpen || !Valid(m_SelectID) || m_Data[static_cast<std::size_t>(m_SelectID)].get) {
        return;
    }
    m_DayOpen = false;
    Platform::Save().SetBool(M::DAY_KEY, false);
    if (GameObject* end = m_EndLabel.Get()) {
        end->SetActive(true);
    }
    const int id = m_SelectID;
    Pay(m_Data[static_cast<std::size_t>(id)].type);
    m_Data[static_cast<std::size_t>(id)].get = true;
    Platform::Save().SetRecords(M::DATA_KEY, m_Data);
    Reveal(id);
}

template <class M>
void SeasonalBonusWindow<M>::Reveal(int id) {
    const auto i = static_cast<std::size_t>(id);
    GameObject* box = i < m_BoxRects.size() ? m_BoxRects[i].Get() : nullptr;
    if (box == nullptr) {
        return;
    }
    if (box->ChildCount() > 0) {
        box->Child(0)->SetActive(false);
    }
    TransformTweens::Scale(box->GetTransform(), 0.0f, 0.5, Clock::Real)
        .BindTo(box)
        .OnComplete([this, id, box = Ref<GameObject>(box)] {
            const auto n = static_cast<std::size_t>(id);
            const int kind = m_Data[n].type;
            std::string sprite;
            if (n < m_ResultImgs.size()) {
                if (Image* img = m_ResultImgs[n].Get()) {
                    img->GetGameObject().SetActive(true);
                    sprite = img->SpriteKey();
                }
            }
            if (GameObject* b = box.Get()) {
                b->SetActive(false);
            }
            if (RadyManager* mng = m_RadyMng.Get(); mng != nullptr && kind >= 0 && kind < KINDS) {
                mng->PUB_GetItem(sprite, std::string(m_Names[static_cast<std::size_t>(kind)]));
            }
        });
}

template <class M>
template <class Window>
Window* SeasonalBonusWindow<M>::Make(GameObject& parent, const char* name, const char* title,
                                     RadyManager& mng, AudioManager* audio) {
    UIWindow* window = HubWindows::MessageWindow(parent, name, title);
    auto* seasonal = window->GetGameObject().AddComponent<Window>();
    seasonal->m_ThisWind = window;
    seasonal->BuildUI(window->GetGameObject(), mng, audio);
    return seasonal;
}

template <class M>
void SeasonalBonusWindow<M>::BuildUI(GameObject& w, RadyManager& mng, AudioManager* audio) {
    m_RadyMng = &mng;
    for (int kind = 0; kind < KINDS; ++kind) {
        m_Imgs.push_back(std::string(M::SPRITE_PREFIX) + std::to_string(kind));
    }
    // The card: its title, the day's note and five rows of seven boxes, the close button under them.
    UIBuilder::Place(w, {0.0f, 0.0f, 1000.0f, 1400.0f});
    if (GameObject* title = w.FindChild("Message")) {
        UIBuilder::Place(*title, {0.0f, 640.0f, 900.0f, 80.0f});
    }
    m_EndLabel = &UIBuilder::AddText(w, "EndLabel", {0.0f, 560.0f, 800.0f, 60.0f}, "本日分は開封済み", 36)
                      ->GetGameObject();
    m_EndLabel->SetActive(false);
    constexpr int COLUMNS = 7;
    for (int i = 0; i < M::BOXES; ++i) {
        const float x = -390.0f + 130.0f * static_cast<float>(i % COLUMNS);
        const float y = 450.0f - 140.0f * static_cast<float>(i / COLUMNS);
        GameObject* cell = UIBuilder::Panel(w, "Box" + std::to_string(i), {x, y, 120.0f, 130.0f});
        Image* result = UIBuilder::AddImage(*cell, "Result", {0.0f, 10.0f, 100.0f, 100.0f});
        m_ResultImgs.emplace_back(result);
        m_ResultNums.emplace_back(
            UIBuilder::AddText(result->GetGameObject(), "Num", {0.0f, -50.0f, 120.0f, 30.0f}, "", 24));
        result->GetGameObject().SetActive(false);
        Button* closed =
            UIBuilder::AddButton(*cell, "BoxBtn", {0.0f, 0.0f, 120.0f, 130.0f}, this, "BTN_SelectPrezent", i);
        UIBuilder::AddImage(closed->GetGameObject(), "Ribbon", {0.0f, 40.0f, 60.0f, 30.0f}, "ui/ribbon");
        m_BoxRects.emplace_back(&closed->GetGameObject());
    }
    HubWindows::CloseButton(*m_ThisWind, audio, "閉じる")
        ->GetGameObject()
        .GetTransform()
        .SetAnchoredPosition({0.0f, -560.0f});
    UIWindow* check = HubWindows::MessageWindow(w, "CheckWind", "このボックスを開けますか？");
    UIBuilder::AddButton(check->GetGameObject(), "ExecBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, this,
                         "BTN_Exec");
    HubWindows::CloseButton(*check, audio, "いいえ", 200.0f);
    m_CheckWind = check;
    UIWindow* full = HubWindows::MessageWindow(w, "WeponBoxFullWind", "武器BOXが一杯です！");
    HubWindows::CloseButton(*full, audio, "OK");
    m_WeponBoxFullWind = full;
}

}  // namespace dg
