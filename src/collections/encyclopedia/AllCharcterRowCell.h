#pragma once

#include "collections/list/GridCell.h"
#include "core/records/AllCharcterData.h"
#include "platform/engine/Ref.h"

namespace dg {

class AllCharListWindow;
class Image;
class MultiOutline;
class ParameterManager;
class RadyManager;
class Text;

// One character of the encyclopedia's list: its frame by rarity and job, its portrait placed as the
// master row says, its element and its rarity label.
class AllCharcterRowCell : public GridCell<AllCharcterData> {
public:
    void PUB_Init(ParameterManager* prm_mng, AllCharListWindow* chr_mng, RadyManager* mng);

    // Scene data.
    Ref<Image> m_Mat, m_Img, m_Zokusei;
    Ref<Text> m_Rare;
    Ref<MultiOutline> m_RareOutline;

protected:
    void OnTap(const Ptr& record) override;
    void PlaySE(EN_SE se) override;
    void Draw(const AllCharcterData& data) override;

private:
    Ref<ParameterManager> m_PrmMng;
    Ref<AllCharListWindow> m_AllCharListWind;
    Ref<RadyManager> m_mng;
};

}  // namespace dg
