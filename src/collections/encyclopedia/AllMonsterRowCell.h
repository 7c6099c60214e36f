#pragma once

#include "collections/list/GridCell.h"
#include "core/records/AllMonsterData.h"
#include "platform/engine/Ref.h"

namespace dg {

class AllMonsterListWindow;
class Image;
class ParameterManager;
class RadyManager;

// One monster of the encyclopedia's list: its picture and element icon, in colour once it was
// defeated, a black silhouette before.
class AllMonsterRowCell : public GridCell<AllMonsterData> {
public:
    void PUB_Init(ParameterManager* prm_mng, AllMonsterListWindow* chr_mng, RadyManager* mng);

    // Scene data.
    Ref<Image> m_Img, m_Zokusei;

protected:
    void OnTap(const Ptr& record) override;
    void PlaySE(EN_SE se) override;
    void Draw(const AllMonsterData& data) override;

private:
    Ref<ParameterManager> m_PrmMng;
    Ref<AllMonsterListWindow> m_AllMonsterWind;
    Ref<RadyManager> m_mng;
};

}  // namespace dg
