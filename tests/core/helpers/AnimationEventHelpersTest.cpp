/*
 * Plays a short animation clip on a child object and checks what one helper component does when
 * the clip's event reaches it. A case names the event, adds the matching helper and says whether
 * the object is to be destroyed or merely switched off. EffectClip builds the controller from
 * JSON, the Animator plays it as the engine steps, and the parent must come through untouched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/helpers/ActiveChanger.h"
#include "core/helpers/AutoDestroy.h"
#include "core/helpers/Effects_DestroyEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorControllerLoader.h"

namespace dg {
namespace {

// An effect clip of half a second that raises `event` at its end.
std::shared_ptr<const AnimatorController> EffectClip(const std::string& event) {
    // The event's time is a fraction of the clip, not seconds: 1.0 with a length of 0.5 fires 0.5
    // s in.
    const std::string json =
        R"({"states": [{"name": "Play", "length": 0.5, "events": [{"time": 1.0, "function": ")" + event +
        R"("}]}]})";
    AnimatorControllerLoader::Result r = AnimatorControllerLoader::Parse(json, "effect");
    EXPECT_TRUE(r.errors.empty());
    return r.controller;
}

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
        ASSERT_TRUE(effect->AddComponent<Animator>()->SetController(EffectClip(c.event)));
        // A Ref turns false once its object is destroyed, where the raw pointer would dangle.
        Ref<GameObject> ref = effect;
        engine.RunFor(0.25);
        ASSERT_TRUE(ref && ref->ActiveSelf()) << c.event << ": nothing before the clip's end";
        // 0.25 + 0.3 = 0.55 s, just past the event at 0.5 s.
        engine.RunFor(0.3);
        if (c.destroys) {
            EXPECT_FALSE(ref) << c.event;
        } else {
            ASSERT_TRUE(ref) << c.event;
            EXPECT_FALSE(ref->ActiveSelf()) << c.event;
        }
        EXPECT_TRUE(parent->ActiveSelf()) << c.event;
        // The parent is the one root, so a helper that removed it would bring the count to 0.
        EXPECT_EQ(engine.RootCount(), 1u) << c.event;
    }
}

}  // namespace
}  // namespace dg
