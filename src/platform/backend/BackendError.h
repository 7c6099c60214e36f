#pragma once

#include <optional>
#include <string>
#include <utility>

namespace dg {

// Error codes of the backend. The three the game's screens branch on keep the numbers the hosted
// service uses (1000, 1033, 1350); the rest are our own and only ever reach a generic message.
enum class BackendErrorCode : int {
    Internal = 1,
    ConnectionError = 2,
    InvalidParams = 1000,
    PlayerNotInGame = 1033,
    FileOperationPending = 1350,
    NotLoggedIn = 1900,
    AccountNotFound = 1901,
    PermissionDenied = 1902,
    ValueRejected = 1903,
    ValueTooLong = 1904,
    ItemNotFound = 1905,
    InsufficientUses = 1906,
    FileTooLarge = 1907,
    FileNotFound = 1908,
    UploadNotFound = 1909,
    FunctionNotFound = 1910,
    FunctionFailed = 1911,
    AlreadyFriends = 1912,
    NotFriends = 1913,
    // The account is suspended: every write and grant is refused, reads still answer.
    AccountSuspended = 1914,
    // A redemption found no valid grant to hand out.
    NothingToRedeem = 1915,
    // The login identifier was moved to another device by a save transfer: it logs in nowhere now.
    LoginRetired = 1916,
};

struct BackendError {
    BackendErrorCode code = BackendErrorCode::Internal;
    std::string message;

    [[nodiscard]] int Number() const { return static_cast<int>(code); }
};

// Success payload of calls that answer nothing but "done".
struct BackendDone {};

// A value or an error: how every backend operation and server function reports, never by throwing.
template <class T>
struct BackendOutcome {
    std::optional<T> value;
    BackendError error;

    static BackendOutcome Success(T v) {
        BackendOutcome o;
        o.value = std::move(v);
        return o;
    }
    static BackendOutcome Failure(BackendErrorCode code, std::string message) {
        BackendOutcome o;
        o.error = BackendError{code, std::move(message)};
        return o;
    }
    [[nodiscard]] bool Ok() const { return value.has_value(); }
};

}  // namespace dg
