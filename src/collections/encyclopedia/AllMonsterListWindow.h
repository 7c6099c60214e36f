#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "collections/encyclopedia/AllMonsterCell.h"
#include "collections/list/BoxModel.h"
#include "collections/list/ChoicePanel.h"
#include "collections/list/GridSource.h"
#include "core/records/AllMonsterData.h"
#include "hub/ports/IAllMonsterListWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class Image;
class ImageFilled;
class ListView;
class ParameterManager;
class RadyManager;
class Text;
class UIWindow;
struct DROP_INFO;

// The monster encyclopedia: every monster of the master table, seen (defeated at least once) in colour
// and unseen as a silhouette, with an element filter and two orders (neither kept), and a detail with
// the stats and drop chances of a seen monster. It also holds the kill counts the save had when the
// home scene started, which the other windows ask through the home controller; runs happen in the
// battle scene, so they never change while this one is open.
class AllMonsterListWindow : public Component,
                             public IAllMonsterListWindow,
                             public GridSource<AllMonsterData, AllMonsterCell> {
public:
    static constexpr int DROP_ROWS = 4;
    static constexpr const char* UNKNOWN = "？？？";
    // Filter id k keeps element k - 1. Its labels are entries of the character filter's table (none,
    // fire, leaf, water, dark, light), which lists the elements in another order.
    static constexpr std::array<std::size_t, 6> FILTER_LABELS = {0, 9, 11, 10, 13, 12};

    // The drop chances in percent, by detail row; -1 where the monster has no such row.
    struct DropChances {
        std::array<float, DROP_ROWS> item{};
        std::array<float, DROP_ROWS> wepon{};
    };

    AllMonsterListWindow();

    // Once, at the home start-up: the kill counts are read and the list is built.
    void PUB_Init() override;
    // Kills of monster `id` as loaded at start-up; 0 for an id the list does not hold.
    [[nodiscard]] int PUB_KillData(int id) const override;

    void BTN_SortOpen() { m_sort.Open(); }
    void BTN_SelectOpen() { m_select.Open(); }
    void BTN_SortChoose(int id) { m_sort.Choose(id); }
    void BTN_SelectChoose(int id) { m_select.Choose(id); }
    void BTN_DetailOpen(const AllMonsterData& data);
    void PUB_CloseDetail();

    // (chance of any drop x the row's share) x 100, in single precision and in that order.
    [[nodiscard]] static DropChances ChancesOf(const DROP_INFO& drop);
    // White for a seen monster, black (a silhouette) for an unseen one.
    [[nodiscard]] static Color Tint(bool seen);
    // The element filter and the two orders.
    [[nodiscard]] static BoxRules<AllMonsterData> Rules();

    [[nodiscard]] const BoxModel<AllMonsterData>& Box() const { return m_box; }
    [[nodiscard]] const std::vector<int>& Kills() const { return m_MonsterKill; }
    [[nodiscard]] int SortMode() const { return m_sort.Value(); }
    [[nodiscard]] int SelectMode() const { return m_select.Value(); }

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    Ref<ListView> m_scroller;
    Ref<Text> m_SortText, m_SelectText;
    Ref<UIWindow> m_SortWind, m_SelectWind, m_DetailWind;
    Ref<Image> m_DetailImg;
    Ref<Text> m_DetailName, m_DetailZokusei, m_DetailHP, m_DetailATK, m_DetailVIT;
    Ref<ImageFilled> m_DetailHPGage, m_DetailATKGage, m_DetailVITGage;
    std::vector<Ref<Text>> m_NormalDropName, m_NormalDropPer, m_RareDropName, m_RareDropPer;
    Ref<GameObject> m_DetailCloseBtn, m_CloseBtn;

protected:
    [[nodiscard]] const List& GridData() const override { return m_box.View(); }
    void FillRow(AllMonsterCell& row, const List& data, int start) override;

private:
    [[nodiscard]] ParameterManager* Prm() const;
    void Reload();
    void ShowSeen(const ParameterManager& prm, int id);
    void ShowUnseen();

    std::vector<int> m_MonsterKill;
    BoxModel<AllMonsterData> m_box;
    ChoicePanel m_sort, m_select;
};

}  // namespace dg
