#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/helpers/ActiveChanger.h"
#include "core/helpers/AutoDestroy.h"
#include "core/helpers/Effects_DestroyEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

namespace dg {
namespace {

// The helpers an animation drives by raising an event on its object.
TEST(AnimationEventHelpers, EachEventSwitchesOffOrRemovesItsOwnObjectOnly) {
    struct Case {
        std::string event;
        std::function<void(GameObject&)> add;
        bool destroys;
    };
    const Case cases[] = {
        {"ANM_NotActive", [](GameObject& o) { o.AddComponent<ActiveChanger>(); }, false},
        {"ANM_Destory", [](GameObject& o) { o.AddComponent<AutoDestroy>(); }, true},
        {"destroyEvent", [](GameObject& o) { o.AddComponent<Effects_DestroyEvent>(); }, true},
    };
    for (const Case& c : cases) {
        Engine engine;
        GameObject* parent = engine.CreateObject("Effects");
        GameObject* effect = engine.CreateObject("Hit", parent);
        c.add(*effect);
        Ref<GameObject> ref = effect;
        EXPECT_EQ(effect->SendMessage(c.event), 1) << c.event;
        engine.Step(1.0 / 60.0);
        if (c.destroys) {
            EXPECT_FALSE(ref) << c.event;
        } else {
            ASSERT_TRUE(ref) << c.event;
            EXPECT_FALSE(ref->ActiveSelf()) << c.event;
        }
        EXPECT_TRUE(parent->ActiveSelf()) << c.event;
        EXPECT_EQ(engine.RootCount(), 1u) << c.event;
    }
}

}  // namespace
}  // namespace dg
