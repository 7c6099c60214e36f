#pragma once

#include "collections/list/GridCell.h"
#include "core/records/CharcterData.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class CharcterListWindow;
class Image;
class ParameterManager;
class RadyManager;
class Text;

// One character of the box's list: frame, portrait, level, rarity, luck, the in-use, tick and lock
// marks, dimmed where the box's mode refuses the tap.
class CharcterRowCell : public GridCell<CharcterData> {
public:
    void PUB_Init(ParameterManager* prm, CharcterListWindow* chr, RadyManager* mng);

    Ref<Image> m_Mat, m_Img, m_Wepon;
    Ref<Text> m_Rare, m_Mult, m_LV;
    Ref<GameObject> m_UseText, m_Check, m_Lock;
    Ref<CanvasGroup> m_Alp;

protected:
    void OnTap(const Ptr& record) override;
    void PlaySE(EN_SE se) override;
    void Draw(const CharcterData& c) override;

private:
    Ref<ParameterManager> m_PrmMng;
    Ref<CharcterListWindow> m_CharListWind;
    Ref<RadyManager> m_mng;
};

}  // namespace dg
