// The encyclopedia in the home scene: its three pages set up by the start-up and the day check, and the
// kill counts it loaded answered through the controller.

#include <gtest/gtest.h>

#include <cstddef>

#include "collections/encyclopedia/AllCharListWindow.h"
#include "collections/encyclopedia/AllMonsterListWindow.h"
#include "collections/encyclopedia/AllWeponListWindow.h"
#include "core/ParameterManager.h"
#include "scenes/HomeSceneFixture.h"

namespace dg {
namespace {

class HomeEncyclopedia : public test::HomeSceneFixture {
protected:
    template <class T>
    T& Page(const char* path) {
        return *engine.Find(std::string("Canvas/Windows/AllListWind/") + path)->GetComponent<T>();
    }
};

TEST_F(HomeEncyclopedia, TheStartUpAndTheDayCheckFillEveryPage) {
    ASSERT_TRUE(Save().SetIntList("KeyKillMonster", {0, 6}));
    StartHome();
    const ParameterManager& prm = *Mng().m_PrmMng;
    EXPECT_EQ(Mng().PUB_KillData(1), 6);
    EXPECT_EQ(Mng().PUB_KillData(2), 0);
    EXPECT_EQ(Page<AllMonsterListWindow>("MonsterList").Box().Master().size(), prm.m_MonsterInfo.size());
    std::size_t chars = 0;
    for (const auto& info : prm.m_CharInfo) {
        chars += info.get.size();
    }
    // The local backend's clock is long past the last release date.
    EXPECT_EQ(Page<AllCharListWindow>("CharList").Box().Master().size(), chars);
    std::size_t wepons = 0;
    for (const auto& info : prm.m_WeponInfo) {
        wepons += info.get.size();
    }
    EXPECT_EQ(Page<AllWeponListWindow>("WeponList").MasterData().size(), wepons);
    EXPECT_NE(Page<AllWeponListWindow>("WeponList").m_RenkinMng, nullptr);
}

}  // namespace
}  // namespace dg
