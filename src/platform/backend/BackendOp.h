#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dg {

// One entry per asynchronous backend operation; faults and the call log are kept per entry.
enum class BackendOp {
    LoginWithCustomId,
    GetServerTime,
    GetUserData,
    UpdateUserData,
    RemoveUserData,
    GetTitleData,
    UpdateStatistics,
    GetLeaderboard,
    GetLeaderboardAroundPlayer,
    GetFriends,
    AddFriend,
    RemoveFriend,
    GetPlayerProfile,
    GetInventory,
    ConsumeItem,
    UpdateDisplayName,
    InitiateFileUploads,
    AbortFileUploads,
    FinalizeFileUploads,
    GetFiles,
    PutFileBytes,
    GetFileBytes,
    ExecuteFunction,
};

inline constexpr int BACKEND_OP_COUNT = static_cast<int>(BackendOp::ExecuteFunction) + 1;

// Stable names, so scenario files can name an operation.
[[nodiscard]] std::string_view BackendOpName(BackendOp op);
[[nodiscard]] std::optional<BackendOp> ParseBackendOp(std::string_view name);

}  // namespace dg
