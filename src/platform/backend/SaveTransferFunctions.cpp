/*
 * Carries out a save transfer in three server calls that hand over to each other through one JSON
 * record in the account's private user data. Setting a password writes a fresh record; checking it
 * either counts a wrong guess there or stores the hash of a new ticket; confirming trades that
 * ticket for a relinked login and leaves a confirmed record behind. The order is forced by the
 * data: without a record there is nothing to check, and without an accepted check there is no
 * ticket to confirm. Registration binds the three handlers to the backend with their own copies of
 * the settings.
 */
#include "platform/backend/SaveTransferFunctions.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/backend/BackendStore.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/LocalBackendSettings.h"
#include "platform/backend/ServerFunctionContext.h"

namespace dg {
namespace {

using Json = nlohmann::json;
using Out = BackendOutcome<Json>;

// These four are answers, not errors: a check that ends in one of them succeeds as a call, while
// failures are kept for bad arguments and for hashing, random or write trouble.
constexpr const char* OUTCOME_NOT_FOUND = "notFound";
constexpr const char* OUTCOME_WRONG = "wrong";
constexpr const char* OUTCOME_LIMIT = "limit";
constexpr const char* OUTCOME_ACCEPTED = "accepted";
constexpr std::size_t TICKET_BYTES = 32;

// What the backend keeps of an account's transfer under KeyPassword. Either a live password (its
// hash, expiry, wrong guesses and the ticket of its last acceptance) or, once an import used it up,
// the confirmed import, kept so that the same confirmation asked again gets the same answer.
struct TransferRecord {
    // Text made by crypto_pwhash_str, which carries its own salt and cost settings, so a record
    // stays verifiable after the limits in the settings change.
    std::string hash;
    std::int64_t expiresMs = 0;
    // Counts from wrongSinceMs, the time of the first wrong guess in the window. Later guesses do
    // not move that time.
    int wrong = 0;
    std::int64_t wrongSinceMs = 0;
    // Empty until a password is accepted, and SameHash matches nothing against an empty string, so
    // a fresh record cannot be confirmed. A confirmed record uses this field too.
    std::string ticket;  // hash of the ticket last handed out
    std::int64_t ticketExpiresMs = 0;

    bool confirmed = false;
    std::string confirmedLoginId;  // hash
    std::string confirmedDeviceToken;
    int confirmedImportNum = 0;

    // The two forms are told apart by the "confirmed" key alone. From reads these same names and
    // rejects a record lacking one, so a renamed or added field has to change in both places and
    // voids records already stored.
    [[nodiscard]] Json ToJson() const {
        if (confirmed) {
            return Json{{"confirmed",
                         {{"ticket", ticket},
                          {"loginId", confirmedLoginId},
                          {"deviceToken", confirmedDeviceToken},
                          {"importNum", confirmedImportNum}}}};
        }
        return Json{{"hash", hash},     {"expiresMs", expiresMs},
                    {"wrong", wrong},   {"wrongSinceMs", wrongSinceMs},
                    {"ticket", ticket}, {"ticketExpiresMs", ticketExpiresMs}};
    }

    // Only what this file wrote is a record: anything else under the key (a value some other hand
    // put there, a copy readable by other players) counts as no password at all.
    static std::optional<TransferRecord> From(const std::map<std::string, UserDataRecord>& data) {
        auto it = data.find(std::string(SaveTransferFunctions::KEY_PASSWORD));
        if (it == data.end() || it->second.permission != UserDataPermission::Private) {
            return std::nullopt;
        }
        // With exceptions off, malformed text parses to a discarded value, which is no object and
        // so is refused by the next check.
        const Json json = Json::parse(it->second.value, nullptr, /*allow_exceptions=*/false);
        if (!json.is_object()) {
            return std::nullopt;
        }
        TransferRecord r;
        try {
            if (auto c = json.find("confirmed"); c != json.end()) {
                r.confirmed = true;
                r.ticket = c->at("ticket").get<std::string>();
                r.confirmedLoginId = c->at("loginId").get<std::string>();
                r.confirmedDeviceToken = c->at("deviceToken").get<std::string>();
                r.confirmedImportNum = c->at("importNum").get<int>();
                return r;
            }
            r.hash = json.at("hash").get<std::string>();
            r.expiresMs = json.at("expiresMs").get<std::int64_t>();
            r.wrong = json.at("wrong").get<int>();
            r.wrongSinceMs = json.at("wrongSinceMs").get<std::int64_t>();
            r.ticket = json.at("ticket").get<std::string>();
            r.ticketExpiresMs = json.at("ticketExpiresMs").get<std::int64_t>();
        } catch (const Json::exception&) {
            // A missing or mistyped field voids the whole record; falling back to defaults could,
            // for one, reset the count of wrong guesses.
            return std::nullopt;
        }
        return r;
    }
};

// A fast hash of a long random value (a ticket) or of a login identifier: these are never guessed
// digit by digit, so only the password needs the slow one.
std::string FastHash(std::string_view text) {
    // Unkeyed and unsalted, so equal texts give equal hashes and a stored one can be compared with
    // a newly computed one. The hex form takes two characters a byte plus the closing null.
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    char hex[crypto_generichash_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

// The sizes must agree first because sodium_memcmp reads the same length from both. It compares in
// constant time, so the timing does not tell how much matched.
bool SameHash(const std::string& a, const std::string& b) {
    return a.size() == b.size() && !a.empty() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A whole number >= 0 as plain decimal text; anything else reads as none.
int ImportNum(const std::map<std::string, UserDataRecord>& data) {
    auto it = data.find(std::string(SaveTransferFunctions::KEY_IMPORT_NUM));
    if (it == data.end() || it->second.permission != UserDataPermission::Private) {
        return 0;
    }
    int n = 0;
    const std::string& text = it->second.value;
    // The end check refuses trailing text and ec reports overflow: "3" gives 3, while "3x", "-1"
    // and a number too large for int all give 0.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() && n >= 0 ? n : 0;
}

// Missing, non-text and non-object input all come back as none. An empty string is returned as it
// is, for the caller to judge.
std::optional<std::string> TextArg(const Json& argument, const char* name) {
    if (!argument.is_object()) {
        return std::nullopt;
    }
    auto it = argument.find(name);
    if (it == argument.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

Out Outcome(const char* outcome) {
    return Out::Success(Json{{"outcome", outcome}});
}

Out Failed(BackendErrorCode code, std::string message) {
    return Out::Failure(code, std::move(message));
}

// Replaces the whole record. Private is required, since From ignores a record stored with another
// permission.
bool WriteRecord(ServerFunctionContext& context, const std::string& playerId, const TransferRecord& record) {
    return context.WriteUserData(playerId,
                                 {{std::string(SaveTransferFunctions::KEY_PASSWORD), record.ToJson().dump()}},
                                 UserDataPermission::Private);
}

// Works only on the caller's own account. The new record starts from defaults, so an earlier
// ticket or confirmed import goes with the old password.
Out SetImportPassword(const SaveTransferSettings& s, ServerFunctionContext& context, const Json& argument) {
    const auto password = TextArg(argument, "password");
    if (!password || password->size() != static_cast<std::size_t>(s.passwordDigits) ||
        !std::all_of(password->begin(), password->end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Failed(BackendErrorCode::InvalidParams,
                      "a transfer password is " + std::to_string(s.passwordDigits) + " digits");
    }
    TransferRecord record;
    char hash[crypto_pwhash_STRBYTES];
    // A failure here comes before any write, so the previous record still stands.
    if (crypto_pwhash_str(hash, password->data(), password->size(), s.hashOpsLimit, s.hashMemLimit) != 0) {
        return Failed(BackendErrorCode::FunctionFailed, "the password could not be hashed");
    }
    record.hash = hash;
    record.expiresMs = context.NowMs() + s.passwordLifetimeMs;
    if (!WriteRecord(context, context.CallerPlayerId(), record)) {
        return Failed(BackendErrorCode::Internal, "the password was not kept");
    }
    return Out::Success(Json{{"expiresMs", record.expiresMs}});
}

Out CheckImportPassword(const SaveTransferSettings& s, ServerFunctionContext& context, const Json& argument) {
    const auto playerId = TextArg(argument, "playerId");
    const auto password = TextArg(argument, "password");
    if (!playerId || !password) {
        return Failed(BackendErrorCode::InvalidParams, "playerId and password are text");
    }
    const auto data = context.ReadUserData(*playerId);
    if (!data) {
        return Outcome(OUTCOME_NOT_FOUND);
    }
    auto record = TransferRecord::From(*data);
    const std::int64_t now = context.NowMs();
    // No record, a used-up password and an expired one answer just like a bad guess, and none of
    // them is counted. The expiry instant itself is already too late.
    if (!record || record->confirmed || now >= record->expiresMs) {
        return Outcome(OUTCOME_WRONG);
    }
    const int importNum = ImportNum(*data);
    // With a limit of 10, a count of 10 still passes and 11 is refused.
    if (importNum > s.importLimit) {
        return Outcome(OUTCOME_LIMIT);
    }
    // With the default 5 guesses and one hour, a first wrong guess at time 0 and four more block
    // the account until 3,600,000 ms. Blocked guesses write nothing, so they do not prolong the
    // wait; at that instant a guess is tried again, and a wrong one restarts the count at 1.
    const bool windowOpen = record->wrong > 0 && now - record->wrongSinceMs < s.wrongGuessWindowMs;
    if (windowOpen && record->wrong >= s.maxWrongGuesses) {
        return Outcome(OUTCOME_WRONG);
    }
    if (crypto_pwhash_str_verify(record->hash.c_str(), password->data(), password->size()) != 0) {
        if (windowOpen) {
            ++record->wrong;
        } else {
            record->wrong = 1;
            record->wrongSinceMs = now;
        }
        // A guess that cannot be counted is not answered at all.
        if (!WriteRecord(context, *playerId, *record)) {
            return Failed(BackendErrorCode::Internal, "the guess was not counted");
        }
        return Outcome(OUTCOME_WRONG);
    }
    // Only the hash of this ticket is stored, and it overwrites the last one, so the newest
    // acceptance alone can be confirmed. The password stays live until then and may be checked
    // again.
    const std::string ticket = BackendStore::RandomHex(TICKET_BYTES);
    if (ticket.empty()) {
        return Failed(BackendErrorCode::FunctionFailed, "no cryptographic random source");
    }
    record->wrong = 0;
    record->wrongSinceMs = 0;
    record->ticket = FastHash(ticket);
    record->ticketExpiresMs = now + s.ticketLifetimeMs;
    // The record has to be kept before the answer leaves, or the device would hold a ticket that
    // cannot be confirmed.
    if (!WriteRecord(context, *playerId, *record)) {
        return Failed(BackendErrorCode::Internal, "the ticket was not kept");
    }
    Json answer{{"outcome", OUTCOME_ACCEPTED}, {"ticket", ticket}, {"importNum", importNum}};
    // The acceptance stands without a stored save file; the answer then has no "download" key.
    if (auto download = context.GrantDownload(*playerId, s.saveFileName)) {
        answer["download"] = *download;
    }
    return Out::Success(std::move(answer));
}

// Digits and lowercase ASCII letters only, 16 to 64 of them by default.
bool IsDeviceToken(const SaveTransferSettings& s, const std::string& token) {
    return token.size() >= s.minDeviceTokenLength && token.size() <= s.maxDeviceTokenLength &&
           std::all_of(token.begin(), token.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

Out ConfirmImport(const LocalBackendSettings& settings, ServerFunctionContext& context,
                  const Json& argument) {
    const SaveTransferSettings& s = settings.transfer;
    const auto playerId = TextArg(argument, "playerId");
    const auto ticket = TextArg(argument, "ticket");
    const auto loginId = TextArg(argument, "loginId");
    const auto token = TextArg(argument, "deviceToken");
    if (!playerId || !ticket || !loginId || !token) {
        return Failed(BackendErrorCode::InvalidParams, "playerId, ticket, loginId and deviceToken are text");
    }
    const auto data = context.ReadUserData(*playerId);
    auto record = data ? TransferRecord::From(*data) : std::nullopt;
    if (!record) {
        return Failed(BackendErrorCode::NothingToRedeem, "no transfer to confirm");
    }
    const std::string ticketHash = FastHash(*ticket);
    const std::string loginHash = FastHash(*loginId);
    // Tested before the ticket's expiry, so a repeat has no time limit. It returns the stored
    // number instead of counting again, and works until a new password replaces the record.
    if (record->confirmed) {
        // The answer to this very confirmation was lost: the same values get the same answer.
        if (SameHash(record->ticket, ticketHash) && SameHash(record->confirmedLoginId, loginHash) &&
            record->confirmedDeviceToken == *token) {
            return Out::Success(Json{{"importNum", record->confirmedImportNum}});
        }
        return Failed(BackendErrorCode::NothingToRedeem, "this transfer was confirmed for another device");
    }
    // The ticket's own expiry decides here, so a password that runs out after its acceptance does
    // not void the ticket.
    if (!SameHash(record->ticket, ticketHash) || context.NowMs() >= record->ticketExpiresMs) {
        return Failed(BackendErrorCode::NothingToRedeem, "no valid ticket");
    }
    // Nothing has been written yet, so the same ticket can be sent again with corrected values
    // until it expires.
    if (loginId->empty() || loginId->size() > settings.maxCustomIdBytes || !IsDeviceToken(s, *token)) {
        return Failed(BackendErrorCode::InvalidParams, "bad login identifier or device token");
    }
    // Starting from an empty record drops the password hash, which is what uses the password up.
    TransferRecord done;
    done.confirmed = true;
    done.ticket = ticketHash;
    done.confirmedLoginId = loginHash;
    done.confirmedDeviceToken = *token;
    done.confirmedImportNum = ImportNum(*data) + 1;
    // All three values travel with the relink in one transaction. Written apart, a failure in
    // between could leave the login moved with the password still live, or the import uncounted.
    auto relinked = context.RelinkLoginId(
        *playerId, *loginId,
        {{std::string(SaveTransferFunctions::KEY_PASSWORD), done.ToJson().dump()},
         {std::string(SaveTransferFunctions::KEY_HARD_ID), *token},
         {std::string(SaveTransferFunctions::KEY_IMPORT_NUM), std::to_string(done.confirmedImportNum)}});
    if (!relinked.Ok()) {
        return Failed(relinked.error.code, relinked.error.message);
    }
    return Out::Success(Json{{"importNum", done.confirmedImportNum}});
}

}  // namespace

void SaveTransferFunctions::Register(LocalBackend& backend, const LocalBackendSettings& settings) {
    // libsodium must be initialised before its other calls. It returns 1 when that was already
    // done, so only a negative result is a failure.
    if (sodium_init() < 0) {
        return;  // without the library no function exists, and every call fails as unknown
    }
    // The handlers capture copies, so the caller's settings need not outlive this call and later
    // changes to them have no effect here.
    const SaveTransferSettings s = settings.transfer;
    backend.RegisterFunction(std::string(SET_IMPORT_PASSWORD), [s](ServerFunctionContext& c, const Json& a) {
        return SetImportPassword(s, c, a);
    });
    backend.RegisterFunction(
        std::string(CHECK_IMPORT_PASSWORD),
        [s](ServerFunctionContext& c, const Json& a) { return CheckImportPassword(s, c, a); });
    // Takes the whole settings, because the bound on a login identifier lies outside the transfer
    // part.
    backend.RegisterFunction(
        std::string(CONFIRM_IMPORT),
        [settings](ServerFunctionContext& c, const Json& a) { return ConfirmImport(settings, c, a); });
}

}  // namespace dg
