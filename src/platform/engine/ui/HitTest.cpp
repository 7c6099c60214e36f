#include "platform/engine/ui/HitTest.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/CutoutMask.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/UIWindow.h"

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
    bool throughHole = false;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksPresses || !it->rect.Contains(canvasPixels) || !it->clip.Contains(canvasPixels)) {
            continue;
        }
        // A window's panel keeps presses in the window only while it is open: a holder that shows
        // another object as its window stays in the tree with that window closed.
        if (it->kind == DrawList::Kind::Window && !static_cast<const UIWindow*>(it->widget)->IsOn()) {
            continue;
        }
        // The mask and what it holds (the frame drawn round its hole) let presses through the hole.
        if (const auto* mask = it->object->GetComponentInParent<CutoutMask>();
            mask != nullptr && mask->Enabled() && mask->InsideCutout(DrawList::ToUi(canvasPixels))) {
            throughHole = true;
            continue;
        }
        Result result;
        result.hit = it->object;
        result.pressable = PressableOf(*it->object, result.target);
        // The hole spotlights a button under the dimming: the pictures laid between them (a backdrop
        // behind the talk) do not stop the finger the spotlight invites.
        if (throughHole && result.pressable == nullptr) {
            continue;
        }
        return result;
    }
    return {};
}

}  // namespace dg
