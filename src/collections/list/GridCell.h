#pragma once

#include <memory>
#include <utility>

#include "core/enums/EN_SE.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace dg {

// One cell of a five-a-row box or encyclopedia list. The cell owns the rules every list shares: with
// no record its container hides and nothing else changes; with one, its button's tap listeners are
// replaced at every redraw by exactly two, in this order - the window's action for the record, then
// the click sound - and the window's drawing follows.
//
// A window's cell derives from it and fills the three hooks:
//   class WeponRowCell : public GridCell<WeponData> {
//       void OnTap(const Ptr& w) override { m_WeponListWind->BTN_SelectCell(w); }
//       void PlaySE(EN_SE se) override { m_mng->PUB_PlaySE(se); }
//       void Draw(const WeponData& w) override { ...frame, picture, level, marks... }
//   };
template <class T>
class GridCell : public Component {
public:
    using Ptr = std::shared_ptr<T>;

    // Scene data of the cell template.
    Ref<GameObject> container;
    Ref<Button> m_Btn;

    // Binds the record (none past the end of the list) and redraws.
    void SetData(Ptr data) {
        _data = std::move(data);
        RefreshCellView();
    }

    void RefreshCellView() {
        GameObject* box = container.Get();
        if (!_data) {
            if (box != nullptr) {
                box->SetActive(false);
            }
            return;
        }
        if (box != nullptr) {
            box->SetActive(true);
        }
        if (Button* button = m_Btn.Get()) {
            button->OnClick().RemoveAllListeners();
            // The record is taken now: a later redraw that binds another one replaces these listeners.
            button->OnClick().AddListener([this, record = _data] { OnTap(record); });
            button->OnClick().AddListener([this] { PlaySE(EN_SE::CLICK); });
        }
        Draw(*_data);
    }

    [[nodiscard]] const Ptr& Data() const { return _data; }

protected:
    // The window's action for the cell's record (open its detail, tick it...).
    virtual void OnTap(const Ptr& record) = 0;
    // An interface sound through the home controller.
    virtual void PlaySE(EN_SE se) = 0;
    // Everything else the cell shows of the record.
    virtual void Draw(const T& record) = 0;

    Ptr _data;
};

}  // namespace dg
