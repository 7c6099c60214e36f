#pragma once

#include <string>

namespace dg {

// The weapon box's side of equipping and its read-only detail, reached from the character box.
class IWeponEpic {
public:
    virtual ~IWeponEpic() = default;

    virtual void PUB_SelectIdUnEpic(const std::string& id) = 0;
    virtual void PUB_DetailOpen(const std::string& id) = 0;
};

}  // namespace dg
