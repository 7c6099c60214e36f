#include "core/settings/GameSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/master/MasterStore.h"

namespace dg {
namespace {

constexpr std::string_view STORE_PAGE = "StorePage";
constexpr std::string_view SUPPORT_ADDRESS = "SupportAddress";
constexpr std::string_view SOCIAL_PAGE = "SocialPage";
constexpr std::string_view GROUP_CHAT_PAGE = "GroupChatPage";

ContentError Error(std::string_view entry, std::string message) {
    return {std::string(GameSettings::FILE_NAME), std::string(entry), std::move(message)};
}

bool Printable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F;
    });
}

// An absolute web link with a host: what a link opener can hand to a browser as it stands.
bool IsWebLink(std::string_view link) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (link.substr(0, scheme.size()) == scheme) {
            return link.size() > scheme.size() && link[scheme.size()] != '/' && Printable(link);
        }
    }
    return false;
}

// local@domain with nothing a mail link would read as its own syntax (the subject and body follow
// the address in the link).
bool IsMailAddress(std::string_view address) {
    const auto at = address.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos && Printable(address) &&
           address.find_first_of("?&#/:%") == std::string_view::npos;
}

}  // namespace

std::vector<ContentError> GameSettings::Check(const GameSettings& s) {
    std::vector<ContentError> errors;
    if (s.m_StorePage.empty()) {
        errors.push_back(Error(STORE_PAGE, "missing: the store page the update window opens"));
    } else if (!IsWebLink(s.m_StorePage)) {
        errors.push_back(Error(STORE_PAGE, "not an http or https link: " + s.m_StorePage));
    }
    if (s.m_SupportAddress.empty()) {
        errors.push_back(Error(SUPPORT_ADDRESS, "missing: the support address of the contact mails"));
    } else if (!IsMailAddress(s.m_SupportAddress)) {
        errors.push_back(Error(SUPPORT_ADDRESS, "not a mail address: " + s.m_SupportAddress));
    }
    if (s.m_SocialPage.empty()) {
        errors.push_back(Error(SOCIAL_PAGE, "missing: the official social-media page"));
    } else if (!IsWebLink(s.m_SocialPage)) {
        errors.push_back(Error(SOCIAL_PAGE, "not an http or https link: " + s.m_SocialPage));
    }
    if (s.m_GroupChatPage.empty()) {
        errors.push_back(Error(GROUP_CHAT_PAGE, "missing: the invite to the players' group chat"));
    } else if (!IsWebLink(s.m_GroupChatPage)) {
        errors.push_back(Error(GROUP_CHAT_PAGE, "not an http or https link: " + s.m_GroupChatPage));
    }
    return errors;
}

GameSettings::LoadResult GameSettings::Parse(std::string_view text) {
    LoadResult result;
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        result.errors.push_back(Error("", "not a JSON object"));
        return result;
    }
    auto read = [&](std::string_view key, std::string& out) {
        const auto it = json.find(std::string(key));
        if (it == json.end()) {
            return;
        }
        if (!it->is_string()) {
            result.errors.push_back(Error(key, "not text"));
            return;
        }
        out = it->get<std::string>();
    };
    read(STORE_PAGE, result.settings.m_StorePage);
    read(SUPPORT_ADDRESS, result.settings.m_SupportAddress);
    read(SOCIAL_PAGE, result.settings.m_SocialPage);
    read(GROUP_CHAT_PAGE, result.settings.m_GroupChatPage);
    if (result.errors.empty()) {
        result.errors = Check(result.settings);
    }
    return result;
}

GameSettings::LoadResult GameSettings::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LoadResult result;
        result.errors.push_back(Error("", "cannot be read: " + path.string()));
        return result;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::filesystem::path GameSettings::ShippedPath() {
    return MasterStore::DataDir() / FILE_NAME;
}

const GameSettings::LoadResult& GameSettings::Shipped() {
    static const LoadResult shipped = Load(ShippedPath());
    return shipped;
}

}  // namespace dg
