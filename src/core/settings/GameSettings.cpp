/*
 * Turns the settings file into checked strings and a list of errors instead of throwing. Shipped
 * loads once through Load, which hands the file's text to Parse; Parse copies the known entries
 * and, if each one present was text, passes them to Check. Problems are collected, so one run can
 * report several bad entries. The settings keep whatever was read even when errors exist, so a
 * caller has to test Ok() first.
 */
#include "core/settings/GameSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/master/MasterStore.h"

namespace dg {
namespace {

// These names serve both as the JSON keys Parse looks up and as the entry names in errors, so
// renaming one also means changing the data file.
constexpr std::string_view STORE_PAGE = "StorePage";
constexpr std::string_view SUPPORT_ADDRESS = "SupportAddress";
constexpr std::string_view SOCIAL_PAGE = "SocialPage";
constexpr std::string_view GROUP_CHAT_PAGE = "GroupChatPage";
constexpr std::string_view POST_COMPOSER_PAGE = "PostComposerPage";
constexpr std::string_view APP_STORE_LISTING = "AppStoreListing";
constexpr std::string_view GOOGLE_PLAY_LISTING = "GooglePlayListing";

// An empty entry means the problem concerns the whole file rather than one key.
ContentError Error(std::string_view entry, std::string message) {
    return {std::string(GameSettings::FILE_NAME), std::string(entry), std::move(message)};
}

// Accepts visible ASCII only: a space (0x20), control characters and every byte of a non-ASCII
// UTF-8 letter (0x80 and up) fail. Empty text passes, so callers rule that out themselves.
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
    // Needs text on both sides of a single @: "a@b" passes with at = 1 and size 3, while "@b" and
    // "a@" fail. The domain needs no dot.
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos && Printable(address) &&
           address.find_first_of("?&#/:%") == std::string_view::npos;
}

}  // namespace

std::vector<ContentError> GameSettings::Check(const GameSettings& s) {
    std::vector<ContentError> errors;
    // Empty is tested first, so a missing entry gets its own message instead of being called a bad
    // link.
    const auto link = [&](std::string_view entry, const std::string& value, const char* what) {
        if (value.empty()) {
            errors.push_back(Error(entry, std::string("missing: ") + what));
        } else if (!IsWebLink(value)) {
            errors.push_back(Error(entry, "not an http or https link: " + value));
        }
    };
    link(STORE_PAGE, s.m_StorePage, "the store page the update window opens");
    if (s.m_SupportAddress.empty()) {
        errors.push_back(Error(SUPPORT_ADDRESS, "missing: the support address of the contact mails"));
    } else if (!IsMailAddress(s.m_SupportAddress)) {
        errors.push_back(Error(SUPPORT_ADDRESS, "not a mail address: " + s.m_SupportAddress));
    }
    link(SOCIAL_PAGE, s.m_SocialPage, "the official social-media page");
    link(GROUP_CHAT_PAGE, s.m_GroupChatPage, "the invite to the players' group chat");
    link(POST_COMPOSER_PAGE, s.m_PostComposerPage, "the post composer of the share post");
    link(APP_STORE_LISTING, s.m_AppStoreListing, "the first store listing of the share post");
    link(GOOGLE_PLAY_LISTING, s.m_GooglePlayListing, "the second store listing of the share post");
    return errors;
}

GameSettings::LoadResult GameSettings::Parse(std::string_view text) {
    LoadResult result;
    // With exceptions off, malformed text gives a discarded value, which the next test turns into
    // an error.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        result.errors.push_back(Error("", "not a JSON object"));
        return result;
    }
    auto read = [&](std::string_view key, std::string& out) {
        const auto it = json.find(std::string(key));
        // An absent key is no error here: the string stays empty and Check reports it as missing,
        // just like an entry written as "".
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
    read(POST_COMPOSER_PAGE, result.settings.m_PostComposerPage);
    read(APP_STORE_LISTING, result.settings.m_AppStoreListing);
    read(GOOGLE_PLAY_LISTING, result.settings.m_GooglePlayListing);
    // After a type error the check is skipped, since the unread entry is still empty and would be
    // reported a second time as missing.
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
    // An empty file leaves the text empty, which Parse refuses as not a JSON object.
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::filesystem::path GameSettings::ShippedPath() {
    return MasterStore::DataDir() / FILE_NAME;
}

const GameSettings::LoadResult& GameSettings::Shipped() {
    // The first call does the load, and the language runs it once even if threads race. A failed
    // result is kept too, so changes to the file show only after a restart.
    static const LoadResult shipped = Load(ShippedPath());
    return shipped;
}

}  // namespace dg
