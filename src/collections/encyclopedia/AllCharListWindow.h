#pragma once

#include <vector>

#include "collections/encyclopedia/AllCharcterCell.h"
#include "collections/list/BoxModel.h"
#include "collections/list/ChoicePanel.h"
#include "collections/list/GridSource.h"
#include "core/records/AllCharcterData.h"
#include "hub/ports/IAllCharListWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/util/DateTime.h"

namespace dg {

class GameObject;
class Image;
class ImageFilled;
class ListView;
class MultiOutline;
class ParameterManager;
class RadyManager;
class Text;
class UIWindow;

// The character encyclopedia: every character of the master tables, owned or not, with a filter by job
// or rarity and a sort by rarity (neither kept), and a detail with the skills and the stats at level
// 100. A few event characters join the list only from their release days on the game clock.
class AllCharListWindow : public Component,
                          public IAllCharListWindow,
                          public GridSource<AllCharcterData, AllCharcterCell> {
public:
    // The UR rows released on a date, and the dates.
    static constexpr int EVENT_RARE = 3;
    static constexpr int EVENT_ROW_A = 76;
    static constexpr int EVENT_ROW_B = 77;
    static constexpr int EVENT_ROW_C = 78;

    AllCharListWindow();

    // The day check's call, with server time plus 9 hours: the list is built from the master tables.
    void PUB_Init(DateTime time) override;
    // Kept for the scene's binding; a date handed later changes nothing.
    void PUB_SetDelayData(DateTime time);

    void BTN_SortOpen() { m_sort.Open(); }
    void BTN_SelectOpen() { m_select.Open(); }
    void BTN_SortChoose(int id) { m_sort.Choose(id); }
    void BTN_SelectChoose(int id) { m_select.Choose(id); }
    void BTN_DetailOpen(const AllCharcterData& data);
    void PUB_CloseDetail();

    // Whether the entry is listed on the game clock `time`.
    [[nodiscard]] bool Released(int rare, int idx, DateTime time) const;
    // The job and rarity filters and the four effective sorts.
    [[nodiscard]] static BoxRules<AllCharcterData> Rules();

    [[nodiscard]] const BoxModel<AllCharcterData>& Box() const { return m_box; }
    [[nodiscard]] int SortMode() const { return m_sort.Value(); }
    [[nodiscard]] int SelectMode() const { return m_select.Value(); }

    DateTime m_EventCahr;
    DateTime m_EventCahr2;

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    Ref<ListView> m_scroller;
    Ref<Text> m_SortText, m_SelectText;
    Ref<UIWindow> m_SortWind, m_SelectWind, m_DetailWind;
    Ref<GameObject> m_CloseBtn, m_DetailCloseBtn;
    Ref<Text> m_DetailRare;
    Ref<MultiOutline> m_DetailRareOutline;
    Ref<Text> m_DetailName, m_DetailJob, m_DetailHP, m_DetailATK, m_DetailVIT, m_DetailSPD;
    Ref<Text> m_DetailPushibName, m_DetailPushibMes;
    Ref<Text> m_DetailWazaName1, m_DetailWazaMes1, m_DetailWazaSec1;
    Ref<Text> m_DetailWazaName2, m_DetailWazaMes2, m_DetailWazaSec2;
    Ref<Image> m_DetailImg;
    Ref<ImageFilled> m_DetailHPGage, m_DetailATKGage, m_DetailVITGage, m_DetailSPDGage;

protected:
    [[nodiscard]] const List& GridData() const override { return m_box.View(); }
    void FillRow(AllCharcterCell& row, const List& data, int start) override;

private:
    [[nodiscard]] ParameterManager* Prm() const;
    void Reload();

    BoxModel<AllCharcterData> m_box;
    ChoicePanel m_sort, m_select;
};

}  // namespace dg
