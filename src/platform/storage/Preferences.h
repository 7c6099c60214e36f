#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/StorageDiagnostic.h"

namespace dg {

class KeyValueDatabase;

// The device's small settings store, kept apart from the save: one-time flags, list modes, the device
// token, and the login identifier of the account. Because that identifier is what logs the account in,
// the file and its journals are owner-only (0600), set when the file is made and again at every open.
// Every set is committed when it returns.
class Preferences {
public:
    // The plain entry that holds the account's login identifier.
    static constexpr std::string_view LOGIN_ID_KEY = "CUSTOM_ID_SAVE_KEY";
    // The identifier a save import has registered but not yet taken over; as secret as the other.
    static constexpr std::string_view PENDING_LOGIN_ID_KEY = "PENDING_CUSTOM_ID_SAVE_KEY";

    explicit Preferences(std::filesystem::path path, StorageDiagnosticHook onDiagnostic = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) const;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool SetBool(std::string_view key, bool value);
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    // The stored value as text whatever its type ("true", "42", a string as it is), for scenarios;
    // nothing when the key is absent. Never asked for a login identifier, which no one reads out.
    [[nodiscard]] std::optional<std::string> DescribeValue(std::string_view key) const;
    // Clears every entry, the login identifiers included. Inside Transact it is part of the batch.
    bool DeleteAll();
    bool DeleteKey(std::string_view key);
    // Makes several changes in one transaction: all of them reach the file or none does. `changes`
    // returns false to abandon them; reads inside see the changes.
    bool Transact(const std::function<bool()>& changes);

    // The login identifier; empty when none was stored.
    [[nodiscard]] std::string GetLoginId() const;
    bool SetLoginId(std::string_view loginId);
    // The pending one of a save import; empty when there is none.
    [[nodiscard]] std::string GetPendingLoginId() const;
    bool SetPendingLoginId(std::string_view loginId);

    [[nodiscard]] const std::filesystem::path& Path() const;

private:
    std::unique_ptr<KeyValueDatabase> m_store;
};

}  // namespace dg
