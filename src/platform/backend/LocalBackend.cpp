/*
 * Answers the game's backend calls in-process from a local store, much as a hosted server would.
 * An operation packs its checks and store work into a lambda for Dispatch, which runs it inside
 * the call and posts the answer to the main-thread queue, directly or through the held list that
 * Tick counts down. The session is shared state: an arriving login answer fills it, and later
 * operations take the caller's ids from it. Open has to succeed before the store can be used, and
 * a login has to be answered before operations that need a session.
 */
#include "platform/backend/LocalBackend.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <utility>

#include "platform/backend/BackendTextRules.h"
#include "platform/backend/SaveTransferFunctions.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/util/TextUtil.h"

namespace dg {
namespace {

constexpr std::string_view UPLOAD_URL_PREFIX = "local-backend://upload/";
constexpr std::string_view DOWNLOAD_URL_PREFIX = "local-backend://download/";
constexpr std::size_t PLAYER_ID_LENGTH = 16;

std::int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The length the game counts names and messages in, UTF-16 units, for well-formed UTF-8 only: a
// broken sequence, an overlong form, an encoded surrogate (what a name cut inside a pair turns into)
// or a value past U+10FFFF gives nothing.
std::optional<std::size_t> Utf16Units(std::string_view text) {
    return TextUtil::Utf16LengthIfWellFormed(text);
}

// The operations that change what the server keeps for the caller: a suspended account may do none
// of them. Server functions decide for themselves (the redemption refuses, lookups answer).
bool IsWrite(BackendOp op) {
    // Aborting an upload and putting bytes to an upload URL are not listed, so a suspended account
    // can still do both. Dispatch reads the session's player id for the operations listed here, so
    // an operation that may run without a session must not be added: it would dereference an empty
    // optional.
    switch (op) {
        case BackendOp::UpdateUserData:
        case BackendOp::RemoveUserData:
        case BackendOp::UpdateStatistics:
        case BackendOp::AddFriend:
        case BackendOp::RemoveFriend:
        case BackendOp::ConsumeItem:
        case BackendOp::UpdateDisplayName:
        case BackendOp::InitiateFileUploads:
        case BackendOp::FinalizeFileUploads:
            return true;
        default:
            return false;
    }
}

// Exactly 16 digits or capital letters A to F. A lower-case "a" fails, so an id has a single
// spelling and can be compared as plain bytes. "0123456789ABCDEF" passes, the same text one
// character shorter does not.
bool IsWellFormedPlayerId(const std::string& id) {
    return id.size() == PLAYER_ID_LENGTH && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

template <class T>
BackendOutcome<T> Refuse(BackendErrorCode code, std::string message) {
    return BackendOutcome<T>::Failure(code, std::move(message));
}

template <class T>
BackendOutcome<T> StorageFailure(const BackendStore& store) {
    return BackendOutcome<T>::Failure(BackendErrorCode::Internal, "storage: " + store.LastError());
}

template <class T>
BackendOutcome<T> Ok(T value) {
    return BackendOutcome<T>::Success(std::move(value));
}

// Copies what other players may see; the entity id, which addresses an account's files, stays out.
PlayerProfile ProfileOf(const BackendStore::Account& a) {
    return {a.playerId, a.displayName, a.createdMs, a.lastLoginMs};
}

// Takes the map by value so that a caller can move its whole result in. An empty list keeps
// everything. A key that is not in the map is skipped without an error, and one asked for twice is
// kept once, since insert leaves an existing entry alone. With a and b in the map and b, b, c
// asked for, the result is b.
template <class Map>
Map KeepKeys(Map all, const std::vector<std::string>& keys) {
    if (keys.empty()) {
        return all;
    }
    Map kept;
    for (const auto& key : keys) {
        auto it = all.find(key);
        if (it != all.end()) {
            kept.insert(*it);
        }
    }
    return kept;
}

// The privileged view a server function works through.
class LocalFunctionContext final : public ServerFunctionContext {
public:
    using DownloadIssuer =
        std::function<std::string(const std::string& entityId, const std::string& fileName)>;

    // The context keeps a reference to the store and the one time it was given, so everything a
    // function call writes through it carries the same time stamp. It lives on ExecuteFunction's
    // stack; a handler must not hold on to it after returning.
    LocalFunctionContext(BackendStore& store, LoginResult caller, std::int64_t nowMs, DownloadIssuer issue)
        : m_store(store), m_caller(std::move(caller)), m_nowMs(nowMs), m_issue(std::move(issue)) {}

    [[nodiscard]] const std::string& CallerPlayerId() const override { return m_caller.playerId; }
    [[nodiscard]] const std::string& CallerEntityId() const override { return m_caller.entityId; }
    [[nodiscard]] std::int64_t NowMs() const override { return m_nowMs; }

    bool PlayerExists(const std::string& playerId) override {
        return m_store.FindByPlayerId(playerId).has_value();
    }
    // Gives nothing for an unknown player and also when the store cannot read, so a handler cannot
    // tell the two apart. Unlike GetUserData it filters nothing: private and operator keys are
    // included.
    std::optional<std::map<std::string, UserDataRecord>> ReadUserData(const std::string& playerId) override {
        if (!PlayerExists(playerId)) {
            return std::nullopt;
        }
        return m_store.UserData(playerId);
    }
    // Goes straight to the store, past the operator-key check and the size limits of the client's
    // UpdateUserData; this is how a server function can set keys that a client may not. Handlers
    // have to check what they write themselves. The player test comes first, so nothing is written
    // for an unknown id.
    bool WriteUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                       UserDataPermission permission) override {
        return PlayerExists(playerId) && m_store.WriteUserData(playerId, data, permission, m_nowMs);
    }
    bool RemoveUserData(const std::string& playerId, const std::vector<std::string>& keys) override {
        return PlayerExists(playerId) && m_store.RemoveUserData(playerId, keys);
    }
    // Finds the owning account, then looks for the name among its files; an unknown player, a
    // failed read and a missing file all give nothing. Issuing goes through IssueDownloadUrl, so a
    // grant retires the URL given out earlier for the same file, including one the owner got from
    // GetFiles.
    std::optional<std::string> GrantDownload(const std::string& playerId,
                                             const std::string& fileName) override {
        auto account = m_store.FindByPlayerId(playerId);
        auto files = account ? m_store.Files(account->entityId) : std::nullopt;
        if (!files || std::none_of(files->begin(), files->end(),
                                   [&](const BackendStore::FileRow& f) { return f.fileName == fileName; })) {
            return std::nullopt;
        }
        return m_issue(account->entityId, fileName);
    }
    BackendOutcome<BackendDone> RelinkLoginId(
        const std::string& playerId, const std::string& newCustomId,
        const std::map<std::string, std::string>& privateData) override {
        return m_store.RelinkLogin(playerId, newCustomId, privateData, m_nowMs);
    }

private:
    BackendStore& m_store;
    LoginResult m_caller;
    std::int64_t m_nowMs;
    DownloadIssuer m_issue;
};

}  // namespace

// Installs the system clock, an empty session slot and the built-in server functions. The slot is
// shared so that a login answer still in the queue can hold a weak pointer to it. No database is
// open yet; that takes Open.
LocalBackend::LocalBackend(MainThreadQueue& queue, LocalBackendSettings settings)
    : m_queue(queue),
      m_settings(std::move(settings)),
      m_clock(SystemNowMs),
      m_session(std::make_shared<SessionSlot>()) {
    // The compensation grant is collected here, on the server's side, never by the client removing
    // its own key.
    m_functions[std::string(REDEEM_HOTEN)] = [this](ServerFunctionContext& context, const nlohmann::json&) {
        // The player id comes from the session through the context and the argument is ignored, so
        // a client cannot redeem for someone else. The store's refusal is passed on with its own
        // code.
        auto redeemed = m_store.RedeemGrant(context.CallerPlayerId(), m_settings.grantKey,
                                            m_settings.maxGrantMagnitude, context.NowMs());
        if (!redeemed.Ok()) {
            return BackendOutcome<nlohmann::json>::Failure(redeemed.error.code, redeemed.error.message);
        }
        return BackendOutcome<nlohmann::json>::Success(nlohmann::json{{"amount", *redeemed.value}});
    };
    SaveTransferFunctions::Register(*this, m_settings);
}

LocalBackend::~LocalBackend() = default;

bool LocalBackend::Open(const std::string& databasePath) {
    return m_store.Open(databasePath, m_settings.titleDataSeedPath);
}

// Takes one tick off each held answer and posts those that reach zero. The others are gathered in
// a second list in the same order, which keeps the request order for later ticks and avoids
// erasing from m_held while walking it.
void LocalBackend::Tick() {
    ++m_frame;
    // Due answers go out in the order they were requested.
    std::vector<HeldAnswer> still;
    for (auto& held : m_held) {
        if (--held.ticksLeft <= 0) {
            m_queue.Post(std::move(held.deliver));
        } else {
            still.push_back(std::move(held));
        }
    }
    m_held = std::move(still);
}

void LocalBackend::SetClock(Clock clock) {
    m_clock = clock ? std::move(clock) : Clock(SystemNowMs);
}

bool LocalBackend::SetClockOffsetMs(std::int64_t offsetMs) {
    return m_store.SetClockOffsetMs(offsetMs);
}

std::int64_t LocalBackend::ServerNowMs() {
    // The offset is bounded, but an injected clock may stand anywhere: saturate rather than wrap.
    std::int64_t now = 0;
    if (__builtin_add_overflow(m_clock(), m_store.IsOpen() ? m_store.ClockOffsetMs() : 0, &now)) {
        // A sum of two numbers overflows only when both have the same sign, so the clock's sign
        // alone tells which end was passed: a clock at the largest value with an offset of 1 gives
        // the largest value, not a negative time.
        return m_clock() > 0 ? std::numeric_limits<std::int64_t>::max()
                             : std::numeric_limits<std::int64_t>::min();
    }
    return now;
}

void LocalBackend::RegisterFunction(const std::string& name, ServerFunction function) {
    m_functions[name] = std::move(function);
}

int LocalBackend::CallCount(BackendOp op) const {
    return static_cast<int>(std::count(m_callLog.begin(), m_callLog.end(), op));
}

// True only once a login answer has been delivered, not when the login was asked for; calls made
// in between that need a session are refused with NotLoggedIn.
bool LocalBackend::IsLoggedIn() const {
    return m_session->has_value();
}

std::optional<LoginResult> LocalBackend::Session() const {
    return *m_session;
}

bool LocalBackend::IsOperatorKey(const std::string& key) const {
    // "pena" is not "Pena", but a reader that folds case would take it for the penalty flag.
    return std::any_of(m_settings.operatorKeys.begin(), m_settings.operatorKeys.end(), [&](const auto& rule) {
        return BackendTextRules::SameKeyIgnoringCase(key, rule.first);
    });
}

// Hands the answer to the queue instead of running it, which is what keeps a callback from firing
// inside the call that asked. A delay of 2 is held with 3 ticks: two calls of Tick bring it to 1,
// the third to 0 and into the queue.
void LocalBackend::Deliver(int delayFrames, std::function<void()> deliver) {
    if (delayFrames <= 0) {
        m_queue.Post(std::move(deliver));
    } else {
        m_held.push_back({delayFrames + 1, std::move(deliver)});
    }
}

// Fits a callback without arguments into Dispatch, which passes on a value of T. The empty test
// must sit in here: the wrapper itself is never empty, so Dispatch's own test would let an empty
// callback through, and calling that throws.
BackendSuccess<BackendDone> LocalBackend::Done(BackendDoneCallback callback) {
    return [callback = std::move(callback)](const BackendDone&) {
        if (callback) {
            callback();
        }
    };
}

// The one path the asynchronous operations take: log the call, draw its fault, run the work, then
// schedule the answer. The work runs before Dispatch returns, which is why the lambdas may capture
// the caller's arguments by reference. It also means that changes are stored and the session is
// tested at request time, while the callbacks and onArrival run later. A delayed answer therefore
// reports the state as it was when asked for.
template <class T>
void LocalBackend::Dispatch(BackendOp op, RequestOwner owner, BackendSuccess<T> onSuccess,
                            BackendFailure onError, const std::function<BackendOutcome<T>()>& work,
                            bool needsSession, std::function<void(const T&)> onArrival) {
    m_callLog.push_back(op);
    const BackendFault fault = m_faults.Next(op);
    // With commitFirst a failing or unanswered call still does its work, like an answer lost on
    // the way back. With Fail and commitFirst on AddFriend, the friendship is stored though the
    // caller sees an error, and a second try answers AlreadyFriends.
    const bool reachesServer = fault.kind == BackendFault::Kind::Answer ||
                               fault.kind == BackendFault::Kind::Empty || fault.commitFirst;

    BackendOutcome<T> outcome;
    if (reachesServer) {
        // The order matters: the suspension test reads the store and dereferences the session, so
        // it relies on the two tests before it. Operations that pass needsSession as false get
        // past the second test without a session, and their work must not dereference it.
        if (!m_store.IsOpen()) {
            outcome = Refuse<T>(BackendErrorCode::Internal, "backend database not open");
        } else if (needsSession && !m_session->has_value()) {
            outcome = Refuse<T>(BackendErrorCode::NotLoggedIn, "not logged in");
        } else if (IsWrite(op) && m_store.UserValue((*m_session)->playerId, "Pena") == "true") {
            outcome = Refuse<T>(BackendErrorCode::AccountSuspended, "the account is suspended");
        } else {
            outcome = work();
        }
    }
    switch (fault.kind) {
        case BackendFault::Kind::Answer:
            break;
        case BackendFault::Kind::Empty:
            // A refusal stays a refusal; only a success is emptied. For the server time this gives
            // a result without utcMs, for a login one with empty ids, and the session is left as
            // it was.
            if (outcome.Ok()) {
                outcome.value = T{};
                onArrival = nullptr;  // an empty answer carries nothing to act on
            }
            break;
        // Replaces whatever the work gave, a refusal included, with the fault's own code. After
        // such a login the session stays as it was, even if commitFirst has created the account.
        case BackendFault::Kind::Fail:
            outcome = Refuse<T>(fault.code, "injected fault");
            onArrival = nullptr;
            break;
        // Neither callback will run and nothing is held, so the asker waits forever unless it has
        // a timeout of its own.
        case BackendFault::Kind::Never:
            return;
    }
    // Everything the answer needs is moved into the closure, since the caller's arguments may be
    // gone by the time it runs.
    Deliver(fault.delayFrames,
            [owner = std::move(owner), onSuccess = std::move(onSuccess), onError = std::move(onError),
             onArrival = std::move(onArrival), outcome = std::move(outcome)]() {
                // Stands before the owner test: an answer changes the client's state even when its
                // asker is gone. It also stands before onSuccess, so a login callback already
                // finds the session set.
                if (outcome.Ok() && onArrival) {
                    onArrival(*outcome.value);
                }
                // Tested on delivery rather than on request, since the owner may go away while the
                // answer waits. Both callbacks are dropped then; what the work stored remains.
                if (!owner.Alive()) {
                    return;
                }
                if (outcome.Ok()) {
                    if (onSuccess) {
                        onSuccess(*outcome.value);
                    }
                } else if (onError) {
                    onError(outcome.error);
                }
            });
}

// --- Session ---

void LocalBackend::LoginWithCustomId(RequestOwner owner, const std::string& customId, bool createAccount,
                                     BackendSuccess<LoginResult> onSuccess, BackendFailure onError) {
    // A queued login answer may outlive the backend. Holding the slot weakly lets it find the slot
    // gone and do nothing.
    std::weak_ptr<SessionSlot> session = m_session;
    Dispatch<LoginResult>(
        BackendOp::LoginWithCustomId, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<LoginResult> {
            if (customId.empty() || customId.size() > m_settings.maxCustomIdBytes) {
                return Refuse<LoginResult>(BackendErrorCode::InvalidParams, "custom id empty or too long");
            }
            // NUL is well-formed UTF-8, so it needs a test of its own beside the decoding.
            if (customId.find('\0') != std::string::npos || !Utf16Units(customId)) {
                return Refuse<LoginResult>(BackendErrorCode::InvalidParams, "custom id is not text");
            }
            const std::int64_t now = ServerNowMs();
            // A known id logs in whatever createAccount says. The retired test follows and has to
            // precede the last two steps: without it a moved identifier would get a fresh account
            // or be reported as merely unknown.
            if (auto account = m_store.FindByCustomId(customId)) {
                if (!m_store.TouchLogin(account->playerId, now)) {
                    return StorageFailure<LoginResult>(m_store);
                }
                return Ok(LoginResult{account->playerId, account->entityId, false});
            }
            // An empty result means that the store could not tell, which is not the same as false:
            // taking it for false could create an account for a retired identifier.
            auto retired = m_store.IsRetiredLogin(customId);
            if (!retired) {
                return StorageFailure<LoginResult>(m_store);
            }
            if (*retired) {
                // Moved to another device by a save transfer: never an account again, new or old.
                return Refuse<LoginResult>(BackendErrorCode::LoginRetired,
                                           "this login identifier was retired");
            }
            if (!createAccount) {
                return Refuse<LoginResult>(BackendErrorCode::AccountNotFound,
                                           "no account with this custom id");
            }
            auto created = m_store.CreateAccount(customId, now);
            if (!created) {
                return StorageFailure<LoginResult>(m_store);
            }
            return Ok(LoginResult{created->playerId, created->entityId, true});
        },
        /*needsSession=*/false,
        // The client holds the session once the answer is in, whether or not its asker still waits.
        [session](const LoginResult& result) {
            // newlyCreated is stored as false, as Session promises; the true value reaches only
            // the login's own callback.
            if (auto slot = session.lock()) {
                *slot = LoginResult{result.playerId, result.entityId, false};
            }
        });
}

void LocalBackend::GetServerTime(RequestOwner owner, BackendSuccess<ServerTimeResult> onSuccess,
                                 BackendFailure onError) {
    // The time is taken when asked for, so an answer delayed by some frames is that much older on
    // arrival.
    Dispatch<ServerTimeResult>(BackendOp::GetServerTime, std::move(owner), std::move(onSuccess),
                               std::move(onError), [&]() { return Ok(ServerTimeResult{ServerNowMs()}); });
}

// --- User data ---

void LocalBackend::GetUserData(RequestOwner owner, const std::optional<std::string>& playerId,
                               const std::vector<std::string>& keys, BackendSuccess<UserDataResult> onSuccess,
                               BackendFailure onError) {
    Dispatch<UserDataResult>(
        BackendOp::GetUserData, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<UserDataResult> {
            const std::string& self = (*m_session)->playerId;
            // Asking with one's own id is the same as asking without one. Both take the owner's
            // view below and skip the format and existence tests.
            const bool own = !playerId || *playerId == self;
            if (!own) {
                if (!IsWellFormedPlayerId(*playerId)) {
                    return Refuse<UserDataResult>(BackendErrorCode::InvalidParams, "malformed player id");
                }
                if (!m_store.FindByPlayerId(*playerId)) {
                    return Refuse<UserDataResult>(BackendErrorCode::PlayerNotInGame, "no such player");
                }
            }
            auto all = m_store.UserData(own ? self : *playerId);
            if (!all) {
                return StorageFailure<UserDataResult>(m_store);
            }
            UserDataResult result;
            for (auto& [key, record] : *all) {
                auto rule = m_settings.operatorKeys.find(key);
                const bool operatorKey = rule != m_settings.operatorKeys.end();
                // Another player sees public keys only, and never an operator's key; the owner
                // sees everything but what only server functions read.
                const bool visible = own ? (!operatorKey || rule->second.ownerReadable)
                                         : (!operatorKey && record.permission == UserDataPermission::Public);
                if (visible) {
                    result.data.emplace(key, std::move(record));
                }
            }
            // The wanted keys are picked after the hidden ones are gone, so asking for a hidden
            // key by name looks the same as asking for one that does not exist: it is absent from
            // the answer and no error is raised.
            result.data = KeepKeys(std::move(result.data), keys);
            return Ok(std::move(result));
        });
}

void LocalBackend::UpdateUserData(RequestOwner owner, const std::map<std::string, std::string>& data,
                                  UserDataPermission permission, BackendDoneCallback onSuccess,
                                  BackendFailure onError) {
    Dispatch<BackendDone>(
        BackendOp::UpdateUserData, std::move(owner), Done(std::move(onSuccess)), std::move(onError),
        [&]() -> BackendOutcome<BackendDone> {
            if (data.empty()) {
                return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "nothing to update");
            }
            if (data.size() > m_settings.maxUpdateKeys) {
                return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "too many keys in one update");
            }
            // Key and value bytes are added up over the whole map before any text is decoded, so
            // an oversized update is refused early. Keys of 4 and 6 bytes with values of 10 and 20
            // bytes count as 40.
            std::size_t total = 0;
            for (const auto& [key, value] : data) {
                total += key.size() + value.size();
            }
            if (total > m_settings.maxUpdateBytes) {
                return Refuse<BackendDone>(BackendErrorCode::ValueTooLong, "update too large");
            }
            // All entries are checked before the store is asked to write. A bad last key thus
            // refuses the whole update with nothing written, as the interface promises.
            for (const auto& [key, value] : data) {
                // IsKeyText is true for an empty key, hence the separate test. Past this point the
                // key is plain ASCII and can be quoted in the messages below.
                if (key.empty() || key.size() > m_settings.maxKeyBytes || !BackendTextRules::IsKeyText(key)) {
                    return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "bad key");
                }
                if (IsOperatorKey(key)) {
                    return Refuse<BackendDone>(BackendErrorCode::PermissionDenied,
                                               key + " is set by the operator");
                }
                const auto units = Utf16Units(value);
                if (!units) {
                    return Refuse<BackendDone>(BackendErrorCode::InvalidParams,
                                               "value of " + key + " is not text");
                }
                // Two limits apply: bytes for any value, and UTF-16 units for keys that have an
                // entry. A hiragana letter takes 3 bytes but 1 unit, an emoji outside the basic
                // plane 4 bytes and 2 units, so neither limit can stand in for the other.
                auto limit = m_settings.valueUnitLimits.find(key);
                if (value.size() > m_settings.maxValueBytes ||
                    (limit != m_settings.valueUnitLimits.end() &&
                     *units > static_cast<std::size_t>(limit->second))) {
                    return Refuse<BackendDone>(BackendErrorCode::ValueTooLong,
                                               "value of " + key + " too long");
                }
            }
            if (!m_store.WriteUserData((*m_session)->playerId, data, permission, ServerNowMs())) {
                return StorageFailure<BackendDone>(m_store);
            }
            return Ok(BackendDone{});
        });
}

void LocalBackend::RemoveUserData(RequestOwner owner, const std::vector<std::string>& keys,
                                  BackendDoneCallback onSuccess, BackendFailure onError) {
    Dispatch<BackendDone>(BackendOp::RemoveUserData, std::move(owner), Done(std::move(onSuccess)),
                          std::move(onError), [&]() -> BackendOutcome<BackendDone> {
                              if (keys.empty()) {
                                  return Refuse<BackendDone>(BackendErrorCode::InvalidParams,
                                                             "nothing to remove");
                              }
                              // Of the operator's keys, just those marked ownerRemovable may be
                              // removed. The whole list is checked first, so one kept key refuses
                              // the request and the others stay as well. Whether the player has a
                              // key at all is left to the store.
                              for (const auto& key : keys) {
                                  auto rule = m_settings.operatorKeys.find(key);
                                  if (rule != m_settings.operatorKeys.end() && !rule->second.ownerRemovable) {
                                      return Refuse<BackendDone>(BackendErrorCode::PermissionDenied,
                                                                 key + " is kept by the operator");
                                  }
                              }
                              if (!m_store.RemoveUserData((*m_session)->playerId, keys)) {
                                  return StorageFailure<BackendDone>(m_store);
                              }
                              return Ok(BackendDone{});
                          });
}

void LocalBackend::GetTitleData(RequestOwner owner, const std::vector<std::string>& keys,
                                BackendSuccess<TitleDataResult> onSuccess, BackendFailure onError) {
    Dispatch<TitleDataResult>(BackendOp::GetTitleData, std::move(owner), std::move(onSuccess),
                              std::move(onError), [&]() -> BackendOutcome<TitleDataResult> {
                                  auto all = m_store.TitleData();
                                  if (!all) {
                                      return StorageFailure<TitleDataResult>(m_store);
                                  }
                                  return Ok(TitleDataResult{KeepKeys(std::move(*all), keys)});
                              });
}

// --- Statistics and leaderboards ---

void LocalBackend::UpdateStatistics(RequestOwner owner, const std::vector<StatisticUpdate>& statistics,
                                    BackendDoneCallback onSuccess, BackendFailure onError) {
    Dispatch<BackendDone>(
        BackendOp::UpdateStatistics, std::move(owner), Done(std::move(onSuccess)), std::move(onError),
        [&]() -> BackendOutcome<BackendDone> {
            if (statistics.empty()) {
                return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "no statistics");
            }
            // The title data names one more statistic that may be posted, besides the fixed ones
            // in the settings. It is read on each call, so a changed name takes effect with the
            // next post, and the old one is refused from then on unless the settings list it.
            auto title = m_store.TitleData();
            if (!title) {
                return StorageFailure<BackendDone>(m_store);
            }
            const auto version = title->find(m_settings.rankingVersionKey);
            for (const auto& s : statistics) {
                if (s.name.empty() || s.name.size() > m_settings.maxStatisticNameBytes ||
                    !Utf16Units(s.name)) {
                    return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "bad statistic name");
                }
                if (m_settings.statisticNames.count(s.name) == 0 &&
                    (version == title->end() || version->second != s.name)) {
                    return Refuse<BackendDone>(BackendErrorCode::InvalidParams,
                                               "no statistic named " + s.name);
                }
                // Both bounds are allowed values. One value out of range refuses the whole list,
                // since the store is asked to write only after the loop.
                if (s.value < m_settings.statisticMin || s.value > m_settings.statisticMax) {
                    return Refuse<BackendDone>(
                        BackendErrorCode::ValueRejected,
                        "implausible value " + std::to_string(s.value) + " for " + s.name);
                }
            }
            if (!m_store.RaiseStatistics((*m_session)->playerId, statistics, ServerNowMs())) {
                return StorageFailure<BackendDone>(m_store);
            }
            return Ok(BackendDone{});
        });
}

void LocalBackend::GetLeaderboard(RequestOwner owner, const std::string& statisticName, int startPosition,
                                  int maxCount, BackendSuccess<LeaderboardResult> onSuccess,
                                  BackendFailure onError) {
    Dispatch<LeaderboardResult>(
        BackendOp::GetLeaderboard, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<LeaderboardResult> {
            if (statisticName.empty() || startPosition < 0 || maxCount < 1 ||
                maxCount > m_settings.maxLeaderboardCount) {
                return Refuse<LeaderboardResult>(BackendErrorCode::InvalidParams, "bad leaderboard request");
            }
            auto board = m_store.Board(statisticName);
            if (!board) {
                return StorageFailure<LeaderboardResult>(m_store);
            }
            LeaderboardResult result;
            const auto size = static_cast<int>(board->size());
            // A start past the end gives an empty list, not an error. On a board of 12, start 10
            // and count 5 yield positions 10 and 11. Testing against size first also keeps the sum
            // from being formed for a start beyond the board, where a very large one could
            // overflow.
            for (int i = startPosition; i < size && i < startPosition + maxCount; ++i) {
                const auto& row = (*board)[static_cast<std::size_t>(i)];
                result.entries.push_back({i, row.playerId, row.displayName, row.value});
            }
            return Ok(std::move(result));
        });
}

void LocalBackend::GetLeaderboardAroundPlayer(RequestOwner owner, const std::string& statisticName,
                                              int maxCount, BackendSuccess<LeaderboardResult> onSuccess,
                                              BackendFailure onError) {
    Dispatch<LeaderboardResult>(
        BackendOp::GetLeaderboardAroundPlayer, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<LeaderboardResult> {
            if (statisticName.empty() || maxCount < 1 || maxCount > m_settings.maxLeaderboardCount) {
                return Refuse<LeaderboardResult>(BackendErrorCode::InvalidParams, "bad leaderboard request");
            }
            auto board = m_store.Board(statisticName);
            if (!board) {
                return StorageFailure<LeaderboardResult>(m_store);
            }
            const std::string& self = (*m_session)->playerId;
            auto it = std::find_if(board->begin(), board->end(),
                                   [&](const BackendStore::BoardRow& r) { return r.playerId == self; });
            if (it == board->end()) {
                // Never posted: listed after everyone with a value.
                auto account = m_store.FindByPlayerId(self);
                // Added to this copy of the board, not to the store, so the player stays without a
                // value for everybody else. push_back may move the rows, so the iterator is taken
                // anew.
                board->push_back({self, account ? account->displayName : std::string(), 0});
                it = std::prev(board->end());
            }
            const int size = static_cast<int>(board->size());
            const int at = static_cast<int>(it - board->begin());
            // Puts the player in the middle, with the spare row below when the count is even:
            // count 4 at position 5 starts at 4 and ends at 7.
            int first = std::max(0, at - (maxCount - 1) / 2);
            // Slides the window back when it would run past the end, so the page stays full: with
            // 10 rows, count 5 and the player at 9, the line above gives 7 and this one 5, hence
            // positions 5 to 9. With fewer rows than the count, size - maxCount is negative and
            // the outer max starts the page at 0.
            first = std::max(0, std::min(first, size - maxCount));
            LeaderboardResult result;
            for (int i = first; i < size && i < first + maxCount; ++i) {
                const auto& row = (*board)[static_cast<std::size_t>(i)];
                result.entries.push_back({i, row.playerId, row.displayName, row.value});
            }
            return Ok(std::move(result));
        });
}

// --- Friends and profiles ---

void LocalBackend::GetFriends(RequestOwner owner, BackendSuccess<FriendsResult> onSuccess,
                              BackendFailure onError) {
    Dispatch<FriendsResult>(BackendOp::GetFriends, std::move(owner), std::move(onSuccess), std::move(onError),
                            [&]() -> BackendOutcome<FriendsResult> {
                                auto friends = m_store.Friends((*m_session)->playerId);
                                if (!friends) {
                                    return StorageFailure<FriendsResult>(m_store);
                                }
                                FriendsResult result;
                                for (const auto& f : *friends) {
                                    result.friends.push_back({f.playerId, ProfileOf(f)});
                                }
                                return Ok(std::move(result));
                            });
}

void LocalBackend::AddFriend(RequestOwner owner, const std::string& playerId, BackendDoneCallback onSuccess,
                             BackendFailure onError) {
    Dispatch<BackendDone>(
        BackendOp::AddFriend, std::move(owner), Done(std::move(onSuccess)), std::move(onError),
        [&]() -> BackendOutcome<BackendDone> {
            const std::string& self = (*m_session)->playerId;
            if (!IsWellFormedPlayerId(playerId) || playerId == self) {
                return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "not a player one can befriend");
            }
            if (!m_store.FindByPlayerId(playerId)) {
                return Refuse<BackendDone>(BackendErrorCode::PlayerNotInGame, "no such player");
            }
            // The result has three states: empty for a failed read, then true or false. Asking
            // first lets a repeated request be told AlreadyFriends.
            auto already = m_store.IsFriend(self, playerId);
            if (!already) {
                return StorageFailure<BackendDone>(m_store);
            }
            if (*already) {
                return Refuse<BackendDone>(BackendErrorCode::AlreadyFriends, "already a friend");
            }
            if (!m_store.AddFriend(self, playerId)) {
                return StorageFailure<BackendDone>(m_store);
            }
            return Ok(BackendDone{});
        });
}

void LocalBackend::RemoveFriend(RequestOwner owner, const std::string& playerId,
                                BackendDoneCallback onSuccess, BackendFailure onError) {
    Dispatch<BackendDone>(BackendOp::RemoveFriend, std::move(owner), Done(std::move(onSuccess)),
                          std::move(onError), [&]() -> BackendOutcome<BackendDone> {
                              const std::string& self = (*m_session)->playerId;
                              if (!IsWellFormedPlayerId(playerId)) {
                                  return Refuse<BackendDone>(BackendErrorCode::InvalidParams,
                                                             "malformed player id");
                              }
                              auto isFriend = m_store.IsFriend(self, playerId);
                              if (!isFriend) {
                                  return StorageFailure<BackendDone>(m_store);
                              }
                              // Existence is not tested on its own here, so unlike AddFriend this
                              // operation has no PlayerNotInGame answer.
                              if (!*isFriend) {
                                  return Refuse<BackendDone>(BackendErrorCode::NotFriends, "not a friend");
                              }
                              if (!m_store.RemoveFriend(self, playerId)) {
                                  return StorageFailure<BackendDone>(m_store);
                              }
                              return Ok(BackendDone{});
                          });
}

void LocalBackend::GetPlayerProfile(RequestOwner owner, const std::string& playerId,
                                    BackendSuccess<PlayerProfile> onSuccess, BackendFailure onError) {
    Dispatch<PlayerProfile>(
        BackendOp::GetPlayerProfile, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<PlayerProfile> {
            if (!IsWellFormedPlayerId(playerId)) {
                return Refuse<PlayerProfile>(BackendErrorCode::InvalidParams, "malformed player id");
            }
            auto account = m_store.FindByPlayerId(playerId);
            if (!account) {
                return Refuse<PlayerProfile>(BackendErrorCode::PlayerNotInGame, "no such player");
            }
            return Ok(ProfileOf(*account));
        });
}

// --- Inventory ---

void LocalBackend::GetInventory(RequestOwner owner, BackendSuccess<InventoryResult> onSuccess,
                                BackendFailure onError) {
    Dispatch<InventoryResult>(BackendOp::GetInventory, std::move(owner), std::move(onSuccess),
                              std::move(onError), [&]() -> BackendOutcome<InventoryResult> {
                                  // The store is handed the server's time, so an injected clock or
                                  // a clock offset applies to items as well.
                                  auto items = m_store.Items((*m_session)->playerId, ServerNowMs());
                                  if (!items) {
                                      return StorageFailure<InventoryResult>(m_store);
                                  }
                                  return Ok(InventoryResult{std::move(*items)});
                              });
}

void LocalBackend::ConsumeItem(RequestOwner owner, const std::string& itemInstanceId, int count,
                               BackendSuccess<ConsumeItemResult> onSuccess, BackendFailure onError) {
    Dispatch<ConsumeItemResult>(
        BackendOp::ConsumeItem, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<ConsumeItemResult> {
            // A count of 0 or less is stopped here and does not reach the store. Past this test
            // the store's outcome is the answer as it stands, so its refusals keep their own
            // codes.
            if (itemInstanceId.empty() || count < 1) {
                return Refuse<ConsumeItemResult>(BackendErrorCode::InvalidParams, "bad consumption");
            }
            return m_store.ConsumeItem((*m_session)->playerId, itemInstanceId, count, ServerNowMs());
        });
}

void LocalBackend::UpdateDisplayName(RequestOwner owner, const std::string& displayName,
                                     BackendSuccess<DisplayNameResult> onSuccess, BackendFailure onError) {
    Dispatch<DisplayNameResult>(
        BackendOp::UpdateDisplayName, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<DisplayNameResult> {
            const auto units = Utf16Units(displayName);
            // DisplayNameProblem covers the characters, the tests below the lengths. The fixed
            // text serves just the case where no problem was named but the length is missing;
            // after this test units can be dereferenced.
            if (auto problem = BackendTextRules::DisplayNameProblem(displayName); problem || !units) {
                return Refuse<DisplayNameResult>(BackendErrorCode::InvalidParams,
                                                 problem.value_or("display name is not text"));
            }
            // Lengths are in UTF-16 units, so an emoji outside the basic plane counts 2. Both
            // limits are themselves allowed lengths; too short answers InvalidParams, too long
            // ValueTooLong.
            if (*units < static_cast<std::size_t>(m_settings.displayNameMinUnits)) {
                return Refuse<DisplayNameResult>(BackendErrorCode::InvalidParams, "display name too short");
            }
            if (*units > static_cast<std::size_t>(m_settings.displayNameMaxUnits)) {
                return Refuse<DisplayNameResult>(BackendErrorCode::ValueTooLong, "display name too long");
            }
            if (!m_store.SetDisplayName((*m_session)->playerId, displayName)) {
                return StorageFailure<DisplayNameResult>(m_store);
            }
            return Ok(DisplayNameResult{displayName});
        });
}

// --- Files ---

BackendOutcome<BackendDone> LocalBackend::CheckEntity(const EntityKey& entity) const {
    // The session is dereferenced below without a test, so this may be called only from work that
    // Dispatch runs behind its session test.
    if (entity.type != ENTITY_TYPE_PLAYER_ACCOUNT) {
        return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "unknown entity type");
    }
    // A client reaches the files of the account it is logged in as, and no other.
    if (entity.id != (*m_session)->entityId) {
        return Refuse<BackendDone>(BackendErrorCode::PermissionDenied, "not the logged-in entity");
    }
    return Ok(BackendDone{});
}

BackendOutcome<BackendDone> LocalBackend::CheckFileNames(const std::vector<std::string>& names) const {
    if (names.empty()) {
        return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "no file names");
    }
    // One bad name refuses the whole list. Repeated names pass; InitiateFileUploads drops them
    // itself.
    for (const auto& name : names) {
        if (name.empty() || name.size() > m_settings.maxFileNameBytes || !Utf16Units(name)) {
            return Refuse<BackendDone>(BackendErrorCode::InvalidParams, "bad file name");
        }
    }
    return Ok(BackendDone{});
}

void LocalBackend::InitiateFileUploads(RequestOwner owner, const EntityKey& entity,
                                       const std::vector<std::string>& fileNames,
                                       BackendSuccess<InitiateUploadsResult> onSuccess,
                                       BackendFailure onError) {
    using Out = BackendOutcome<InitiateUploadsResult>;
    Dispatch<InitiateUploadsResult>(
        BackendOp::InitiateFileUploads, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> Out {
            if (auto check = CheckEntity(entity); !check.Ok()) {
                return Refuse<InitiateUploadsResult>(check.error.code, check.error.message);
            }
            if (auto check = CheckFileNames(fileNames); !check.Ok()) {
                return Refuse<InitiateUploadsResult>(check.error.code, check.error.message);
            }
            // The set drops repeated names, so a name sent twice gets one upload; without it the
            // second loop would open the same file twice. It also sorts: the answer follows the
            // order of the names, not of the request, so callers must match by fileName.
            const std::set<std::string> names(fileNames.begin(), fileNames.end());
            // This first pass only looks. Opening starts once every name is known to be free, so a
            // pending one refuses the request without leaving others open.
            for (const auto& name : names) {
                auto open = m_store.HasOpenUpload(entity.id, name);
                if (!open) {
                    return StorageFailure<InitiateUploadsResult>(m_store);
                }
                if (*open) {
                    return Refuse<InitiateUploadsResult>(BackendErrorCode::FileOperationPending,
                                                         "an upload of " + name + " is still open");
                }
            }
            InitiateUploadsResult result;
            for (const auto& name : names) {
                auto token = m_store.OpenUpload(entity.id, name);
                if (!token) {
                    // Closes the uploads already opened by this call. Left open, they would make
                    // the caller's next try fail with FileOperationPending, though it never
                    // received their URLs.
                    for (const auto& opened : result.uploadDetails) {
                        m_store.AbortUpload(entity.id, opened.fileName);
                    }
                    return StorageFailure<InitiateUploadsResult>(m_store);
                }
                result.uploadDetails.push_back({name, std::string(UPLOAD_URL_PREFIX) + *token});
            }
            return Ok(std::move(result));
        });
}

void LocalBackend::AbortFileUploads(RequestOwner owner, const EntityKey& entity,
                                    const std::vector<std::string>& fileNames, BackendDoneCallback onSuccess,
                                    BackendFailure onError) {
    Dispatch<BackendDone>(BackendOp::AbortFileUploads, std::move(owner), Done(std::move(onSuccess)),
                          std::move(onError), [&]() -> BackendOutcome<BackendDone> {
                              if (auto check = CheckEntity(entity); !check.Ok()) {
                                  return check;
                              }
                              if (auto check = CheckFileNames(fileNames); !check.Ok()) {
                                  return check;
                              }
                              // Not all or nothing: names before a failing one stay aborted.
                              for (const auto& name : fileNames) {
                                  if (!m_store.AbortUpload(entity.id, name)) {
                                      return StorageFailure<BackendDone>(m_store);
                                  }
                              }
                              return Ok(BackendDone{});
                          });
}

void LocalBackend::FinalizeFileUploads(RequestOwner owner, const EntityKey& entity,
                                       const std::vector<std::string>& fileNames,
                                       BackendDoneCallback onSuccess, BackendFailure onError) {
    Dispatch<BackendDone>(BackendOp::FinalizeFileUploads, std::move(owner), Done(std::move(onSuccess)),
                          std::move(onError), [&]() -> BackendOutcome<BackendDone> {
                              if (auto check = CheckEntity(entity); !check.Ok()) {
                                  return check;
                              }
                              if (auto check = CheckFileNames(fileNames); !check.Ok()) {
                                  return check;
                              }
                              return m_store.FinalizeUploads(entity.id, fileNames, ServerNowMs());
                          });
}

void LocalBackend::GetFiles(RequestOwner owner, const EntityKey& entity,
                            BackendSuccess<FilesResult> onSuccess, BackendFailure onError) {
    Dispatch<FilesResult>(BackendOp::GetFiles, std::move(owner), std::move(onSuccess), std::move(onError),
                          [&]() -> BackendOutcome<FilesResult> {
                              if (auto check = CheckEntity(entity); !check.Ok()) {
                                  return Refuse<FilesResult>(check.error.code, check.error.message);
                              }
                              auto files = m_store.Files(entity.id);
                              if (!files) {
                                  return StorageFailure<FilesResult>(m_store);
                              }
                              FilesResult result;
                              // Listing has a side effect: each file gets a fresh URL, and the one
                              // from an earlier listing stops working. A client that lists twice
                              // must use the second answer.
                              for (const auto& f : *files) {
                                  result.files[f.fileName] = {f.fileName,
                                                              IssueDownloadUrl(entity.id, f.fileName), f.size,
                                                              f.lastModifiedMs};
                              }
                              return Ok(std::move(result));
                          });
}

// Grants live in m_downloads, keyed by token, and not in the store, so a URL works only with the
// backend object that issued it. At most one grant exists per file: once a second URL is issued,
// GetFileBytes answers FileNotFound for the first.
std::string LocalBackend::IssueDownloadUrl(const std::string& entityId, const std::string& fileName) {
    // Each new address of a file retires the earlier ones.
    std::erase_if(m_downloads, [&](const auto& grant) {
        return grant.second.entityId == entityId && grant.second.fileName == fileName;
    });
    std::string token = BackendStore::RandomHex(16);
    m_downloads[token] = {entityId, fileName};
    return std::string(DOWNLOAD_URL_PREFIX) + token;
}

void LocalBackend::PutFileBytes(RequestOwner owner, const std::string& url,
                                const std::vector<std::uint8_t>& bytes, BackendDoneCallback onSuccess,
                                BackendFailure onError) {
    Dispatch<BackendDone>(
        BackendOp::PutFileBytes, std::move(owner), Done(std::move(onSuccess)), std::move(onError),
        [&]() -> BackendOutcome<BackendDone> {
            // Only addresses this backend handed out; nothing else is ever contacted.
            if (url.rfind(UPLOAD_URL_PREFIX, 0) != 0) {
                return Refuse<BackendDone>(BackendErrorCode::InvalidParams,
                                           "not an upload address of this backend");
            }
            if (bytes.size() > m_settings.maxFileBytes) {
                return Refuse<BackendDone>(BackendErrorCode::FileTooLarge, "file too large");
            }
            // The token left after the prefix finds the upload; neither session nor entity is
            // asked for, so holding the URL is what gives the right to write. An empty result
            // means a storage failure, false an upload that is not open.
            auto put = m_store.PutUploadBytes(url.substr(UPLOAD_URL_PREFIX.size()), bytes);
            if (!put) {
                return StorageFailure<BackendDone>(m_store);
            }
            if (!*put) {
                return Refuse<BackendDone>(BackendErrorCode::UploadNotFound,
                                           "no open upload at this address");
            }
            return Ok(BackendDone{});
        },
        /*needsSession=*/false);
}

void LocalBackend::GetFileBytes(RequestOwner owner, const std::string& url,
                                BackendSuccess<FileBytesResult> onSuccess, BackendFailure onError) {
    Dispatch<FileBytesResult>(
        BackendOp::GetFileBytes, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<FileBytesResult> {
            if (url.rfind(DOWNLOAD_URL_PREFIX, 0) != 0) {
                return Refuse<FileBytesResult>(BackendErrorCode::InvalidParams,
                                               "not a download address of this backend");
            }
            // The lookup does not use up the grant: the same URL can be fetched again until
            // IssueDownloadUrl retires it. The grant names a file, not its contents, so the bytes
            // are those stored at the time of the fetch.
            auto grant = m_downloads.find(url.substr(DOWNLOAD_URL_PREFIX.size()));
            if (grant == m_downloads.end()) {
                return Refuse<FileBytesResult>(BackendErrorCode::FileNotFound, "unknown download address");
            }
            auto bytes = m_store.FileBytes(grant->second.entityId, grant->second.fileName);
            if (!bytes) {
                return Refuse<FileBytesResult>(BackendErrorCode::FileNotFound, "file gone");
            }
            return Ok(FileBytesResult{std::move(*bytes)});
        },
        /*needsSession=*/false);
}

// --- Server functions ---

void LocalBackend::ExecuteFunction(RequestOwner owner, const std::string& functionName,
                                   const nlohmann::json& argument, BackendSuccess<nlohmann::json> onSuccess,
                                   BackendFailure onError) {
    Dispatch<nlohmann::json>(
        BackendOp::ExecuteFunction, std::move(owner), std::move(onSuccess), std::move(onError),
        [&]() -> BackendOutcome<nlohmann::json> {
            auto it = m_functions.find(functionName);
            // The second test catches a name registered with an empty function, which would throw
            // when called.
            if (it == m_functions.end() || !it->second) {
                return Refuse<nlohmann::json>(BackendErrorCode::FunctionNotFound,
                                              "no function " + functionName);
            }
            // The context gets a copy of the session and one reading of the clock. Dispatch does
            // not test for suspension here, as this operation is not in IsWrite, so a handler that
            // is to refuse a suspended account must look for itself.
            LocalFunctionContext context(m_store, **m_session, ServerNowMs(),
                                         [this](const std::string& entityId, const std::string& fileName) {
                                             return IssueDownloadUrl(entityId, fileName);
                                         });
            try {
                // The handler runs inside the caller's call, and its outcome is answered
                // unchanged. Nothing here rolls back what it stored before throwing.
                return it->second(context, argument);
            } catch (const std::exception& e) {
                // A handler tripping over a malformed argument is that call's failure,
                // not ours.
                return Refuse<nlohmann::json>(BackendErrorCode::FunctionFailed, e.what());
            }
        });
}

}  // namespace dg
