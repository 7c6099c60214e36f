#pragma once

#include <functional>

#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace dg {

class Component;

// Volume fades of a sound source. The source is a component (its object's life binds the fade); its
// volume is reached through a getter and a setter, so any source type works.
class AudioTweens {
public:
    static Tween Volume(Component& source, std::function<float()> getVolume,
                        std::function<void(float)> setVolume, float end, double duration, Clock clock);

    // For a source component with Volume() and SetVolume(float).
    template <class Source>
    static Tween Volume(Source& source, float end, double duration, Clock clock) {
        Source* s = &source;
        return Volume(
            source, [s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, end, duration, clock);
    }
};

}  // namespace dg
