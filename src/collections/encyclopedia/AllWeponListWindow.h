#pragma once

#include <memory>

#include "collections/encyclopedia/AllWeponCell.h"
#include "collections/list/GridSource.h"
#include "collections/weapons/WeponDetailView.h"
#include "core/records/AllWeponData.h"
#include "hub/ports/IAllWeponListWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class IRenkinRecipes;
class ListView;
class ParameterManager;
class RadyManager;
class UIWindow;

// The weapon encyclopedia: every weapon of the master tables in master order (N first), owned or not,
// and a detail at level 100 drawn as the weapon box draws its own, with the recipe hint and without a
// level, lock or equip controls.
class AllWeponListWindow : public Component,
                           public IAllWeponListWindow,
                           public GridSource<AllWeponData, AllWeponCell> {
public:
    AllWeponListWindow();

    // Once, at the home start-up.
    void PUB_Init() override;
    void BTN_DetailOpen(const AllWeponData& data);
    void PUB_CloseDetail();

    [[nodiscard]] const List& MasterData() const { return m_MasterData; }

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    // The alchemy recipes the hint reads (the alchemy window's table, shared with the weapon box).
    std::shared_ptr<const IRenkinRecipes> m_RenkinMng;
    Ref<ListView> m_scroller;
    Ref<UIWindow> m_DetailWind;
    Ref<GameObject> m_DetailCloseBtn, m_CloseBtn;
    // The detail's widgets; its level text stays unset.
    WeponDetailView m_Detail;

protected:
    [[nodiscard]] const List& GridData() const override { return m_MasterData; }
    void FillRow(AllWeponCell& row, const List& data, int start) override;

private:
    [[nodiscard]] ParameterManager* Prm() const;

    List m_MasterData;
};

}  // namespace dg
