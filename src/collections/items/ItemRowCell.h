#pragma once

#include "collections/list/GridCell.h"
#include "core/records/ItemData.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class Image;
class ItemListWindow;
class ParameterManager;
class RadyManager;

// One item unit of the item box's list: its kind's icon, and the tick mark at half alpha while it is
// ticked or held by an alchemy slot.
class ItemRowCell : public GridCell<ItemData> {
public:
    void PUB_Init(ParameterManager* prm_mng, ItemListWindow* itm_mng, RadyManager* mng);

    // Scene data.
    Ref<Image> m_Img;
    Ref<GameObject> m_Check;
    Ref<CanvasGroup> m_Alp;
    Ref<ParameterManager> m_PrmMng;
    Ref<ItemListWindow> m_ItemListWind;
    Ref<RadyManager> m_mng;

protected:
    void OnTap(const Ptr& record) override;
    void PlaySE(EN_SE se) override;
    void Draw(const ItemData& item) override;
};

}  // namespace dg
