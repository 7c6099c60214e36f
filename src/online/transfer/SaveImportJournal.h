#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/title/ITitleImportJournal.h"

namespace dg {

// The device's side of an import between the download and the take-over. The downloaded save
// waits in a scratch save beside the real one; the new login identifier and device token wait in
// the preferences. Only once the backend has confirmed the import does the scratch become the save
// and the preferences their reset form, and each of those steps can run again: a take-over cut
// short is finished by the next login, which tells by the new identifier logging in.
class SaveImportJournal final : public ITitleImportJournal {
public:
    // The scratch save's file, beside the save; a name of our own, never one from the backend.
    static constexpr const char* SCRATCH_FILE_NAME = "save-import.sqlite";
    // The journaled device token.
    static constexpr std::string_view PREF_IMPORT_HARD_ID = "ImportHardId";
    // The one-time flags an imported save has no use for: written false, so neither the first run's
    // guild name nor the repairs the save already had run again.
    static constexpr std::array<std::string_view, 18> DONE_FLAGS = {
        "KeyFirst", "LUCUP",    "KeyEien1",  "KeyEien2", "KeyEien3", "KeyEien4",
        "KeyEien5", "KeyEien6", "KeyEien7",  "KeyEien8", "KeyEien9", "KeyEien10",
        "LVBUG",    "INFO4",    "MasterBUG", "BUG_SLOT", "GoldBug",  "RENKIN_BUG"};

    // Puts the downloaded bytes into the scratch save, checked as a save, with no gems: gems do not
    // travel. False, with no scratch left, when they are no sound save.
    bool Stage(const std::vector<std::uint8_t>& bytes);
    // Journals the identifier and token the import is about to register.
    bool Begin(const std::string& loginId, const std::string& deviceToken);

    [[nodiscard]] std::optional<std::string> PendingLoginId() override;
    bool FinishPendingImport() override;
    void DropPendingImport() override;

    [[nodiscard]] static std::filesystem::path ScratchPath();
};

}  // namespace dg
