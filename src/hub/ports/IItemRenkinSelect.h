#pragma once

#include <string>
#include <vector>

#include "core/records/ItemData.h"

namespace dg {

// The item box's side of choosing alchemy materials, which the alchemy window reaches through the home
// controller.
class IItemRenkinSelect {
public:
    virtual ~IItemRenkinSelect() = default;

    virtual void PUB_Delete(const std::vector<std::string>& ids) = 0;
    virtual void PUB_SelectRenkinModeOpen(int id, int SelectId, bool AllSelecMode) = 0;
    // Parameters in the box's order: item kind, cauldron, material slot.
    virtual ItemDataPtr PUB_GetRenkinRecipItem(int item, int SelectId, int id) = 0;
    // Releases what the box holds for cauldron SelectId; a release naming another cauldron than the
    // one the box remembers releases nothing.
    virtual void PUB_RenkinEnd(int SelectId) = 0;
};

}  // namespace dg
