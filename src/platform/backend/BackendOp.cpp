/*
 * Turns operations into names and back through one table indexed by the enumerator's value, so
 * both directions agree.
 */
#include "platform/backend/BackendOp.h"

namespace dg {
namespace {

// Must keep the order of BackendOp. The array size rejects a surplus name, but a missing one
// leaves an empty entry at the end and two swapped ones go unnoticed.
constexpr std::array<std::string_view, BACKEND_OP_COUNT> NAMES = {
    "LoginWithCustomId",
    "GetServerTime",
    "GetUserData",
    "UpdateUserData",
    "RemoveUserData",
    "GetTitleData",
    "UpdateStatistics",
    "GetLeaderboard",
    "GetLeaderboardAroundPlayer",
    "GetFriends",
    "AddFriend",
    "RemoveFriend",
    "GetPlayerProfile",
    "GetInventory",
    "ConsumeItem",
    "UpdateDisplayName",
    "InitiateFileUploads",
    "AbortFileUploads",
    "FinalizeFileUploads",
    "GetFiles",
    "PutFileBytes",
    "GetFileBytes",
    "ExecuteFunction",
};

}  // namespace

std::string_view BackendOpName(BackendOp op) {
    return NAMES.at(static_cast<std::size_t>(op));
}

std::optional<BackendOp> ParseBackendOp(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<BackendOp>(i);
        }
    }
    return std::nullopt;
}

}  // namespace dg
