#pragma once

#include "collections/list/GridCell.h"
#include "core/records/WeponData.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class Image;
class MultiOutline;
class ParameterManager;
class RadyManager;
class Text;
class WeponListWindow;

// One weapon of the weapon box's list: frame and label by rarity, picture, level, the holder's portrait
// when equipped, the lock badge and, in multi-select, the tick mark (a locked weapon dimmed).
class WeponRowCell : public GridCell<WeponData> {
public:
    void PUB_Init(ParameterManager* prm_mng, WeponListWindow* wpn_mng, RadyManager* mng);

    // Scene data.
    Ref<Image> m_Mat, m_Img, m_UseCharIcon;
    Ref<Text> m_Rare, m_LV;
    Ref<MultiOutline> m_Outline;
    Ref<GameObject> m_UseText, m_UseChar, m_Lock, m_Check;
    Ref<CanvasGroup> m_Alp;
    Ref<ParameterManager> m_PrmMng;
    Ref<WeponListWindow> m_WeponListWind;
    Ref<RadyManager> m_mng;

protected:
    void OnTap(const Ptr& record) override;
    void PlaySE(EN_SE se) override;
    void Draw(const WeponData& w) override;
};

}  // namespace dg
