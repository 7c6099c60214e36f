/*
 * Builds the item box and what it needs for a test: master tables, a platform saving into a
 * temporary folder, the home controller and both box windows. SetUp wires the boxes and a recorder
 * into the controller, so calls made through either side reach the same box. A test then calls
 * Start, which loads the box and adds units through the normal path. The read helpers turn units
 * into kinds, ids or short marks that compare easily.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/BoxWindowsBuilder.h"
#include "collections/items/ItemListWindow.h"
#include "collections/items/RenkinRecorder.h"
#include "collections/weapons/WeponListWindow.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"

namespace dg::test {

// The item box built as the home scene builds it, behind a real home controller whose alchemy window is
// a recorder.
class ItemBoxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MasterStore::Load());
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok());
        // A fixed seed makes whatever draws from the game's generator repeat from run to run.
        Random::Game().Seed(7);
        // Kept out of the frames: the box is started by hand, not by the controller's own start-up.
        GameObject* home = engine.CreateObject("Mng");
        home->SetActive(false);
        mng = home->AddComponent<RadyManager>();
        mng->m_PrmMng = engine.CreateObject("Prm")->AddComponent<ParameterManager>();
        mng->m_ItemBoxFullWind = Notice("ItemBoxFullWind");
        mng->m_WeponBoxFullWind = Notice("WeponBoxFullWind");
        GameObject* windows = engine.CreateObject("Windows");
        boxes = BoxWindowsBuilder::Build(*windows, *mng);
        box = boxes.itemList;
        mng->m_ItemListWind = box;
        // The list and the alchemy picker are one and the same box, so a unit taken by a recipe is
        // also marked in the list.
        mng->m_ItemListRenkin = box;
        mng->m_WeponListWind = boxes.weponList;
        renkin = engine.CreateObject("Renkin")->AddComponent<RenkinRecorder>();
        mng->m_RenkinWind = renkin;
    }
    void TearDown() override {
        // The scene goes before the platform, so its objects are destroyed while the save still
        // exists.
        engine.DestroyScene();
        platform.reset();
        // Random::Game() outlives the fixture, so a source installed by one test must not stay on
        // for the next.
        Random::Game().SetSource(nullptr);
    }

    UIWindow* Notice(const char* name) {
        GameObject* o = engine.CreateObject(name);
        o->SetActive(false);
        return o->AddComponent<UIWindow>();
    }
    SaveFile& Save() { return platform->Save(); }
    // The box started with these kinds added, in order.
    void Start(const std::vector<int>& kinds) {
        // Loading comes first, since the added units join what the save already holds. With no
        // kinds the loaded box stays as it is.
        box->PUB_Init();
        if (!kinds.empty()) {
            box->PUB_Add(kinds);
        }
    }
    // Counts in master order, not in the filtered or sorted view. The index shifts down when an
    // earlier unit is sold, and at() throws past the end.
    [[nodiscard]] ItemDataPtr At(std::size_t i) const { return box->Box().Master().at(i); }
    [[nodiscard]] std::string Id(std::size_t i) const { return At(i)->m_ID; }
    [[nodiscard]] std::vector<int> ViewKinds() const {
        std::vector<int> kinds;
        for (const ItemDataPtr& item : box->Box().View()) {
            kinds.push_back(item->m_Idx);
        }
        return kinds;
    }
    [[nodiscard]] std::vector<std::string> ViewIds() const {
        std::vector<std::string> ids;
        for (const ItemDataPtr& item : box->Box().View()) {
            ids.push_back(item->m_ID);
        }
        return ids;
    }
    // Slot and tick of a unit, as "slot/ticked".
    [[nodiscard]] std::string Marks(std::size_t i) const {
        // A free unit reads "-1/-", one held by the first slot "0/t".
        return std::to_string(At(i)->m_UseRenkinSlot) + (At(i)->m_Colect ? "/t" : "/-");
    }
    [[nodiscard]] bool BoxOn() const { return boxes.itemWindow->IsOn(); }

    // Members are destroyed in reverse order, so the platform goes before the engine and the
    // folder it was built on.
    Engine engine;
    TempDir dir;
    std::unique_ptr<GamePlatform> platform;
    RadyManager* mng = nullptr;
    BoxWindowsBuilder::Built boxes;
    ItemListWindow* box = nullptr;
    RenkinRecorder* renkin = nullptr;
};

}  // namespace dg::test
