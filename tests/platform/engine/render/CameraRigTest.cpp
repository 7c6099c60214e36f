/*
 * Checks that the camera rig follows the middle of its targets plus an offset, frame by frame,
 * keeps its own depth, and stays put when no target is left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/CameraRig.h"

namespace dg {
namespace {

TEST(CameraRigTest, CentresTheViewOnTheTargetsThatStandAndStaysWithoutAny) {
    Engine engine;
    GameObject* a = engine.CreateObject("A");
    GameObject* b = engine.CreateObject("B");
    a->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    b->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    std::vector<Ref<GameObject>> group{a, b};
    GameObject* eye = engine.CreateObject("Camera");
    eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* rig = eye->AddComponent<CameraRig>();
    rig->SetOffset({2.5f, 1.4f});
    // Captures the group by reference, so changes made between steps are seen at the next one. A
    // Ref that was reset gives null, which the rig has to leave out.
    rig->SetTargetSource([&group] {
        std::vector<GameObject*> out;
        for (const Ref<GameObject>& t : group) {
            out.push_back(t.Get());
        }
        return out;
    });

    struct Step {
        float ax;
        bool bStands;
        float expectedX;
    };
    // Both: the middle of 1 and 2, plus the offset; the group walking on; one dropping out; none.
    const Step steps[] = {{2.0f, true, 4.0f}, {3.0f, true, 4.5f}, {5.0f, false, 7.5f}};
    for (const Step& s : steps) {
        a->GetTransform().SetPosition({s.ax, 0.0f, 0.0f});
        if (!s.bStands) {
            // From here A stands alone: 5 + 2.5 = 7.5. Counting B at its old place would give (5 +
            // 1) / 2 + 2.5 = 5.5.
            group[1].Reset();
        }
        engine.Step(1.0 / 60.0);
        EXPECT_FLOAT_EQ(eye->GetTransform().Position().x, s.expectedX);
        EXPECT_FLOAT_EQ(eye->GetTransform().Position().y, 1.4f);
        EXPECT_FLOAT_EQ(eye->GetTransform().Position().z, -10.0f);
    }
    group.clear();
    engine.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(eye->GetTransform().Position().x, 7.5f);
}

}  // namespace
}  // namespace dg
