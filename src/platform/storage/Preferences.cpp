/*
 * Gives typed access to a small settings file by forwarding to the single KeyValueDatabase that
 * the object owns. Booleans and integers both go in as 64-bit integers, and the StoredType passed
 * with them keeps them apart. The two login identifiers are ordinary string entries under reserved
 * keys, so general calls such as GetString, DeleteKey and DeleteAll reach them as well.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/KeyValueDatabase.h"

namespace dg {
namespace {

constexpr KeyValueDatabase::Format PREFERENCES_FORMAT{0x44475046 /* "DGPF" */, "preferences"};

}  // namespace

Preferences::Preferences(std::filesystem::path path, StorageDiagnosticHook onDiagnostic)
    : m_store(
          std::make_unique<KeyValueDatabase>(std::move(path), PREFERENCES_FORMAT, std::move(onDiagnostic))) {}

// Defaulted here rather than in the header, where KeyValueDatabase is only declared ahead:
// unique_ptr needs the complete type to delete it.
Preferences::~Preferences() = default;

bool Preferences::GetBool(std::string_view key, bool defaultValue) const {
    return m_store->GetBool(key, defaultValue);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return m_store->GetInt(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return m_store->GetString(key, defaultValue);
}

bool Preferences::SetBool(std::string_view key, bool value) {
    return m_store->Put(key, StoredType::Bool, std::int64_t{value ? 1 : 0});
}

bool Preferences::SetInt(std::string_view key, int value) {
    return m_store->Put(key, StoredType::Int, std::int64_t{value});
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return m_store->Put(key, StoredType::String, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    // The lookup names no type, so an entry counts whichever setter stored it.
    return m_store->Find(key) != nullptr;
}

std::optional<std::string> Preferences::DescribeValue(std::string_view key) const {
    // Tested before the store is asked, so a stored identifier gives the same answer as an absent
    // key.
    if (key == LOGIN_ID_KEY || key == PENDING_LOGIN_ID_KEY) {
        return std::nullopt;
    }
    return m_store->Describe(key);
}

bool Preferences::DeleteAll() {
    return m_store->EraseAll();
}

bool Preferences::DeleteKey(std::string_view key) {
    return m_store->Erase(key);
}

bool Preferences::Transact(const std::function<bool()>& changes) {
    return m_store->Transact(changes);
}

std::string Preferences::GetPendingLoginId() const {
    return GetString(PENDING_LOGIN_ID_KEY, "");
}

bool Preferences::SetPendingLoginId(std::string_view loginId) {
    return SetString(PENDING_LOGIN_ID_KEY, loginId);
}

std::string Preferences::GetLoginId() const {
    return GetString(LOGIN_ID_KEY, "");
}

bool Preferences::SetLoginId(std::string_view loginId) {
    return SetString(LOGIN_ID_KEY, loginId);
}

const std::filesystem::path& Preferences::Path() const {
    return m_store->Path();
}

}  // namespace dg
