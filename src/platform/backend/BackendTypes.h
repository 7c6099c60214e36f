#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records that cross the backend interface. They are plain values, grouped here because they
// are the vocabulary of one interface and mean nothing apart from it. Times are milliseconds since
// the Unix epoch, UTC, as the server keeps them; the game adds its own 9 hours.

namespace dg {

// The only entity type the game addresses files of.
inline constexpr std::string_view ENTITY_TYPE_PLAYER_ACCOUNT = "title_player_account";

enum class UserDataPermission { Private, Public };

struct LoginResult {
    std::string playerId;  // public account id, shown to players and used by friends and rankings
    std::string entityId;  // addresses the account's files
    bool newlyCreated = false;
};

struct ServerTimeResult {
    // Absent only in an answer without a time (the game treats that like an error).
    std::optional<std::int64_t> utcMs;
};

struct UserDataRecord {
    std::string value;
    UserDataPermission permission = UserDataPermission::Private;
    std::int64_t lastUpdatedMs = 0;
};

struct UserDataResult {
    std::map<std::string, UserDataRecord> data;
};

struct TitleDataResult {
    std::map<std::string, std::string> data;
};

struct StatisticUpdate {
    std::string name;
    std::int32_t value = 0;
};

struct LeaderboardEntry {
    int position = 0;  // 0-based
    std::string playerId;
    std::string displayName;
    std::int32_t statValue = 0;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> entries;
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::int64_t createdMs = 0;
    std::int64_t lastLoginMs = 0;
};

struct FriendInfo {
    std::string friendPlayerId;
    PlayerProfile profile;
};

struct FriendsResult {
    std::vector<FriendInfo> friends;
};

struct InventoryItem {
    std::string itemId;          // catalog id: what kind of item ("Jem...", "Char...")
    std::string itemInstanceId;  // this one item, for consumption
    std::string displayName;
    std::string itemClass;
    std::optional<std::int32_t> remainingUses;
    std::optional<std::int64_t> expirationMs;
};

struct InventoryResult {
    std::vector<InventoryItem> items;
};

struct ConsumeItemResult {
    std::string itemInstanceId;
    std::int32_t remainingUses = 0;
};

struct DisplayNameResult {
    std::string displayName;
};

struct EntityKey {
    std::string id;
    std::string type;
};

struct FileUploadDetail {
    std::string fileName;
    std::string uploadUrl;
};

struct InitiateUploadsResult {
    std::vector<FileUploadDetail> uploadDetails;
};

struct FileMetadata {
    std::string fileName;
    std::string downloadUrl;
    std::int64_t size = 0;
    std::int64_t lastModifiedMs = 0;
};

struct FilesResult {
    std::map<std::string, FileMetadata> files;
};

struct FileBytesResult {
    std::vector<std::uint8_t> bytes;
};

}  // namespace dg
