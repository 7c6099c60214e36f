#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class IRenkinRecipes;
class Image;
class ImageFilled;
class MultiOutline;
class ParameterManager;
class Text;

// The widgets of a weapon detail and how one weapon is drawn on them: picture, rarity, name, level, the
// four stats with their gauges, the passive skill and the recipe hint. The weapon box's detail shows a
// weapon at its own level, the weapon encyclopedia at level 100.
class WeponDetailView {
public:
    // Draws weapon (rare, idx) at level `lv`; false (and nothing drawn) when the tables have no such row.
    bool Show(const ParameterManager& prm, const IRenkinRecipes* recipes, int rare, int idx, int lv);

    // The widgets on a detail window's object, named as the scenes find them; `withLevel` adds the
    // level text (the encyclopedia has none).
    void BuildWidgets(GameObject& root, bool withLevel);

    // Master texts mark a line break with a backslash and n.
    [[nodiscard]] static std::string WithLineBreaks(std::string text);

    // Scene data.
    Ref<Image> m_DetailImg;
    Ref<Text> m_DetailRare;
    Ref<MultiOutline> m_DetailOutline;
    Ref<Text> m_DetailName, m_DetailLV;
    Ref<Text> m_DetailHP, m_DetailATK, m_DetailVIT, m_DetailSPD;
    Ref<ImageFilled> m_DetailHPGage, m_DetailATKGage, m_DetailVITGage, m_DetailSPDGage;
    Ref<Text> m_DetailPushibName, m_DetailPushibMes;
    Ref<GameObject> m_RenkinHint, m_RenkinNone, m_RenkinAllNone;
    std::vector<Ref<Image>> m_Item;
    std::vector<Ref<GameObject>> m_Hide;
};

}  // namespace dg
