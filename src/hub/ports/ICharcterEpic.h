#pragma once

#include <string>

namespace dg {

// The character half of equipping, which the weapon box reaches through the home controller.
class ICharcterEpic {
public:
    virtual ~ICharcterEpic() = default;

    virtual void PUB_Epic(const std::string& id) = 0;
    virtual void PUB_SelectIDUnEpic(const std::string& id) = 0;
    virtual std::string PUB_UnEpicAndEpic(const std::string& id) = 0;
    [[nodiscard]] virtual bool PUB_CheckWepon(const std::string& id) const = 0;
    // Rarity and master row of the holder; both left as they are when nobody holds the weapon.
    virtual void PUB_CheckWepon(const std::string& id, int& cr, int& ci) const = 0;
};

}  // namespace dg
