#pragma once

namespace dg {

class GameObject;
class WeponDetailView;

// The widgets of a weapon detail drawn by WeponDetailView, laid out on a detail window: picture,
// rarity, name, level, the four stats with their gauges and the passive skill; with `recipeHint` also
// the three material pictures with their covers and the two notices. The shop and alchemy share it.
class WeponDetailWidgets {
public:
    static void Build(GameObject& root, WeponDetailView& v, bool recipeHint);
};

}  // namespace dg
