/*
 * Carries a downloaded save through a scratch file and two preference entries until it can replace
 * the real one. Stage fills the scratch, Begin records the new identifier and token, and
 * FinishPendingImport moves both into place, while DropPendingImport discards them. The object
 * holds no state: everything waits on disk, so a later run of the game can finish the work.
 */
#include "online/transfer/SaveImportJournal.h"

#include "core/Common.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"

namespace dg {

std::filesystem::path SaveImportJournal::ScratchPath() {
    return Platform::Save().Path().parent_path() / SCRATCH_FILE_NAME;
}

bool SaveImportJournal::Stage(const std::vector<std::uint8_t>& bytes) {
    SaveFile scratch(ScratchPath());
    scratch.DeleteFile();
    // The coins are zeroed in the scratch, so the real save never holds the imported count, not
    // even between two steps of the take-over.
    if (!scratch.ImportBytes(bytes) || !scratch.SetInt(CommonLib::Common::KEY_JEM_COIN, 0)) {
        scratch.DeleteFile();
        return false;
    }
    return true;
}

bool SaveImportJournal::Begin(const std::string& loginId, const std::string& deviceToken) {
    Preferences& prefs = Platform::Prefs();
    // One transaction for both entries, since FinishPendingImport refuses to run when either is
    // empty.
    return prefs.Transact([&] {
        return prefs.SetPendingLoginId(loginId) && prefs.SetString(PREF_IMPORT_HARD_ID, deviceToken);
    });
}

std::optional<std::string> SaveImportJournal::PendingLoginId() {
    std::string pending = Platform::Prefs().GetPendingLoginId();
    if (pending.empty()) {
        return std::nullopt;
    }
    return pending;
}

bool SaveImportJournal::FinishPendingImport() {
    Preferences& prefs = Platform::Prefs();
    const std::string loginId = prefs.GetPendingLoginId();
    const std::string token = prefs.GetString(PREF_IMPORT_HARD_ID, "");
    if (loginId.empty() || token.empty()) {
        return false;
    }
    // The save first: should the preferences then fail, the journal is still there and the next
    // login takes the same scratch over again.
    SaveFile scratch(ScratchPath());
    const auto bytes = scratch.ReadBytes();
    if (!bytes || !Platform::Save().ImportBytes(*bytes)) {
        return false;
    }
    const bool reset = prefs.Transact([&] {
        // The token and identifier were copied into locals above because DeleteAll empties the
        // store they came from.
        bool ok = prefs.DeleteAll() && prefs.SetString(CommonLib::Common::KEY_HARD_ID, token);
        for (std::string_view flag : DONE_FLAGS) {
            ok = ok && prefs.SetBool(flag, false);
        }
        return ok && prefs.SetLoginId(loginId);
    });
    if (!reset) {
        return false;
    }
    scratch.DeleteFile();
    return true;
}

void SaveImportJournal::DropPendingImport() {
    Preferences& prefs = Platform::Prefs();
    // The entries go before the file: a stop between the two leaves a stray scratch, which the
    // next Stage deletes, not a journal without its scratch.
    prefs.Transact([&] {
        return prefs.DeleteKey(Preferences::PENDING_LOGIN_ID_KEY) && prefs.DeleteKey(PREF_IMPORT_HARD_ID);
    });
    SaveFile scratch(ScratchPath());
    scratch.DeleteFile();
}

}  // namespace dg
