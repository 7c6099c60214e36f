#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/encyclopedia/EncyclopediaBuilder.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg::test {

// The encyclopedia as the home scene builds it, over the game's tables or a small set of a test's own.
class EncycFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MasterStore::Load());
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok());
        mng = engine.CreateObject("Mng")->AddComponent<RadyManager>();
        UseTables(nullptr);
        GameObject* windows = engine.CreateObject("Windows");
        menu = engine.CreateObject("Menu");
        built = EncyclopediaBuilder::Build(*windows, menu, *mng);
    }
    void TearDown() override {
        engine.DestroyScene();
        platform.reset();
    }

    // The game's tables for null, else the given ones.
    void UseTables(std::shared_ptr<const MasterTables> tables) {
        GameObject* holder = engine.CreateObject("Prm");
        mng->m_PrmMng = tables ? holder->AddComponent<ParameterManager>(std::move(tables))
                               : holder->AddComponent<ParameterManager>();
    }
    static std::string TextOf(const Ref<Text>& text) { return text->GetText(); }
    // Which cells of `row` (a list view's visible row) show a record.
    template <class Row>
    static std::vector<bool> Shown(ListView& list, int row) {
        std::vector<bool> shown;
        auto* view = dynamic_cast<Row*>(list.CellViewAt(row));
        EXPECT_NE(view, nullptr) << "row " << row;
        if (view != nullptr) {
            for (const auto& cell : view->m_RowCells) {
                shown.push_back(cell->container->ActiveSelf());
            }
        }
        return shown;
    }

    Engine engine;
    TempDir dir;
    std::unique_ptr<GamePlatform> platform;
    RadyManager* mng = nullptr;
    GameObject* menu = nullptr;
    EncyclopediaBuilder::Built built;
};

}  // namespace dg::test
