#pragma once

#include <string>
#include <vector>

#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"

namespace dg {

// What the home controller needs of the weapon box: its set-up, the weapons it takes in and the
// look-ups of the run start and the character box.
class IWeponListWindow {
public:
    virtual ~IWeponListWindow() = default;

    virtual void PUB_Init() = 0;
    virtual void PUB_Add(const std::vector<ST_GET_WPN_DATA>& get) = 0;
    [[nodiscard]] virtual int PUB_GetBoxNum() const = 0;
    [[nodiscard]] virtual WeponDataPtr PUB_GetData(const std::string& id) const = 0;
    virtual void PUB_BoxNumTextUodate() = 0;
};

}  // namespace dg
