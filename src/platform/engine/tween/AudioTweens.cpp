/*
 * Starts a float tween in the tween system of the source's engine, with the source itself as
 * target; both callbacks are moved into the tween.
 */
#include "platform/engine/tween/AudioTweens.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TweenSystem.h"

namespace dg {

Tween AudioTweens::Volume(Component& source, std::function<float()> getVolume,
                          std::function<void(float)> setVolume, float end, double duration, Clock clock) {
    return source.GetEngine().Tweens().To<float>(&source, std::move(getVolume), std::move(setVolume), end,
                                                 duration, clock);
}

}  // namespace dg
