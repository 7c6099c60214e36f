#pragma once

namespace dg {

// What a tween animates: reads its start when the tween begins to play (after its delay) and writes
// the value for an eased progress. The tween system owns the timing, loops, ease and callbacks; a
// track only knows its property. The system checks the target is alive before every call.
class TweenTrack {
public:
    TweenTrack() = default;
    virtual ~TweenTrack() = default;
    TweenTrack(const TweenTrack&) = delete;
    TweenTrack& operator=(const TweenTrack&) = delete;

    // Called once, when the tween begins to play. With `relative` the end value the caller gave is an
    // offset from the start read here.
    virtual void Begin(bool relative) = 0;
    // Writes the value at eased progress t: 0 is the start, 1 the end (exactly), and an overshooting
    // ease goes beyond either.
    virtual void Apply(float t) = 0;
};

}  // namespace dg
