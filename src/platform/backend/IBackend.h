#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"
#include "platform/backend/RequestOwner.h"

namespace dg {

template <class T>
using BackendSuccess = std::function<void(const T&)>;
using BackendDoneCallback = std::function<void()>;
using BackendFailure = std::function<void(const BackendError&)>;

// The game's one way to the game backend. Every operation is asynchronous: exactly one of its two
// callbacks runs later, on the main thread, through the main-thread queue, and never inside the
// call itself. An answer whose owner is gone by then is dropped. Every operation but the login
// needs a logged-in session and fails with NotLoggedIn without one.
class IBackend {
public:
    virtual ~IBackend() = default;

    // --- Session ---
    // createAccount: make a new account when the id is unknown. A known id logs in either way and
    // answers newlyCreated = false; an unknown id without creation fails with AccountNotFound.
    virtual void LoginWithCustomId(RequestOwner owner, const std::string& customId, bool createAccount,
                                   BackendSuccess<LoginResult> onSuccess, BackendFailure onError) = 0;
    // Client-side state, answered at once: the home start-up asks it synchronously.
    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    // The logged-in account's ids (newlyCreated is false), or nothing before the first login.
    [[nodiscard]] virtual std::optional<LoginResult> Session() const = 0;

    virtual void GetServerTime(RequestOwner owner, BackendSuccess<ServerTimeResult> onSuccess,
                               BackendFailure onError) = 0;

    // --- User data ---
    // playerId absent (or the own id): every own key the client may read. Another player's id:
    // only that player's public keys. keys empty = all of them.
    virtual void GetUserData(RequestOwner owner, const std::optional<std::string>& playerId,
                             const std::vector<std::string>& keys, BackendSuccess<UserDataResult> onSuccess,
                             BackendFailure onError) = 0;
    // Writes own keys; all or nothing.
    virtual void UpdateUserData(RequestOwner owner, const std::map<std::string, std::string>& data,
                                UserDataPermission permission, BackendDoneCallback onSuccess,
                                BackendFailure onError) = 0;
    virtual void RemoveUserData(RequestOwner owner, const std::vector<std::string>& keys,
                                BackendDoneCallback onSuccess, BackendFailure onError) = 0;

    // keys empty = all.
    virtual void GetTitleData(RequestOwner owner, const std::vector<std::string>& keys,
                              BackendSuccess<TitleDataResult> onSuccess, BackendFailure onError) = 0;

    // --- Statistics and leaderboards ---
    // Each statistic keeps the highest value posted. All or nothing.
    virtual void UpdateStatistics(RequestOwner owner, const std::vector<StatisticUpdate>& statistics,
                                  BackendDoneCallback onSuccess, BackendFailure onError) = 0;
    virtual void GetLeaderboard(RequestOwner owner, const std::string& statisticName, int startPosition,
                                int maxCount, BackendSuccess<LeaderboardResult> onSuccess,
                                BackendFailure onError) = 0;
    // Up to maxCount entries centred on the player; a player without a value is listed after
    // everyone with one, with value 0.
    virtual void GetLeaderboardAroundPlayer(RequestOwner owner, const std::string& statisticName,
                                            int maxCount, BackendSuccess<LeaderboardResult> onSuccess,
                                            BackendFailure onError) = 0;

    // --- Friends and profiles ---
    virtual void GetFriends(RequestOwner owner, BackendSuccess<FriendsResult> onSuccess,
                            BackendFailure onError) = 0;
    virtual void AddFriend(RequestOwner owner, const std::string& playerId, BackendDoneCallback onSuccess,
                           BackendFailure onError) = 0;
    virtual void RemoveFriend(RequestOwner owner, const std::string& playerId, BackendDoneCallback onSuccess,
                              BackendFailure onError) = 0;
    // A malformed id fails with InvalidParams, an unknown one with PlayerNotInGame.
    virtual void GetPlayerProfile(RequestOwner owner, const std::string& playerId,
                                  BackendSuccess<PlayerProfile> onSuccess, BackendFailure onError) = 0;

    // --- Inventory ---
    virtual void GetInventory(RequestOwner owner, BackendSuccess<InventoryResult> onSuccess,
                              BackendFailure onError) = 0;
    virtual void ConsumeItem(RequestOwner owner, const std::string& itemInstanceId, int count,
                             BackendSuccess<ConsumeItemResult> onSuccess, BackendFailure onError) = 0;

    virtual void UpdateDisplayName(RequestOwner owner, const std::string& displayName,
                                   BackendSuccess<DisplayNameResult> onSuccess, BackendFailure onError) = 0;

    // --- Files (save transfer) ---
    // Upload: initiate (fails with FileOperationPending while an earlier upload of a name is open),
    // put the bytes to the answer's URL, finalize. Abort drops an open upload.
    virtual void InitiateFileUploads(RequestOwner owner, const EntityKey& entity,
                                     const std::vector<std::string>& fileNames,
                                     BackendSuccess<InitiateUploadsResult> onSuccess,
                                     BackendFailure onError) = 0;
    virtual void AbortFileUploads(RequestOwner owner, const EntityKey& entity,
                                  const std::vector<std::string>& fileNames, BackendDoneCallback onSuccess,
                                  BackendFailure onError) = 0;
    virtual void FinalizeFileUploads(RequestOwner owner, const EntityKey& entity,
                                     const std::vector<std::string>& fileNames, BackendDoneCallback onSuccess,
                                     BackendFailure onError) = 0;
    virtual void GetFiles(RequestOwner owner, const EntityKey& entity, BackendSuccess<FilesResult> onSuccess,
                          BackendFailure onError) = 0;
    // The plain transfer of bytes to and from the URLs the calls above hand out. Only URLs this
    // backend issued are accepted.
    virtual void PutFileBytes(RequestOwner owner, const std::string& url,
                              const std::vector<std::uint8_t>& bytes, BackendDoneCallback onSuccess,
                              BackendFailure onError) = 0;
    virtual void GetFileBytes(RequestOwner owner, const std::string& url,
                              BackendSuccess<FileBytesResult> onSuccess, BackendFailure onError) = 0;

    // --- Server functions ---
    virtual void ExecuteFunction(RequestOwner owner, const std::string& functionName,
                                 const nlohmann::json& argument, BackendSuccess<nlohmann::json> onSuccess,
                                 BackendFailure onError) = 0;
};

}  // namespace dg
