#pragma once

#include <string>

#include "platform/engine/Ref.h"

namespace dg {

class Image;
class ImageFilled;
class MultiOutline;
class ParameterManager;
class RadyManager;
class Text;
class UIWindow;
struct StatSheet;
struct ST_CHAR_DETAIL;
struct ST_WEPON_DETAIL;

// What every character detail shows the same way: the rarity label with its outline colour, the
// portrait placed from the master row, and the four gauges.
struct CharcterFace {
    // The portrait's base place and size in the details.
    static constexpr float IMG_X = -279.0f;
    static constexpr float IMG_Y = -246.0f;
    static constexpr float IMG_SIZE = 300.0f;

    // The label of rarity `rare` and its CLR_RARE outline; `label` overrides the table's text when
    // the caller was handed one.
    static void Rare(const Ref<Text>& text, const Ref<MultiOutline>& outline, const ParameterManager* prm,
                     int rare, const std::string* label = nullptr);
    // Sprite `Icon`, anchored at (x, y + PosY + 40), a square of (Size - 200) + 300.
    static void Portrait(const Ref<Image>& image, const ST_CHAR_DETAIL& row);
    // The master row of the owned weapon `id` with its level, through the home controller; none for
    // "null" or a weapon the weapon box does not hold.
    [[nodiscard]] static const ST_WEPON_DETAIL* Wepon(const RadyManager* mng, const std::string& id, int& lv);
    // The max level-up's question: "LV" + target, price + "G".
    static void MaxLevelOffer(const Ref<Text>& lvText, const Ref<Text>& goldText, const Ref<UIWindow>& window,
                              int lv, int gold);
    static void Fill(const Ref<ImageFilled>& gauge, float fill);
    static void Gauges(const Ref<ImageFilled>& hp, const Ref<ImageFilled>& atk, const Ref<ImageFilled>& vit,
                       const Ref<ImageFilled>& spd, float hpFill, float atkFill, float vitFill,
                       float spdFill);
};

}  // namespace dg
