#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/master/ContentError.h"

namespace dg {

// The game's own addresses, kept as content (data/settings.json) so that the operator can move them
// without a new build: the store page the update window opens, the support address of the contact
// mails, the official social-media page, the invite to the players' group chat, and for the friend
// window's share post the post composer and the game's two store listings.
struct GameSettings {
    static constexpr std::string_view FILE_NAME = "settings.json";

    std::string m_StorePage;
    std::string m_SupportAddress;
    std::string m_SocialPage;
    std::string m_GroupChatPage;
    std::string m_PostComposerPage;
    std::string m_AppStoreListing;
    std::string m_GooglePlayListing;

    struct LoadResult;

    // Reads and checks the file: every entry must be there, the pages and listings as http or https
    // links and the address as a plain mail address.
    static LoadResult Load(const std::filesystem::path& path);
    static LoadResult Parse(std::string_view text);
    // The check alone, on settings made in code.
    static std::vector<ContentError> Check(const GameSettings& settings);

    // The shipped file, read once per process (empty settings when it does not load; the boot
    // refuses to start then).
    static const LoadResult& Shipped();
    static std::filesystem::path ShippedPath();
};

struct GameSettings::LoadResult {
    GameSettings settings;
    std::vector<ContentError> errors;  // empty when the file holds every entry, each well formed
    [[nodiscard]] bool Ok() const { return errors.empty(); }
};

}  // namespace dg
