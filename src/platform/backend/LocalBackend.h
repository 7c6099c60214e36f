#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendFaultPlan.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/IBackend.h"
#include "platform/backend/LocalBackendSettings.h"
#include "platform/backend/ServerFunctionContext.h"

namespace dg {

class MainThreadQueue;

// The backend the game runs on: an in-process stand-in for the hosted service, with its own SQLite
// database beside the save. It refuses what the hosted service refuses (other players' private
// data, operator-only keys, implausible ranking values, over-long names and messages, files over
// the size limit) and answers through the main-thread queue, never inside the call.
//
// Requests are carried out when they are made; their answers are posted to the queue at once, or
// held back for the frames a fault asks. Call Tick() once per frame, just before the queue is
// drained: an answer delayed by N frames then arrives N frames after an undelayed one would.
//
// Two LocalBackends on one database file behave as two devices on one service.
class LocalBackend final : public IBackend {
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds since the Unix epoch, UTC

    // The built-in server function that collects the caller's compensation grant: answers
    // {"amount": N} (N > 0 gems, N < 0 gold), NothingToRedeem when there is no valid grant, and
    // AccountSuspended for a suspended account.
    static constexpr std::string_view REDEEM_HOTEN = "RedeemHoten";

    explicit LocalBackend(MainThreadQueue& queue, LocalBackendSettings settings = {});
    ~LocalBackend() override;
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Opens or creates the database. On failure LastError() says why and every request fails.
    bool Open(const std::string& databasePath);
    [[nodiscard]] const std::string& LastError() const { return m_store.LastError(); }

    void Tick();
    [[nodiscard]] std::int64_t FrameCount() const { return m_frame; }

    BackendFaultPlan& Faults() { return m_faults; }

    // Server time = the clock (the machine's by default) + the offset kept in the database, which
    // the operator command also sets.
    void SetClock(Clock clock);
    bool SetClockOffsetMs(std::int64_t offsetMs);
    [[nodiscard]] std::int64_t ServerNowMs();

    void RegisterFunction(const std::string& name, ServerFunction function);

    // Privileged access for tests and operator tools.
    BackendStore& Store() { return m_store; }
    [[nodiscard]] const LocalBackendSettings& Settings() const { return m_settings; }

    // Every request made, in order.
    [[nodiscard]] const std::vector<BackendOp>& CallLog() const { return m_callLog; }
    [[nodiscard]] int CallCount(BackendOp op) const;

    // --- IBackend ---
    void LoginWithCustomId(RequestOwner owner, const std::string& customId, bool createAccount,
                           BackendSuccess<LoginResult> onSuccess, BackendFailure onError) override;
    [[nodiscard]] bool IsLoggedIn() const override;
    [[nodiscard]] std::optional<LoginResult> Session() const override;
    void GetServerTime(RequestOwner owner, BackendSuccess<ServerTimeResult> onSuccess,
                       BackendFailure onError) override;
    void GetUserData(RequestOwner owner, const std::optional<std::string>& playerId,
                     const std::vector<std::string>& keys, BackendSuccess<UserDataResult> onSuccess,
                     BackendFailure onError) override;
    void UpdateUserData(RequestOwner owner, const std::map<std::string, std::string>& data,
                        UserDataPermission permission, BackendDoneCallback onSuccess,
                        BackendFailure onError) override;
    void RemoveUserData(RequestOwner owner, const std::vector<std::string>& keys,
                        BackendDoneCallback onSuccess, BackendFailure onError) override;
    void GetTitleData(RequestOwner owner, const std::vector<std::string>& keys,
                      BackendSuccess<TitleDataResult> onSuccess, BackendFailure onError) override;
    void UpdateStatistics(RequestOwner owner, const std::vector<StatisticUpdate>& statistics,
                          BackendDoneCallback onSuccess, BackendFailure onError) override;
    void GetLeaderboard(RequestOwner owner, const std::string& statisticName, int startPosition, int maxCount,
                        BackendSuccess<LeaderboardResult> onSuccess, BackendFailure onError) override;
    void GetLeaderboardAroundPlayer(RequestOwner owner, const std::string& statisticName, int maxCount,
                                    BackendSuccess<LeaderboardResult> onSuccess,
                                    BackendFailure onError) override;
    void GetFriends(RequestOwner owner, BackendSuccess<FriendsResult> onSuccess,
                    BackendFailure onError) override;
    void AddFriend(RequestOwner owner, const std::string& playerId, BackendDoneCallback onSuccess,
                   BackendFailure onError) override;
    void RemoveFriend(RequestOwner owner, const std::string& playerId, BackendDoneCallback onSuccess,
                      BackendFailure onError) override;
    void GetPlayerProfile(RequestOwner owner, const std::string& playerId,
                          BackendSuccess<PlayerProfile> onSuccess, BackendFailure onError) override;
    void GetInventory(RequestOwner owner, BackendSuccess<InventoryResult> onSuccess,
                      BackendFailure onError) override;
    void ConsumeItem(RequestOwner owner, const std::string& itemInstanceId, int count,
                     BackendSuccess<ConsumeItemResult> onSuccess, BackendFailure onError) override;
    void UpdateDisplayName(RequestOwner owner, const std::string& displayName,
                           BackendSuccess<DisplayNameResult> onSuccess, BackendFailure onError) override;
    void InitiateFileUploads(RequestOwner owner, const EntityKey& entity,
                             const std::vector<std::string>& fileNames,
                             BackendSuccess<InitiateUploadsResult> onSuccess,
                             BackendFailure onError) override;
    void AbortFileUploads(RequestOwner owner, const EntityKey& entity,
                          const std::vector<std::string>& fileNames, BackendDoneCallback onSuccess,
                          BackendFailure onError) override;
    void FinalizeFileUploads(RequestOwner owner, const EntityKey& entity,
                             const std::vector<std::string>& fileNames, BackendDoneCallback onSuccess,
                             BackendFailure onError) override;
    void GetFiles(RequestOwner owner, const EntityKey& entity, BackendSuccess<FilesResult> onSuccess,
                  BackendFailure onError) override;
    void PutFileBytes(RequestOwner owner, const std::string& url, const std::vector<std::uint8_t>& bytes,
                      BackendDoneCallback onSuccess, BackendFailure onError) override;
    void GetFileBytes(RequestOwner owner, const std::string& url, BackendSuccess<FileBytesResult> onSuccess,
                      BackendFailure onError) override;
    void ExecuteFunction(RequestOwner owner, const std::string& functionName, const nlohmann::json& argument,
                         BackendSuccess<nlohmann::json> onSuccess, BackendFailure onError) override;

private:
    struct HeldAnswer {
        int ticksLeft = 0;
        std::function<void()> deliver;
    };
    struct DownloadGrant {
        std::string entityId;
        std::string fileName;
    };
    // Shared with answers in flight, so a login answer can set the session even after the
    // backend object that sent it is gone.
    using SessionSlot = std::optional<LoginResult>;

    template <class T>
    void Dispatch(BackendOp op, RequestOwner owner, BackendSuccess<T> onSuccess, BackendFailure onError,
                  const std::function<BackendOutcome<T>()>& work, bool needsSession = true,
                  std::function<void(const T&)> onArrival = nullptr);
    void Deliver(int delayFrames, std::function<void()> deliver);
    static BackendSuccess<BackendDone> Done(BackendDoneCallback callback);

    BackendOutcome<BackendDone> CheckEntity(const EntityKey& entity) const;
    BackendOutcome<BackendDone> CheckFileNames(const std::vector<std::string>& names) const;
    std::string IssueDownloadUrl(const std::string& entityId, const std::string& fileName);
    [[nodiscard]] bool IsOperatorKey(const std::string& key) const;

    MainThreadQueue& m_queue;
    LocalBackendSettings m_settings;
    BackendStore m_store;
    BackendFaultPlan m_faults;
    Clock m_clock;
    std::shared_ptr<SessionSlot> m_session;
    std::map<std::string, ServerFunction> m_functions;
    std::map<std::string, DownloadGrant> m_downloads;
    std::vector<HeldAnswer> m_held;
    std::vector<BackendOp> m_callLog;
    std::int64_t m_frame = 0;
};

}  // namespace dg
