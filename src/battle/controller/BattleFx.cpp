/*
 * Wraps the engine's tweens for sprites, images and texts. Each tween uses the widget's address as
 * its target, and StopSprite relies on that same address to find the ones to kill.
 */
#include "battle/controller/BattleFx.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/CounterTrack.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"

namespace dg {

Tween BattleFx::FadeSprite(Engine& engine, SpriteRenderer& sprite, float alpha, double duration,
                           Clock clock) {
    // The callbacks run after this call returns, so they capture a pointer to the widget, not the
    // reference parameter.
    SpriteRenderer* s = &sprite;
    return engine.Tweens().To<float>(
        s, [s] { return s->GetColor().a; },
        [s](float a) {
            // The colour is read again at each step, so a tint changed during the fade is kept.
            Color c = s->GetColor();
            c.a = a;
            s->SetColor(c);
        },
        alpha, duration, clock);
}

Tween BattleFx::Fill(Engine& engine, Image& image, float end, double duration, Clock clock) {
    Image* i = &image;
    return engine.Tweens().To<float>(
        i, [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, end, duration, clock);
}

Tween BattleFx::Count(Engine& engine, Text& text, int from, int to, double duration, Clock clock) {
    Text* t = &text;
    return engine.Tweens().Start(
        t, std::make_unique<CounterTrack>([t](std::string s) { t->SetText(std::move(s)); }, from, to, false),
        duration, clock);
}

void BattleFx::StopSprite(Engine& engine, SpriteRenderer& sprite) {
    // The false argument ends the tweens without completing them, so the alpha stays where it was.
    engine.Tweens().KillAll(&sprite, false);
}

}  // namespace dg
