/*
 * Keeps resolved controllers in a sorted map from key to shared pointer, filled from a folder of
 * JSON files or by code. LoadFolder lists the files, sorts them and sends each through the loader;
 * both Register overloads let only resolved controllers in. Find hands out shared ownership, so a
 * controller in use survives being replaced or cleared here.
 */
#include "platform/engine/anim/AnimatorControllerRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/AnimatorControllerLoader.h"

#ifndef DG_DATA_DIR
#define DG_DATA_DIR "data"
#endif

namespace dg {

namespace fs = std::filesystem;

// Built on the first call.
AnimatorControllerRegistry& AnimatorControllerRegistry::Shared() {
    static AnimatorControllerRegistry registry;
    return registry;
}

std::string AnimatorControllerRegistry::DefaultFolder() {
    const char* env = std::getenv("DG_DATA_DIR");
    // A variable that is set but empty counts as unset.
    const fs::path base = env && *env ? fs::path(env) : fs::path(DG_DATA_DIR);
    return (base / "animators").string();
}

std::vector<AnimatorLoadError> AnimatorControllerRegistry::LoadFolder(const std::string& folder) {
    std::vector<AnimatorLoadError> errors;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        errors.push_back({folder, "", "is not a readable folder"});
        return errors;
    }
    std::vector<fs::path> files;
    fs::recursive_directory_iterator it(folder, ec);
    const fs::recursive_directory_iterator end;
    // The error code is tested before the iterator is used, as a failed increment ends the walk.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // A file whose type cannot be read is skipped without ending the walk. The extension must
        // match in case too.
        if (it->is_regular_file(typeError) && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    // A listing that broke off loads nothing, not even the files found so far.
    if (ec) {
        errors.push_back({folder, "", "cannot be listed: " + ec.message()});
        return errors;
    }
    // Directory order differs between machines; load in path order so the errors read the same.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        AnimatorControllerLoader::Result result = AnimatorControllerLoader::LoadFile(file.string());
        // A failing file leaves any controller already registered under its key in place.
        if (!result.controller) {
            errors.insert(errors.end(), result.errors.begin(), result.errors.end());
            continue;
        }
        // Only the last extension goes, so "a.b.json" becomes "a.b"; generic_string() puts forward
        // slashes in the key on every platform.
        std::string key = file.lexically_relative(folder).replace_extension().generic_string();
        m_controllers[std::move(key)] = std::move(result.controller);
    }
    return errors;
}

std::vector<AnimatorLoadError> AnimatorControllerRegistry::Register(std::string key,
                                                                    AnimatorController controller) {
    // The key doubles as the label in the errors, so this must run before the key is moved into
    // the map.
    std::vector<AnimatorLoadError> errors = controller.Resolve(key);
    if (errors.empty()) {
        m_controllers[std::move(key)] = std::make_shared<const AnimatorController>(std::move(controller));
    }
    return errors;
}

bool AnimatorControllerRegistry::Register(std::string key,
                                          std::shared_ptr<const AnimatorController> controller) {
    if (!controller || !controller->IsResolved()) {
        return false;
    }
    m_controllers[std::move(key)] = std::move(controller);
    return true;
}

std::shared_ptr<const AnimatorController> AnimatorControllerRegistry::Find(std::string_view key) const {
    // The map's std::less<> lets it search by string_view without building a string.
    auto it = m_controllers.find(key);
    return it == m_controllers.end() ? nullptr : it->second;
}

// In ascending order, as the map keeps them.
std::vector<std::string> AnimatorControllerRegistry::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_controllers.size());
    for (const auto& [key, controller] : m_controllers) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace dg
