#include "platform/engine/ui/HitTest.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/CutoutMask.h"
#include "platform/engine/ui/DrawList.h"

namespace dg {

IPressable* HitTest::PressableOf(GameObject& object, GameObject*& owner) {
    for (GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (c->IsDestroying() || !c->Enabled()) {
                continue;
            }
            if (auto* pressable = dynamic_cast<IPressable*>(c)) {
                owner = o;
                return pressable;
            }
        }
    }
    owner = nullptr;
    return nullptr;
}

HitTest::Result HitTest::At(const DrawList& list, Vec2 canvasPixels) {
    const auto& items = list.Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksPresses || !it->rect.Contains(canvasPixels) || !it->clip.Contains(canvasPixels)) {
            continue;
        }
        // The mask and what it holds (the frame drawn round its hole) let presses through the hole.
        if (const auto* mask = it->object->GetComponentInParent<CutoutMask>();
            mask != nullptr && mask->Enabled() && mask->InsideCutout(DrawList::ToUi(canvasPixels))) {
            continue;
        }
        Result result;
        result.hit = it->object;
        result.pressable = PressableOf(*it->object, result.target);
        return result;
    }
    return {};
}

}  // namespace dg
