/*
 * Turns sprite keys into textures on demand. Find looks in the cache, then the manifest, resolves
 * the file inside the art folder, decodes it to a surface and uploads that as a texture. Failure
 * at any step after the cache leaves a remembered entry with a null texture, which later calls
 * answer with null and no new report.
 */
#include "platform/frontend/ArtLibrary.h"

#include <SDL.h>
#ifdef DG_HAVE_SDL2_IMAGE
#include <SDL_image.h>
#endif

#include <iostream>
#include <optional>
#include <utility>

#include "platform/frontend/ContainedPath.h"

namespace dg {

namespace {

// Without SDL_image only BMP files decode; other formats give null, which Find reports.
SDL_Surface* LoadSurface(const std::filesystem::path& file) {
#ifdef DG_HAVE_SDL2_IMAGE
    return IMG_Load(file.c_str());
#else
    return SDL_LoadBMP(file.c_str());
#endif
}

}  // namespace

std::filesystem::path ArtLibrary::DefaultFolder() {
    return ContainedPath::DataFolder("art");
}

// Members initialise in the header's order: m_folder must be filled before the manifest is read
// from it, and m_log before Report runs.
ArtLibrary::ArtLibrary(SDL_Renderer& renderer, std::filesystem::path folder, Log log)
    : m_renderer(renderer),
      m_folder(std::move(folder)),
      m_log(std::move(log)),
      m_manifest(ArtManifest::Load(m_folder)) {
    for (const std::string& error : m_manifest.Errors()) {
        Report("art " + error);
    }
}

// Destroy the library before its renderer, since SDL_DestroyRenderer frees that renderer's
// textures too.
ArtLibrary::~ArtLibrary() {
    for (auto& entry : m_loaded) {
        if (entry.second.texture != nullptr) {
            SDL_DestroyTexture(entry.second.texture);
        }
    }
}

const ArtLibrary::Art* ArtLibrary::Find(std::string_view spriteKey) {
    if (spriteKey.empty()) {
        return nullptr;
    }
    if (const auto it = m_loaded.find(spriteKey); it != m_loaded.end()) {
        return it->second.texture != nullptr ? &it->second : nullptr;
    }
    // The entry is stored before anything is tried, so each early return below leaves the null
    // texture that stops a retry. Map nodes do not move, so this reference and the pointers handed
    // out survive later insertions.
    Art& art = m_loaded.emplace(std::string(spriteKey), Art{}).first->second;
    const ArtManifest::Entry* entry = m_manifest.Find(spriteKey);
    if (entry == nullptr) {
        return nullptr;
    }
    const std::string what = "art for \"" + std::string(spriteKey) + "\" (" + entry->file + ")";
    std::string why;
    const std::optional<std::filesystem::path> file = ContainedPath::Resolve(m_folder, entry->file, why);
    if (!file) {
        Report(what + " not used, drawn as a placeholder: " + (why.empty() ? "no such file" : why));
        return nullptr;
    }
    SDL_Surface* surface = LoadSurface(*file);
    if (surface == nullptr) {
        Report(what + " does not load, drawn as a placeholder: " + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&m_renderer, surface);
    // The size is copied out before the surface is freed, and the free comes before the texture
    // check so that both outcomes release it.
    const int width = surface->w;
    const int height = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Report(what + " does not fit the renderer, drawn as a placeholder: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Art is mostly drawn smaller or larger than its file: smooth it rather than dropping pixels.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    art = Art{texture, width, height, entry->pixelsPerUnit};
    return &art;
}

void ArtLibrary::Report(const std::string& line) const {
    if (m_log) {
        m_log(line);
    } else {
        std::cerr << "dungeon-guild: " << line << '\n';
    }
}

}  // namespace dg
