#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTypes.h"
#include "platform/storage/Sqlite.h"

namespace dg {

// The local backend's own database: every account, its data and files, the title data and the
// clock offset. Synchronous and privileged: it checks nothing a client may or may not do (that is
// LocalBackend's job) and is what the operator command and server functions write through.
// Several stores may open the same file, as several devices share one hosted service.
class BackendStore {
public:
    struct Account {
        std::string playerId;
        std::string entityId;
        std::string displayName;
        std::int64_t createdMs = 0;
        std::int64_t lastLoginMs = 0;
    };

    struct BoardRow {
        std::string playerId;
        std::string displayName;
        std::int32_t value = 0;
    };

    // SQLite's application id in the header of our databases ("DGBK").
    static constexpr std::int32_t APPLICATION_ID = 0x4447424B;

    // Opens or creates the file, owner-only (0600) and never through a symbolic link; a new file gets
    // the schema, the application id and the title data seed (an empty seed path seeds nothing). A
    // file that is not one of ours (another application id, no schema version of ours, or a table, index,
    // trigger or view that is not ours) is refused before anything is written to it, and left untouched.
    bool Open(const std::string& path, const std::string& titleDataSeedPath);
    [[nodiscard]] bool IsOpen() const { return m_db.IsOpen(); }
    [[nodiscard]] const std::string& LastError() const { return m_lastError; }

    // --- Accounts. Login ids are kept only as a hash: the file never holds a credential. ---
    std::optional<Account> FindByCustomId(std::string_view customId);
    std::optional<Account> FindByPlayerId(std::string_view playerId);
    std::optional<Account> CreateAccount(std::string_view customId, std::int64_t nowMs);
    std::optional<std::vector<Account>> Accounts();
    bool TouchLogin(const std::string& playerId, std::int64_t nowMs);
    // Whether the identifier once logged in to an account and was moved off it; nothing when the
    // read failed.
    std::optional<bool> IsRetiredLogin(std::string_view customId);
    // In one transaction: `newCustomId` becomes the account's login identifier, the old one is
    // retired for good, and `data` is written as the account's private user data. Refused with
    // InvalidParams when newCustomId already belongs to an account or was retired, and with
    // AccountNotFound for an unknown player.
    BackendOutcome<BackendDone> RelinkLogin(const std::string& playerId, std::string_view newCustomId,
                                            const std::map<std::string, std::string>& data,
                                            std::int64_t nowMs);
    bool SetDisplayName(const std::string& playerId, const std::string& displayName);

    // --- User data ---
    std::optional<std::map<std::string, UserDataRecord>> UserData(const std::string& playerId);
    bool WriteUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                       UserDataPermission permission, std::int64_t nowMs);
    bool RemoveUserData(const std::string& playerId, const std::vector<std::string>& keys);
    // One key's value; nothing when the key is absent or the read failed.
    std::optional<std::string> UserValue(const std::string& playerId, const std::string& key);

    // --- Grants: collected once, in one transaction, and recorded ---
    struct Redemption {
        std::string key;
        std::int64_t amount = 0;
        std::int64_t redeemedMs = 0;
    };
    // Reads the player's `key`, which must hold a non-zero whole number of magnitude at most
    // `maxMagnitude`; removes it, records the redemption and answers the amount. A suspended
    // account ("Pena" is "true") is refused with AccountSuspended; no valid grant (none, 0, not a
    // whole number, too large) answers NothingToRedeem and leaves the key as it is.
    BackendOutcome<std::int64_t> RedeemGrant(const std::string& playerId, const std::string& key,
                                             std::int64_t maxMagnitude, std::int64_t nowMs);
    // Every redemption of the player, oldest first.
    std::optional<std::vector<Redemption>> Redemptions(const std::string& playerId);

    // --- Title data ---
    std::optional<std::map<std::string, std::string>> TitleData();
    bool SetTitleData(const std::string& key, const std::string& value);
    bool RemoveTitleData(const std::string& key);

    // --- Statistics: each keeps the highest value; ties rank by who reached it first. ---
    bool RaiseStatistics(const std::string& playerId, const std::vector<StatisticUpdate>& updates,
                         std::int64_t nowMs);
    std::optional<std::vector<BoardRow>> Board(const std::string& statisticName);

    // --- Friends, in the order they were added ---
    std::optional<std::vector<Account>> Friends(const std::string& playerId);
    std::optional<bool> IsFriend(const std::string& playerId, const std::string& friendId);
    bool AddFriend(const std::string& playerId, const std::string& friendId);
    bool RemoveFriend(const std::string& playerId, const std::string& friendId);

    // --- Inventory; expired items are gone ---
    std::optional<std::vector<InventoryItem>> Items(const std::string& playerId, std::int64_t nowMs);
    // The instance id is made here; the rest of `item` is kept as given.
    std::optional<InventoryItem> GrantItem(const std::string& playerId, InventoryItem item);
    BackendOutcome<ConsumeItemResult> ConsumeItem(const std::string& playerId,
                                                  const std::string& itemInstanceId, int count,
                                                  std::int64_t nowMs);

    // --- Files. Uploads are open until finalized or aborted; tokens address the bytes. ---
    std::optional<bool> HasOpenUpload(const std::string& entityId, const std::string& fileName);
    std::optional<std::string> OpenUpload(const std::string& entityId, const std::string& fileName);
    bool AbortUpload(const std::string& entityId, const std::string& fileName);
    // Fails with UploadNotFound when no upload is open or no bytes were put to it.
    BackendOutcome<BackendDone> FinalizeUploads(const std::string& entityId,
                                                const std::vector<std::string>& names, std::int64_t nowMs);
    // The upload a token belongs to; false when the token is unknown.
    std::optional<bool> PutUploadBytes(const std::string& token, const std::vector<std::uint8_t>& bytes);
    struct FileRow {
        std::string fileName;
        std::int64_t size = 0;
        std::int64_t lastModifiedMs = 0;
    };
    std::optional<std::vector<FileRow>> Files(const std::string& entityId);
    std::optional<std::vector<std::uint8_t>> FileBytes(const std::string& entityId,
                                                       const std::string& fileName);

    // --- Server clock ---
    // Ten thousand years either way is more than any test of the calendar needs, and keeps machine
    // time plus the offset far from the ends of 64 bits.
    static constexpr std::int64_t MAX_CLOCK_OFFSET_MS = 3'650'000LL * 86'400'000;
    // An offset stored outside the bound reads as 0, like one that does not parse.
    std::int64_t ClockOffsetMs();
    // Refuses an offset outside +-MAX_CLOCK_OFFSET_MS.
    bool SetClockOffsetMs(std::int64_t offsetMs);

    // Random hexadecimal text of `bytes` random bytes, upper case (ids and tokens).
    static std::string RandomHex(std::size_t bytes);

private:
    enum class Identity { Empty, Ours, Unstamped, Foreign };
    Identity Identify(std::string& why);
    bool CreateSchema(const std::string& titleDataSeedPath);
    // Tables added after the first schema, made in files that predate them.
    bool AddLaterTables();
    bool Fail(std::string_view what);
    // The rows of WriteUserData, inside the caller's transaction.
    bool PutUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                     UserDataPermission permission, std::int64_t nowMs);
    std::optional<Account> FindAccount(std::string_view column, std::string_view value);

    sqlite::Database m_db;
    std::string m_lastError;
};

}  // namespace dg
