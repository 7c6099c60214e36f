#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace dg {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
class Text;

// Ready tweens of the UI widgets and sprites. Each one's target is the widget component itself:
// destroying it (or its object) drops the tween, and TweenSystem::KillAll(widget) kills it. An alpha
// fade changes only the alpha and leaves the colour's other channels to whatever else writes them.
class UITweens {
public:
    static Tween Fade(CanvasGroup& group, float alpha, double duration, Clock clock);
    // Image and Text colour.
    static Tween Fade(Graphic& graphic, float alpha, double duration, Clock clock);
    static Tween ToColor(Graphic& graphic, Color end, double duration, Clock clock);
    static Tween Fade(SpriteRenderer& sprite, float alpha, double duration, Clock clock);
    static Tween ToColor(SpriteRenderer& sprite, Color end, double duration, Clock clock);
    static Tween FillAmount(Image& image, float end, double duration, Clock clock);
    // Counts whole numbers from `from` to `to` into the text ("1,234" with separators).
    static Tween Counter(Text& text, int from, int to, double duration, Clock clock,
                         bool thousandsSeparators);
    // Types `content` into the text over the duration (see TypewriterTrack); usually made linear.
    static Tween Typewriter(Text& text, std::string content, double duration, Clock clock);
};

}  // namespace dg
