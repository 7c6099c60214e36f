/*
 * Runs a director and its health bar in a bare engine and checks that the bar's fill scale follows
 * the health value.
 */
#include <gtest/gtest.h>

#include "battle/enemies/GameDirector.h"
#include "battle/enemies/Healthbar.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {
namespace {

// The showcase drains its bar by 0.01 every 0.1 s and stops at empty.
TEST(GameDirectorTest, DrainsItsBarAndStopsAtEmpty) {
    Engine engine;
    GameObject* barObject = engine.CreateObject("Bar");
    auto* bar = barObject->AddComponent<Healthbar>();
    bar->m_tfBar = engine.CreateObject("Fill", barObject);
    auto* director = engine.CreateObject("Director")->AddComponent<GameDirector>();
    director->m_healthbar = bar;
    // Three drains fit into 0.35 s, leaving 0.97.
    engine.RunFor(0.35);
    EXPECT_NEAR(director->m_fHealth, 0.97f, 1e-5f);
    EXPECT_NEAR(bar->m_tfBar->GetTransform().LocalScale().x, 0.97f, 1e-5f);
    // The remaining 97 drains need 9.7 s, so 12 s runs past empty and shows the value held at
    // exactly 0.
    engine.RunFor(12.0);
    EXPECT_EQ(director->m_fHealth, 0.0f);
    EXPECT_EQ(bar->m_tfBar->GetTransform().LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace dg
