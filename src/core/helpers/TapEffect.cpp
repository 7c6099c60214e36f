#include "core/helpers/TapEffect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {

Prefab TapEffect::Template() {
    return [](GameObject& root) {
        root.SetName("TapEF");
        root.AddComponent<SpriteRenderer>()->SetSpriteKey("effect/tap");
        GameObject* self = &root;
        root.GetEngine().GetScheduler().Schedule(self, LIFE_SECONDS, Clock::Real,
                                                 [self] { self->GetEngine().Destroy(self); });
    };
}

}  // namespace dg
