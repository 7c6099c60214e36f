#pragma once

#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace dg {

class Engine;
class Image;
class SpriteRenderer;
class Text;

// The few widget tweens the combat rules run, each targeted at (and so bound to) the widget it writes.
class BattleFx {
public:
    // The sprite's alpha to `alpha`; its other channels stay.
    static Tween FadeSprite(Engine& engine, SpriteRenderer& sprite, float alpha, double duration,
                            Clock clock);
    // The image's fill from where it stands to `end`.
    static Tween Fill(Engine& engine, Image& image, float end, double duration, Clock clock);
    // Whole numbers from `from` to `to` written into the text.
    static Tween Count(Engine& engine, Text& text, int from, int to, double duration, Clock clock);
    // Stops every tween running on the sprite, without completion.
    static void StopSprite(Engine& engine, SpriteRenderer& sprite);
};

}  // namespace dg
