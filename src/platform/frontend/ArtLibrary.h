#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/frontend/ArtManifest.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dg {

// The art of the sprites that have a file in the game's art folder (data/art, listed in its manifest),
// each loaded into a texture the first time it is drawn and kept. A sprite key without art, or whose
// file is missing or does not decode, gets nothing here and is drawn as its placeholder; each such file
// is reported once, never retried, never fatal.
class ArtLibrary {
public:
    struct Art {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels of the file
        int height = 0;
        float pixelsPerUnit = ArtManifest::DEFAULT_PIXELS_PER_UNIT;
    };
    using Log = std::function<void(const std::string& line)>;

    // The art folder of the game's data: $DG_DATA_DIR/art when that variable is set, else data/art of
    // the source tree.
    [[nodiscard]] static std::filesystem::path DefaultFolder();

    // Reads the folder's manifest now; what it refuses is logged (to standard error by default).
    ArtLibrary(SDL_Renderer& renderer, std::filesystem::path folder, Log log = {});
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The sprite's art, loading it on first use; null when it is drawn as a placeholder.
    [[nodiscard]] const Art* Find(std::string_view spriteKey);
    [[nodiscard]] const ArtManifest& Manifest() const { return m_manifest; }

private:
    void Report(const std::string& line) const;

    SDL_Renderer& m_renderer;
    std::filesystem::path m_folder;
    Log m_log;
    ArtManifest m_manifest;
    // Every key asked for, with its art or a null texture when it has none (so it is not tried again).
    std::map<std::string, Art, std::less<>> m_loaded;
};

}  // namespace dg
