/*
 * Wraps another backend and hands requests on to it, except the leaderboard around the player,
 * which a test can answer from a list it sets. With a list set, the request copies it into a
 * result and posts the success callback to the main-thread queue, so the answer comes when the
 * queue runs and not inside the call. Without one, the request goes to the wrapped backend like
 * the others. The scripted list and the request count are the only state added here.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/backend/IBackend.h"
#include "platform/engine/MainThreadQueue.h"

namespace dg::test {

// The local backend with one answer scripted: the leaderboard around the player, whose positions a test
// could otherwise only reach by making a thousand better players. Everything else goes through.
class ScriptedLeaderboard final : public IBackend {
public:
    // Both are kept as references and not owned, so the inner backend and the queue must outlive
    // this object.
    ScriptedLeaderboard(IBackend& inner, MainThreadQueue& queue) : m_inner(inner), m_queue(queue) {}

    // The next answers around the player; nothing scripted leaves the request to the inner backend.
    std::optional<std::vector<LeaderboardEntry>> around;
    // Raised before the path is chosen, so it counts scripted and forwarded requests alike: one
    // call with a list and one without leave it at 2.
    int aroundRequests = 0;

    // A scripted answer ignores the statistic's name and maxCount: three entries in around come
    // back as three even when maxCount is 1. Answering does not use the script up; it holds until
    // the test resets around.
    void GetLeaderboardAroundPlayer(RequestOwner owner, const std::string& statisticName, int maxCount,
                                    BackendSuccess<LeaderboardResult> onSuccess,
                                    BackendFailure onError) override {
        ++aroundRequests;
        // Tests whether a list is set, not whether it has entries. An empty vector is still an
        // answer and gives a result without positions, and the inner backend is not asked.
        if (!around) {
            m_inner.GetLeaderboardAroundPlayer(owner, statisticName, maxCount, std::move(onSuccess),
                                               std::move(onError));
            return;
        }
        // Copied at the time of the request, so a later change to around does not alter an answer
        // already waiting in the queue.
        LeaderboardResult result{*around};
        // The closure carries its own owner, result and callback and does not capture this. A
        // scripted request has no failure path, so onError is dropped.
        m_queue.Post([owner, result, onSuccess = std::move(onSuccess)] {
            // Checked when the queue runs the closure and not when it is posted, because the owner
            // may go away in between; its callback is then skipped.
            if (owner.Alive()) {
                onSuccess(result);
            }
        });
    }

    // The forwarders below pass the caller's owner on unchanged and move the callbacks, which
    // leaves delivery and failure to the inner backend.
    void LoginWithCustomId(RequestOwner o, const std::string& id, bool create, BackendSuccess<LoginResult> s,
                           BackendFailure e) override {
        m_inner.LoginWithCustomId(o, id, create, std::move(s), std::move(e));
    }
    [[nodiscard]] bool IsLoggedIn() const override { return m_inner.IsLoggedIn(); }
    [[nodiscard]] std::optional<LoginResult> Session() const override { return m_inner.Session(); }
    void GetServerTime(RequestOwner o, BackendSuccess<ServerTimeResult> s, BackendFailure e) override {
        m_inner.GetServerTime(o, std::move(s), std::move(e));
    }
    void GetUserData(RequestOwner o, const std::optional<std::string>& p, const std::vector<std::string>& k,
                     BackendSuccess<UserDataResult> s, BackendFailure e) override {
        m_inner.GetUserData(o, p, k, std::move(s), std::move(e));
    }
    void UpdateUserData(RequestOwner o, const std::map<std::string, std::string>& d, UserDataPermission p,
                        BackendDoneCallback s, BackendFailure e) override {
        m_inner.UpdateUserData(o, d, p, std::move(s), std::move(e));
    }
    void RemoveUserData(RequestOwner o, const std::vector<std::string>& k, BackendDoneCallback s,
                        BackendFailure e) override {
        m_inner.RemoveUserData(o, k, std::move(s), std::move(e));
    }
    void GetTitleData(RequestOwner o, const std::vector<std::string>& k, BackendSuccess<TitleDataResult> s,
                      BackendFailure e) override {
        m_inner.GetTitleData(o, k, std::move(s), std::move(e));
    }
    // Scores sent here reach the inner backend only. They move the player in GetLeaderboard's
    // source but not in a scripted around list, so the two can disagree.
    void UpdateStatistics(RequestOwner o, const std::vector<StatisticUpdate>& u, BackendDoneCallback s,
                          BackendFailure e) override {
        m_inner.UpdateStatistics(o, u, std::move(s), std::move(e));
    }
    void GetLeaderboard(RequestOwner o, const std::string& n, int start, int max,
                        BackendSuccess<LeaderboardResult> s, BackendFailure e) override {
        m_inner.GetLeaderboard(o, n, start, max, std::move(s), std::move(e));
    }
    void GetFriends(RequestOwner o, BackendSuccess<FriendsResult> s, BackendFailure e) override {
        m_inner.GetFriends(o, std::move(s), std::move(e));
    }
    void AddFriend(RequestOwner o, const std::string& p, BackendDoneCallback s, BackendFailure e) override {
        m_inner.AddFriend(o, p, std::move(s), std::move(e));
    }
    void RemoveFriend(RequestOwner o, const std::string& p, BackendDoneCallback s,
                      BackendFailure e) override {
        m_inner.RemoveFriend(o, p, std::move(s), std::move(e));
    }
    void GetPlayerProfile(RequestOwner o, const std::string& p, BackendSuccess<PlayerProfile> s,
                          BackendFailure e) override {
        m_inner.GetPlayerProfile(o, p, std::move(s), std::move(e));
    }
    void GetInventory(RequestOwner o, BackendSuccess<InventoryResult> s, BackendFailure e) override {
        m_inner.GetInventory(o, std::move(s), std::move(e));
    }
    void ConsumeItem(RequestOwner o, const std::string& i, int c, BackendSuccess<ConsumeItemResult> s,
                     BackendFailure e) override {
        m_inner.ConsumeItem(o, i, c, std::move(s), std::move(e));
    }
    void UpdateDisplayName(RequestOwner o, const std::string& n, BackendSuccess<DisplayNameResult> s,
                           BackendFailure e) override {
        m_inner.UpdateDisplayName(o, n, std::move(s), std::move(e));
    }
    // The upload steps go to the same inner backend, so an upload begun here can be filled,
    // finalized or aborted through this object.
    void InitiateFileUploads(RequestOwner o, const EntityKey& k, const std::vector<std::string>& f,
                             BackendSuccess<InitiateUploadsResult> s, BackendFailure e) override {
        m_inner.InitiateFileUploads(o, k, f, std::move(s), std::move(e));
    }
    void AbortFileUploads(RequestOwner o, const EntityKey& k, const std::vector<std::string>& f,
                          BackendDoneCallback s, BackendFailure e) override {
        m_inner.AbortFileUploads(o, k, f, std::move(s), std::move(e));
    }
    void FinalizeFileUploads(RequestOwner o, const EntityKey& k, const std::vector<std::string>& f,
                             BackendDoneCallback s, BackendFailure e) override {
        m_inner.FinalizeFileUploads(o, k, f, std::move(s), std::move(e));
    }
    void GetFiles(RequestOwner o, const EntityKey& k, BackendSuccess<FilesResult> s,
                  BackendFailure e) override {
        m_inner.GetFiles(o, k, std::move(s), std::move(e));
    }
    void PutFileBytes(RequestOwner o, const std::string& u, const std::vector<std::uint8_t>& b,
                      BackendDoneCallback s, BackendFailure e) override {
        m_inner.PutFileBytes(o, u, b, std::move(s), std::move(e));
    }
    void GetFileBytes(RequestOwner o, const std::string& u, BackendSuccess<FileBytesResult> s,
                      BackendFailure e) override {
        m_inner.GetFileBytes(o, u, std::move(s), std::move(e));
    }
    void ExecuteFunction(RequestOwner o, const std::string& n, const nlohmann::json& a,
                         BackendSuccess<nlohmann::json> s, BackendFailure e) override {
        m_inner.ExecuteFunction(o, n, a, std::move(s), std::move(e));
    }

private:
    IBackend& m_inner;
    MainThreadQueue& m_queue;
};

}  // namespace dg::test
