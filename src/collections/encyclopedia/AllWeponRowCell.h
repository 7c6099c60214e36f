#pragma once

#include "collections/list/GridCell.h"
#include "core/records/AllWeponData.h"
#include "platform/engine/Ref.h"

namespace dg {

class AllWeponListWindow;
class Image;
class MultiOutline;
class ParameterManager;
class RadyManager;
class Text;

// One weapon of the encyclopedia's list: frame and rarity label by rarity, and its picture.
class AllWeponRowCell : public GridCell<AllWeponData> {
public:
    void PUB_Init(ParameterManager* prm_mng, AllWeponListWindow* wpn_mng, RadyManager* mng);

    // Scene data.
    Ref<Image> m_Mat, m_Img;
    Ref<Text> m_Rare;
    Ref<MultiOutline> m_RareOutline;

protected:
    void OnTap(const Ptr& record) override;
    void PlaySE(EN_SE se) override;
    void Draw(const AllWeponData& data) override;

private:
    Ref<ParameterManager> m_PrmMng;
    Ref<AllWeponListWindow> m_AllWeponWind;
    Ref<RadyManager> m_mng;
};

}  // namespace dg
