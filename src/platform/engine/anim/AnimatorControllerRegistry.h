#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/AnimatorLoadError.h"

namespace dg {

class AnimatorController;

// The animator controllers the game knows, by key ("anim/warrior_std" for
// data/animators/anim/warrior_std.json). Keys come from the files found at load; a key is never turned
// back into a path. The process keeps one registry (Shared) that outlives scenes; tests may build their
// own and hand it to the engine's AnimatorSystem.
class AnimatorControllerRegistry {
public:
    static AnimatorControllerRegistry& Shared();
    // The animators folder of the game's data: $DG_DATA_DIR/animators when that variable is set,
    // otherwise the data folder the build was configured with.
    static std::string DefaultFolder();

    // Loads every .json file below `folder` (other files are skipped); each one that loads cleanly is
    // registered under its path relative to `folder` without the extension, replacing an earlier one.
    // Returns the problems of the others, and one error when the folder cannot be read.
    std::vector<AnimatorLoadError> LoadFolder(const std::string& folder);
    // Resolves a controller built in code and registers it; nothing is registered when it has errors.
    std::vector<AnimatorLoadError> Register(std::string key, AnimatorController controller);
    // An already resolved controller (false and nothing registered otherwise).
    bool Register(std::string key, std::shared_ptr<const AnimatorController> controller);

    // Null for an unknown key.
    [[nodiscard]] std::shared_ptr<const AnimatorController> Find(std::string_view key) const;
    [[nodiscard]] std::size_t Count() const { return m_controllers.size(); }
    [[nodiscard]] std::vector<std::string> Keys() const;
    void Clear() { m_controllers.clear(); }

private:
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_controllers;
};

}  // namespace dg
