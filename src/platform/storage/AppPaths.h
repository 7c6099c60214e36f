#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dg {

// The folder where the game keeps its files, and their names inside it. The names are our own
// constants: nothing read from game data, the backend or a save ever becomes part of a path.
class AppPaths {
public:
    // Reads an environment variable; null when it is not set.
    using EnvLookup = std::function<const char*(const char*)>;

    static constexpr const char* DATA_HOME_ENV = "DG_DATA_HOME";
    static constexpr const char* APP_FOLDER = "dungeon-guild";
    static constexpr const char* SAVE_FILE_NAME = "save.sqlite";
    static constexpr const char* PREFERENCES_FILE_NAME = "preferences.sqlite";
    static constexpr const char* BACKEND_FILE_NAME = "backend.sqlite";

    // The first that is given: `explicitDir` (what the app was told on its command line), then
    // $DG_DATA_HOME, then $XDG_DATA_HOME/dungeon-guild, then $HOME/.local/share/dungeon-guild.
    // A relative XDG_DATA_HOME is ignored, as the base-directory rules say. Nothing is created here.
    // Returns nothing, with `error` set, when no folder can be told (no usable HOME).
    static std::optional<AppPaths> Resolve(const std::filesystem::path& explicitDir,
                                           std::string* error = nullptr, const EnvLookup& env = {});

    explicit AppPaths(std::filesystem::path dataDir);

    // Makes the folder and any missing parents, each new one at 0700, and tightens an existing data
    // folder that group or others may use to 0700 (its parents are left as they are). A sticky shared
    // folder such as /tmp is refused. True when the folder exists and is owner-only.
    bool CreateDataDir(std::string* error = nullptr) const;

    [[nodiscard]] const std::filesystem::path& DataDir() const { return m_dataDir; }
    [[nodiscard]] std::filesystem::path SaveFilePath() const { return m_dataDir / SAVE_FILE_NAME; }
    [[nodiscard]] std::filesystem::path PreferencesPath() const { return m_dataDir / PREFERENCES_FILE_NAME; }
    [[nodiscard]] std::filesystem::path BackendDatabasePath() const { return m_dataDir / BACKEND_FILE_NAME; }

private:
    std::filesystem::path m_dataDir;
};

}  // namespace dg
