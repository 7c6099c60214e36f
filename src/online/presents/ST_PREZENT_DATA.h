#pragma once

#include <string>

#include "platform/engine/Ref.h"

namespace dg {

class GameObject;

// One present of the box: an inventory item of the backend and its button.
struct ST_PREZENT_DATA {
    std::string item_id;  // the backend's instance id
    int item_num = 0;     // remaining uses: consumed at receipt, and the gems of a gem present
    std::string item_title;
    std::string item_mes;
    bool sp_item = false;  // character present
    Ref<GameObject> obj;   // empty for an item that is no present
};

}  // namespace dg
