#include "core/helpers/TapEffect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace dg {

Prefab TapEffect::Template() {
    return [](GameObject& root) {
        root.SetName("TapEF");
        root.AddComponent<Image>();
        Engine& engine = root.GetEngine();
        engine.GetScheduler().Schedule(&root, LIFE_SECONDS, Clock::Real,
                                       [&engine, self = Ref<GameObject>(&root)] {
                                           if (GameObject* o = self.Get()) {
                                               engine.Destroy(o);
                                           }
                                       });
    };
}

}  // namespace dg
