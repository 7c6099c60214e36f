#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/ui/ListViewCell.h"

namespace dg {

class Button;
class Image;
class MultiOutline;
class ParameterManager;
class RenkinWindow;
class Text;

// One row of the alchemy recipe list: the weapon a recipe makes, named once the recipe is known and
// shown as a black silhouette until then. Tapping it applies the recipe to the selected cauldron.
class RenkinRecipCell : public ListViewCell {
public:
    void SetData(int id, const ParameterManager& PM, RenkinWindow& RM, bool m_Make);

    Ref<Text> m_NameText;
    Ref<Image> m_WeponIcon;
    Ref<Text> m_RareText;
    Ref<MultiOutline> m_RareOutline;
    Ref<Button> m_Btn;
};

}  // namespace dg
