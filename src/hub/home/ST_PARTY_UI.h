#pragma once

#include "platform/engine/Ref.h"

namespace dg {

class Image;
class MultiOutline;
class Text;

// One member card of the home screen's party, place 0 first.
struct ST_PARTY_UI {
    Ref<Text> Name;
    Ref<Text> Rare;
    Ref<Text> LV;
    Ref<Text> LUC;
    Ref<Image> Icon;
    Ref<Image> Wepon;  // the element of the member's master row
    Ref<Image> Mat;    // the job badge in the rarity's material
    Ref<MultiOutline> m_Outline;
};

}  // namespace dg
