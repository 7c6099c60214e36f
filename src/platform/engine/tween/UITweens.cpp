/*
 * Builds tweens for widgets and sprites by pairing a widget with a way to read and write one of
 * its properties, then handing both to the engine's tween system with the widget as target. Fades,
 * colours and fill go through To, which takes a getter, a setter and an end value; the two text
 * tweens make their own track and pass it to Start. The returned Tween still takes options in the
 * same statement.
 */
#include "platform/engine/tween/UITweens.h"

#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/TweenSystem.h"
#include "platform/engine/tween/CounterTrack.h"
#include "platform/engine/tween/TypewriterTrack.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

// The tween system checks the widget is alive before each call, so the raw pointers captured below
// never outlive it.
template <class W>
Tween FadeOf(W& widget, float alpha, double duration, Clock clock) {
    W* w = &widget;
    return widget.GetEngine().Tweens().template To<float>(
        w, [w] { return w->GetColor().a; },
        [w](float a) {
            // Reads the colour afresh for each sample and replaces only alpha: if other code sets
            // red to 0.5 midway, the next sample keeps that 0.5. A colour captured once at the
            // start would undo such a change.
            Color c = w->GetColor();
            c.a = a;
            w->SetColor(c);
        },
        alpha, duration, clock);
}

template <class W>
Tween ColorOf(W& widget, Color end, double duration, Clock clock) {
    W* w = &widget;
    // Writes all four channels, so a fade running on the same widget competes with it for alpha,
    // and the later write in a pass wins.
    return widget.GetEngine().Tweens().template To<Color>(
        w, [w] { return w->GetColor(); }, [w](Color c) { w->SetColor(c); }, end, duration, clock);
}

}  // namespace

Tween UITweens::Fade(CanvasGroup& group, float alpha, double duration, Clock clock) {
    CanvasGroup* g = &group;
    // SetAlpha clamps, so an ease that overshoots to 1.1 leaves the group at 1.
    return group.GetEngine().Tweens().To<float>(
        g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration, clock);
}

Tween UITweens::Fade(Graphic& graphic, float alpha, double duration, Clock clock) {
    return FadeOf(graphic, alpha, duration, clock);
}

Tween UITweens::ToColor(Graphic& graphic, Color end, double duration, Clock clock) {
    return ColorOf(graphic, end, duration, clock);
}

Tween UITweens::Fade(SpriteRenderer& sprite, float alpha, double duration, Clock clock) {
    return FadeOf(sprite, alpha, duration, clock);
}

Tween UITweens::ToColor(SpriteRenderer& sprite, Color end, double duration, Clock clock) {
    return ColorOf(sprite, end, duration, clock);
}

Tween UITweens::FillAmount(Image& image, float end, double duration, Clock clock) {
    Image* i = &image;
    return image.GetEngine().Tweens().To<float>(
        i, [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, end, duration, clock);
}

Tween UITweens::Counter(Text& text, int from, int to, double duration, Clock clock,
                        bool thousandsSeparators) {
    Text* t = &text;
    // Takes its start from the caller, with no getter, so the text's present content plays no part
    // in the count.
    auto track = std::make_unique<CounterTrack>([t](std::string s) { t->SetText(std::move(s)); }, from, to,
                                                thousandsSeparators);
    return text.GetEngine().Tweens().Start(t, std::move(track), duration, clock);
}

Tween UITweens::Typewriter(Text& text, std::string content, double duration, Clock clock) {
    Text* t = &text;
    // The track keeps the whole text and passes on a prefix: with 10 units, progress 0.35 shows 3.
    // Its Begin is empty, so SetRelative changes nothing here.
    auto track = std::make_unique<TypewriterTrack>([t](std::string s) { t->SetText(std::move(s)); },
                                                   std::move(content));
    return text.GetEngine().Tweens().Start(t, std::move(track), duration, clock);
}

}  // namespace dg
