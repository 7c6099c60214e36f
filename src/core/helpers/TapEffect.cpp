/*
 * Returns a prefab function that dresses the root it is given as a ripple, then starts a widening
 * tween, a fading tween and a timed removal. The three run on real time for the same span, so the
 * ripple plays out even while scaled time stands still.
 */
#include "core/helpers/TapEffect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

namespace dg {

Prefab TapEffect::Template() {
    return [](GameObject& root) {
        root.SetName("TapEF");
        Transform& t = root.GetTransform();
        t.SetSizeDelta({SIZE, SIZE});
        t.SetLocalScale({START_SCALE, START_SCALE, 1.0f});
        root.AddComponent<Image>()->SetSpriteKey("effect/tap");
        // The ripple lies over the button the finger is on: the press goes through it.
        auto* group = root.AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(false);
        TransformTweens::Scale(t, 1.0f, LIFE_SECONDS, Clock::Real);
        UITweens::Fade(*group, 0.0f, LIFE_SECONDS, Clock::Real);
        Engine& engine = root.GetEngine();
        // The removal goes through a Ref because the object may already be gone by then; the
        // engine is captured by reference and so must outlive the scheduled call.
        engine.GetScheduler().Schedule(&root, LIFE_SECONDS, Clock::Real,
                                       [&engine, self = Ref<GameObject>(&root)] {
                                           if (GameObject* o = self.Get()) {
                                               engine.Destroy(o);
                                           }
                                       });
    };
}

}  // namespace dg
