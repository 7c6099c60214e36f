#pragma once

#include <string_view>

namespace dg {

class LocalBackend;
struct LocalBackendSettings;

// The backend's own side of the save transfer: three server functions, so that no client ever
// reads another account's credentials or writes what guards an account.
//
// SetImportPassword {"password": 8 digits}: the caller's transfer password. Kept only as a slow
// salted hash with an expiry and a count of wrong guesses, in a record no client can read or write;
// a new one replaces the last (and the guesses made at it).
//
// CheckImportPassword {"playerId", "password"}: answers {"outcome": "notFound" | "wrong" | "limit" |
// "accepted"}, deciding in this order: no such account; no unexpired password; imported more often
// than the limit; too many wrong guesses lately (answered "wrong" without trying the password); the
// password. "accepted" carries a one-use "ticket", the account's "importNum" and, when its save
// file is stored, a "download" address for it. It never hands out a login identifier.
//
// ConfirmImport {"playerId", "ticket", "loginId", "deviceToken"}: moves the account to the
// importing device. In one transaction the new login identifier logs in to the account and the old
// one is retired, the password is used up, the import count rises and the device token becomes the
// account's "KeyHardId". Asked again with the same values it answers the same and changes nothing,
// so a device that lost the answer can ask again. NothingToRedeem when the ticket is unknown, used
// for other values or expired.
class SaveTransferFunctions {
public:
    static constexpr std::string_view SET_IMPORT_PASSWORD = "SetImportPassword";
    static constexpr std::string_view CHECK_IMPORT_PASSWORD = "CheckImportPassword";
    static constexpr std::string_view CONFIRM_IMPORT = "ConfirmImport";

    // The user-data keys they keep, all private and closed to clients.
    static constexpr std::string_view KEY_PASSWORD = "KeyPassword";
    static constexpr std::string_view KEY_IMPORT_NUM = "KeyImportNum";
    static constexpr std::string_view KEY_HARD_ID = "KeyHardId";

    static void Register(LocalBackend& backend, const LocalBackendSettings& settings);
};

}  // namespace dg
