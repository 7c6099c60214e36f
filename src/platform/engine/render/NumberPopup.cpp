/*
 * Spawns a text object that rises, fades and then destroys itself.
 */
#include "platform/engine/render/NumberPopup.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/WorldText.h"
#include "platform/engine/tween/TransformTweens.h"

namespace dg {

GameObject* NumberPopup::Show(Engine& engine, Vec3 at, std::string text, const Style& style) {
    GameObject* o = engine.CreateObject("NumberPopup");
    o->GetTransform().SetPosition(at);
    auto* label = o->AddComponent<WorldText>();
    label->SetText(std::move(text));
    label->SetColor(style.color);
    label->SetHeight(style.height);
    label->SetSortingOrder(style.sortingOrder);
    // The rise lasts as long as the fade's delay and duration together, so both end at the same
    // time.
    TransformTweens::MoveY(o->GetTransform(), at.y + RISE, SHOW_SECONDS + FADE_SECONDS, Clock::Scaled);
    engine.Tweens()
        .To<float>(
            label, [label] { return label->GetColor().a; },
            [label](float a) {
                Color c = label->GetColor();
                c.a = a;
                label->SetColor(c);
            },
            0.0f, FADE_SECONDS, Clock::Scaled)
        .SetDelay(SHOW_SECONDS)
        .OnComplete([self = Ref<GameObject>(o)] {
            // The object may be gone by now, so it is looked up through a Ref instead of a raw
            // pointer.
            if (GameObject* g = self.Get()) {
                g->GetEngine().Destroy(g);
            }
        });
    // The popup removes itself, so a caller should not keep this pointer beyond the fade.
    return o;
}

}  // namespace dg
