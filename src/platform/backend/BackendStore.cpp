/*
 * Keeps the accounts and all their data in one SQLite file. Open has to succeed first: it decides
 * whether the file is new, ours or foreign, then creates or extends the schema. Calls that read
 * before they write, or that write several rows, run in a transaction that rolls back unless it is
 * committed. Fail stores the reason for an SQL error in m_lastError, and the caller sees false,
 * nullopt or an Internal outcome. Times come in from the caller as milliseconds, and login
 * identifiers are kept only as hashes.
 */
#include "platform/backend/BackendStore.h"

#include <sodium.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/storage/OwnerOnlyFile.h"

namespace dg {
namespace {

// Run once on an empty file, and again in memory by Identify to learn which object names are ours.
// No foreign keys tie the tables together, so the methods below keep them consistent. The primary
// keys over two columns are what the ON CONFLICT clauses rely on. In inventory, a NULL
// remaining_uses is an item without a use count and a NULL expiration_ms one that does not expire.
constexpr const char* SCHEMA = R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE accounts(
    player_id TEXT PRIMARY KEY,
    entity_id TEXT NOT NULL UNIQUE,
    custom_id_hash TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '',
    created_ms INTEGER NOT NULL,
    last_login_ms INTEGER NOT NULL);
CREATE TABLE user_data(
    player_id TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    permission INTEGER NOT NULL,
    updated_ms INTEGER NOT NULL,
    PRIMARY KEY(player_id, key));
CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE statistics(
    player_id TEXT NOT NULL,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    reached_ms INTEGER NOT NULL,
    PRIMARY KEY(player_id, name));
CREATE TABLE friends(
    player_id TEXT NOT NULL,
    friend_id TEXT NOT NULL,
    PRIMARY KEY(player_id, friend_id));
CREATE TABLE inventory(
    instance_id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL,
    item_id TEXT NOT NULL,
    display_name TEXT NOT NULL,
    item_class TEXT NOT NULL,
    remaining_uses INTEGER,
    expiration_ms INTEGER);
CREATE TABLE files(
    entity_id TEXT NOT NULL,
    name TEXT NOT NULL,
    bytes BLOB,
    size INTEGER NOT NULL,
    modified_ms INTEGER NOT NULL,
    PRIMARY KEY(entity_id, name));
CREATE TABLE uploads(
    entity_id TEXT NOT NULL,
    name TEXT NOT NULL,
    token TEXT NOT NULL UNIQUE,
    put INTEGER NOT NULL DEFAULT 0,
    bytes BLOB,
    PRIMARY KEY(entity_id, name));
CREATE TABLE redemptions(
    player_id TEXT NOT NULL,
    key TEXT NOT NULL,
    amount INTEGER NOT NULL,
    redeemed_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS retired_logins(
    custom_id_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL,
    retired_ms INTEGER NOT NULL);
INSERT INTO meta(key, value) VALUES('schema', '1');
INSERT INTO meta(key, value) VALUES('clock_offset_ms', '0');
)sql";

// Uses no key and no salt, so one identifier gives the same text each time and can be found with a
// plain equality test in SQL. Changing the hash would cut existing accounts off from their
// identifiers.
std::string HashCustomId(std::string_view customId) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(customId.data()),
                       customId.size(), nullptr, 0);
    // Two digits for each byte and one place for the closing null: a 32-byte hash needs 65
    // characters.
    char hex[crypto_generichash_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

// Reads by position, so a query that feeds it must select the columns in the order of
// ACCOUNT_COLUMNS. Friends spells out the same order with its table prefix.
BackendStore::Account ReadAccount(const sqlite::Statement& s) {
    BackendStore::Account a;
    a.playerId = s.Text(0);
    a.entityId = s.Text(1);
    a.displayName = s.Text(2);
    a.createdMs = s.Int(3);
    a.lastLoginMs = s.Int(4);
    return a;
}

// Every object of a database's schema as "type name".
std::optional<std::set<std::string>> SchemaObjects(sqlite::Database& db) {
    // The list also holds the indexes SQLite makes by itself for PRIMARY KEY and UNIQUE, for
    // example "index sqlite_autoindex_accounts_1".
    auto s = db.Prepare("SELECT type, name FROM sqlite_schema");
    if (!s.Valid()) {
        return std::nullopt;
    }
    std::set<std::string> out;
    while (s.Step()) {
        out.insert(s.Text(0) + " " + s.Text(1));
    }
    // Step gives false both at the end and on an error; without this test a list cut short would
    // pass for the whole schema.
    if (s.Failed()) {
        return std::nullopt;
    }
    return out;
}

constexpr const char* ACCOUNT_COLUMNS = "player_id, entity_id, display_name, created_ms, last_login_ms";

// Run at each open of an existing database, hence IF NOT EXISTS. A table that is already there
// keeps its columns, so this can add a table but not change one. The definitions must match those
// in SCHEMA, or new and older files would differ.
constexpr const char* LATER_TABLES = R"sql(
CREATE TABLE IF NOT EXISTS redemptions(
    player_id TEXT NOT NULL,
    key TEXT NOT NULL,
    amount INTEGER NOT NULL,
    redeemed_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS retired_logins(
    custom_id_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL,
    retired_ms INTEGER NOT NULL);
)sql";

// A whole number in plain decimal ("30", "-1000", "+5"), nothing else: no spaces, no fraction, no
// exponent, nothing past 64 bits.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    // from_chars takes a leading minus but no plus, so "+5" is handed on as "5".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "30"
    // is read whole, while "1.5" stops after the 1 and is refused. A number past 64 bits sets ec,
    // and a lone "+" is empty by now.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string BackendStore::RandomHex(std::size_t bytes) {
    // Can be called again and again: sodium_init answers 1 when it already ran, and only a
    // negative result is a failure. The empty string returned then is this method's error value.
    if (sodium_init() < 0) {
        return {};
    }
    std::vector<unsigned char> buffer(bytes);
    randombytes_buf(buffer.data(), buffer.size());
    // sodium_bin2hex also writes a closing null, which needs one more place and is popped
    // afterwards. For 8 bytes that is 17 characters, of which 16 remain.
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), buffer.data(), buffer.size());
    hex.pop_back();
    // sodium_bin2hex writes lowercase letters; the identifiers use uppercase, so "0a3f" becomes
    // "0A3F".
    for (char& c : hex) {
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return hex;
}

// The false result lets callers write "return s.Run() || Fail(...)". It takes the database's
// message at this moment, so call it before another statement or a Close can replace that message.
bool BackendStore::Fail(std::string_view what) {
    m_lastError = std::string(what) + ": " + m_db.LastError();
    return false;
}

// The seed path matters only for a file that is still empty; an existing database keeps its own
// title data. Once the database is open, each failing way out closes it again, so a failed Open
// leaves no half-usable store.
bool BackendStore::Open(const std::string& path, const std::string& titleDataSeedPath) {
    if (sodium_init() < 0) {
        m_lastError = "no cryptographic random source";
        return false;
    }
    // A link or anything but a regular file is refused before SQLite sees it; a new file is made
    // owner-only from the start.
    if (!OwnerOnlyFile::Check(path, true, m_lastError)) {
        return false;
    }
    if (!m_db.Open(path, false)) {
        return Fail("open " + path);
    }
    // Only reads until the file is known to be ours: a foreign file keeps every byte and its mode.
    const auto refuse = [&](const std::string& why) {
        m_db.Close();
        m_lastError = "not a backend database: " + path + " (" + why + "); it is left untouched";
        return false;
    };
    std::string why;
    const Identity identity = Identify(why);
    if (identity == Identity::Foreign) {
        return refuse(why);
    }
    if (!OwnerOnlyFile::Tighten(path, m_lastError)) {
        m_db.Close();
        return false;
    }
    // Committed when a call returns, and a killed process leaves every finished write readable.
    if (!m_db.Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;")) {
        // Fail runs before Close, while the database still has the message of the failed call.
        Fail("open " + path);
        m_db.Close();
        return false;
    }
    // CreateSchema writes the stamp and the later tables too, so a new file needs none of the
    // steps below.
    if (identity == Identity::Empty) {
        if (!CreateSchema(titleDataSeedPath)) {
            m_db.Close();
            return false;
        }
        return true;
    }
    // A database made before files carried their application id: its schema is exactly ours, so it is
    // stamped as ours now.
    if (identity == Identity::Unstamped &&
        !m_db.Exec("PRAGMA application_id = " + std::to_string(APPLICATION_ID))) {
        Fail("stamp " + path);
        m_db.Close();
        return false;
    }
    if (!AddLaterTables()) {
        m_db.Close();
        return false;
    }
    return true;
}

// Sorts the file by its application id and its schema objects, using only reads. No objects and id
// 0 is Empty; another program's id, an unknown object or another schema version is Foreign; our
// objects with id 0 are Unstamped, and with our id Ours. So a file with id 0 and a table "notes"
// is Foreign. A failed read counts as Foreign as well, since SQLite may notice only at the first
// read that a file is no database.
BackendStore::Identity BackendStore::Identify(std::string& why) {
    auto id = m_db.Prepare("PRAGMA application_id");
    if (!id.Step()) {
        why = m_db.LastError();
        return Identity::Foreign;
    }
    const std::int64_t applicationId = id.Int(0);
    // Drops the finished statement, so that it is not left open on the file during the reads and
    // changes that follow.
    id = {};
    const auto objects = SchemaObjects(m_db);
    if (!objects) {
        why = m_db.LastError();
        return Identity::Foreign;
    }
    // The id must be 0 too: a file without tables that carries another program's id goes on to the
    // next check and is refused there.
    if (objects->empty() && applicationId == 0) {
        return Identity::Empty;
    }
    if (applicationId != 0 && applicationId != APPLICATION_ID) {
        why = "application id " + std::to_string(applicationId);
        return Identity::Foreign;
    }
    // Nothing but our tables and their own indexes: a trigger or a view would run on our writes. A
    // table of ours may still be missing, for a later version to add.
    static const auto ours = [] {
        // Built once per process by running the real schema in memory, so the expected names
        // include the automatic indexes just as SQLite names them. Should that fail, the set stays
        // empty and a file with any object in it is refused.
        sqlite::Database empty;
        std::set<std::string> names;
        if (empty.Open(":memory:") && empty.Exec(SCHEMA) && empty.Exec(LATER_TABLES)) {
            names = SchemaObjects(empty).value_or(std::set<std::string>{});
        }
        return names;
    }();
    for (const std::string& object : *objects) {
        if (ours.count(object) == 0) {
            why = "it holds " + object + ", which is not the backend's";
            return Identity::Foreign;
        }
    }
    // The object check lets a table of ours be missing. If that is meta, this query cannot run and
    // the file is refused here.
    auto version = m_db.Prepare("SELECT value FROM meta WHERE key = 'schema'");
    if (!version.Step() || version.Text(0) != "1") {
        why = "unknown schema version";
        return Identity::Foreign;
    }
    // Both have passed the same checks; Unstamped only tells Open to write the id.
    return applicationId == 0 ? Identity::Unstamped : Identity::Ours;
}

bool BackendStore::AddLaterTables() {
    return m_db.Exec(LATER_TABLES) || Fail("add tables");
}

// The seed is read and checked completely before the transaction starts. A bad seed therefore
// leaves the file without tables, and the next Open finds it Empty and tries again.
bool BackendStore::CreateSchema(const std::string& titleDataSeedPath) {
    std::map<std::string, std::string> seed;
    if (!titleDataSeedPath.empty()) {
        std::ifstream in(titleDataSeedPath, std::ios::binary);
        if (!in) {
            m_lastError = "title data seed unreadable: " + titleDataSeedPath;
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, a syntax error comes back as a discarded value, which the next test
        // catches.
        auto json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded() || !json.is_object()) {
            m_lastError = "title data seed is not a JSON object: " + titleDataSeedPath;
            return false;
        }
        for (const auto& [key, value] : json.items()) {
            // Values are stored as text and not converted: the seed has to say "5" in quotes, as a
            // bare 5 is refused.
            if (!value.is_string()) {
                m_lastError = "title data seed value of " + key + " is not text";
                return false;
            }
            seed[key] = value.get<std::string>();
        }
    }
    sqlite::Transaction tx(m_db);
    if (!tx.Began() || !m_db.Exec(SCHEMA) ||
        !m_db.Exec("PRAGMA application_id = " + std::to_string(APPLICATION_ID))) {
        return Fail("create schema");
    }
    auto insert = m_db.Prepare("INSERT INTO title_data(key, value) VALUES(?, ?)");
    for (const auto& [key, value] : seed) {
        // One prepared statement serves all rows; SQLite accepts new bindings only after a reset.
        insert.Reset();
        if (!insert.Bind(1, key).Bind(2, value).Run()) {
            return Fail("seed title data");
        }
    }
    if (!tx.Commit()) {
        return Fail("create schema");
    }
    return true;
}

// Hashes first, since the table holds no plain identifier. One that RelinkLogin has retired is not
// found here, because its hash in accounts was overwritten; IsRetiredLogin tells it apart from one
// never seen.
std::optional<BackendStore::Account> BackendStore::FindByCustomId(std::string_view customId) {
    auto s =
        m_db.Prepare(std::string("SELECT ") + ACCOUNT_COLUMNS + " FROM accounts WHERE custom_id_hash = ?");
    s.Bind(1, HashCustomId(customId));
    if (s.Step()) {
        return ReadAccount(s);
    }
    return std::nullopt;
}

std::optional<BackendStore::Account> BackendStore::FindByPlayerId(std::string_view playerId) {
    auto s = m_db.Prepare(std::string("SELECT ") + ACCOUNT_COLUMNS + " FROM accounts WHERE player_id = ?");
    s.Bind(1, playerId);
    if (s.Step()) {
        return ReadAccount(s);
    }
    return std::nullopt;
}

// Draws two separate random identifiers of 16 digits each, one for the player and one for the
// files. The UNIQUE and PRIMARY KEY rules make the insert fail on a collision or a second account
// for the same login identifier, so an existing account is never overwritten. The table of retired
// logins is not consulted here.
std::optional<BackendStore::Account> BackendStore::CreateAccount(std::string_view customId,
                                                                 std::int64_t nowMs) {
    Account a;
    a.playerId = RandomHex(8);
    a.entityId = RandomHex(8);
    a.createdMs = nowMs;
    a.lastLoginMs = nowMs;
    if (a.playerId.empty() || a.entityId.empty()) {
        m_lastError = "no cryptographic random source";
        return std::nullopt;
    }
    auto s = m_db.Prepare(
        "INSERT INTO accounts(player_id, entity_id, custom_id_hash, display_name, created_ms, last_login_ms) "
        "VALUES(?, ?, ?, '', ?, ?)");
    s.Bind(1, a.playerId).Bind(2, a.entityId).Bind(3, HashCustomId(customId)).Bind(4, nowMs).Bind(5, nowMs);
    if (!s.Run()) {
        Fail("create account");
        return std::nullopt;
    }
    return a;
}

std::optional<std::vector<BackendStore::Account>> BackendStore::Accounts() {
    // Oldest first; rowid settles accounts created in the same millisecond by the order of their
    // insertion.
    auto s =
        m_db.Prepare(std::string("SELECT ") + ACCOUNT_COLUMNS + " FROM accounts ORDER BY created_ms, rowid");
    if (!s.Valid()) {
        Fail("list accounts");
        return std::nullopt;
    }
    std::vector<Account> out;
    while (s.Step()) {
        out.push_back(ReadAccount(s));
    }
    return out;
}

// Three answers: true, false, and nullopt when the table could not be read.
std::optional<bool> BackendStore::IsRetiredLogin(std::string_view customId) {
    auto s = m_db.Prepare("SELECT 1 FROM retired_logins WHERE custom_id_hash = ?");
    if (!s.Valid()) {
        Fail("read retired logins");
        return std::nullopt;
    }
    s.Bind(1, HashCustomId(customId));
    const bool found = s.Step();
    // A false Step may also be an error, and that must not be taken for "not retired".
    if (s.Failed()) {
        Fail("read retired logins");
        return std::nullopt;
    }
    return found;
}

// Moves an account to a new login identifier and writes the data that goes with the move, all in
// one transaction. If an account with hash A moves to B, accounts then holds B and retired_logins
// holds A; a later move back to A is refused as taken. The player's identifier and other rows stay
// as they are. The data is written as Private.
BackendOutcome<BackendDone> BackendStore::RelinkLogin(const std::string& playerId,
                                                      std::string_view newCustomId,
                                                      const std::map<std::string, std::string>& data,
                                                      std::int64_t nowMs) {
    using Out = BackendOutcome<BackendDone>;
    auto internal = [this](std::string_view what) {
        Fail(what);
        return Out::Failure(BackendErrorCode::Internal, m_lastError);
    };
    const std::string newHash = HashCustomId(newCustomId);
    sqlite::Transaction tx(m_db);
    if (!tx.Began()) {
        return internal("relink login");
    }
    auto current = m_db.Prepare("SELECT custom_id_hash FROM accounts WHERE player_id = ?");
    current.Bind(1, playerId);
    if (!current.Valid()) {
        return internal("relink login");
    }
    // No row means an unknown player, but Step also gives false on an error, and the two get
    // different codes.
    if (!current.Step()) {
        return current.Failed() ? internal("relink login")
                                : Out::Failure(BackendErrorCode::AccountNotFound, "no such player");
    }
    const std::string oldHash = current.Text(0);
    // Ends the read before the same row is updated below.
    current.Reset();
    // An identifier stands for one account, once: never one that logs in elsewhere or was retired.
    auto taken = m_db.Prepare(
        "SELECT 1 FROM accounts WHERE custom_id_hash = ?1 UNION ALL "
        "SELECT 1 FROM retired_logins WHERE custom_id_hash = ?1");
    // Both halves of the query name ?1, so one binding fills them. The account's present
    // identifier counts as taken too, so relinking to the same one is refused.
    taken.Bind(1, newHash);
    if (!taken.Valid()) {
        return internal("relink login");
    }
    if (taken.Step()) {
        return Out::Failure(BackendErrorCode::InvalidParams, "the new login identifier is taken");
    }
    if (taken.Failed()) {
        return internal("relink login");
    }
    taken.Reset();
    auto retire =
        m_db.Prepare("INSERT INTO retired_logins(custom_id_hash, player_id, retired_ms) VALUES(?, ?, ?)");
    retire.Bind(1, oldHash).Bind(2, playerId).Bind(3, nowMs);
    auto link = m_db.Prepare("UPDATE accounts SET custom_id_hash = ? WHERE player_id = ?");
    link.Bind(1, newHash).Bind(2, playerId);
    // Retiring works with the old hash read above, so it does not depend on the row that the
    // second statement changes.
    if (!retire.Run() || !link.Run()) {
        return internal("relink login");
    }
    // PutUserData, not WriteUserData: the latter begins a transaction of its own, and SQLite does
    // not nest them.
    if (!PutUserData(playerId, data, UserDataPermission::Private, nowMs) || !tx.Commit()) {
        return internal("relink login");
    }
    return Out::Success(BackendDone{});
}

// An unknown player changes no row and is no SQL error, so the answer is still true.
// SetDisplayName behaves the same way.
bool BackendStore::TouchLogin(const std::string& playerId, std::int64_t nowMs) {
    auto s = m_db.Prepare("UPDATE accounts SET last_login_ms = ? WHERE player_id = ?");
    s.Bind(1, nowMs).Bind(2, playerId);
    return s.Run() || Fail("record login");
}

bool BackendStore::SetDisplayName(const std::string& playerId, const std::string& displayName) {
    auto s = m_db.Prepare("UPDATE accounts SET display_name = ? WHERE player_id = ?");
    s.Bind(1, displayName).Bind(2, playerId);
    return s.Run() || Fail("set display name");
}

// A player without data gives an empty map; nullopt is kept for a query that could not be
// prepared.
std::optional<std::map<std::string, UserDataRecord>> BackendStore::UserData(const std::string& playerId) {
    auto s = m_db.Prepare("SELECT key, value, permission, updated_ms FROM user_data WHERE player_id = ?");
    if (!s.Valid()) {
        Fail("read user data");
        return std::nullopt;
    }
    s.Bind(1, playerId);
    std::map<std::string, UserDataRecord> out;
    while (s.Step()) {
        UserDataRecord r;
        r.value = s.Text(1);
        // Only a stored 1 is Public. Any other number reads as Private, so an unexpected value
        // does not expose the entry.
        r.permission = s.Int(2) == 1 ? UserDataPermission::Public : UserDataPermission::Private;
        r.lastUpdatedMs = s.Int(3);
        out[s.Text(0)] = std::move(r);
    }
    return out;
}

// All entries are written or none: leaving before the commit undoes the rows already put.
bool BackendStore::WriteUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                                 UserDataPermission permission, std::int64_t nowMs) {
    sqlite::Transaction tx(m_db);
    if (!tx.Began() || !PutUserData(playerId, data, permission, nowMs) || !tx.Commit()) {
        return Fail("write user data");
    }
    return true;
}

// Begins no transaction and records no error, so the caller must do both, as WriteUserData and
// RelinkLogin do. An existing key gets the new value, permission and time, and keys not in the map
// stay: writing only "a" over stored "a" and "b" leaves "b" alone.
bool BackendStore::PutUserData(const std::string& playerId, const std::map<std::string, std::string>& data,
                               UserDataPermission permission, std::int64_t nowMs) {
    auto s = m_db.Prepare(
        "INSERT INTO user_data(player_id, key, value, permission, updated_ms) VALUES(?, ?, ?, ?, ?) "
        "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, permission = excluded.permission, "
        "updated_ms = excluded.updated_ms");
    for (const auto& [key, value] : data) {
        s.Reset();
        s.Bind(1, playerId).Bind(2, key).Bind(3, value);
        s.Bind(4, permission == UserDataPermission::Public ? 1 : 0).Bind(5, nowMs);
        if (!s.Run()) {
            return false;
        }
    }
    return true;
}

// A key that is not stored deletes no row and is no error, so removing twice works. One failed
// delete undoes the whole list.
bool BackendStore::RemoveUserData(const std::string& playerId, const std::vector<std::string>& keys) {
    sqlite::Transaction tx(m_db);
    if (!tx.Began()) {
        return Fail("remove user data");
    }
    auto s = m_db.Prepare("DELETE FROM user_data WHERE player_id = ? AND key = ?");
    for (const auto& key : keys) {
        s.Reset();
        if (!s.Bind(1, playerId).Bind(2, key).Run()) {
            return Fail("remove user data");
        }
    }
    return tx.Commit() || Fail("remove user data");
}

// Uses the store's one connection, so inside RedeemGrant it reads within that call's transaction.
std::optional<std::string> BackendStore::UserValue(const std::string& playerId, const std::string& key) {
    auto s = m_db.Prepare("SELECT value FROM user_data WHERE player_id = ? AND key = ?");
    s.Bind(1, playerId).Bind(2, key);
    if (!s.Step()) {
        return std::nullopt;
    }
    return s.Text(0);
}

// Pays out a grant that waits as text under a user data key, then deletes it and keeps a record.
// With maxMagnitude 100, "30" gives 30 and "-100" gives -100, while "0", "101" and "1.5" give
// NothingToRedeem and stay stored.
BackendOutcome<std::int64_t> BackendStore::RedeemGrant(const std::string& playerId, const std::string& key,
                                                       std::int64_t maxMagnitude, std::int64_t nowMs) {
    using Out = BackendOutcome<std::int64_t>;
    auto internal = [this](std::string_view what) {
        Fail(what);
        return Out::Failure(BackendErrorCode::Internal, m_lastError);
    };
    // Read, check, remove and record under one write lock: two devices redeeming at once cannot
    // both see the grant. Every way out but the commit rolls back.
    sqlite::Transaction tx(m_db);
    if (!tx.Began()) {
        return internal("redeem grant");
    }
    // A missing entry is nullopt and so not equal to "true". The comparison is exact: "True" does
    // not suspend.
    if (UserValue(playerId, "Pena") == std::optional<std::string>("true")) {
        return Out::Failure(BackendErrorCode::AccountSuspended, "the account is suspended");
    }
    const std::optional<std::string> text = UserValue(playerId, key);
    const std::optional<std::int64_t> amount = text ? WholeNumber(*text) : std::nullopt;
    // The test for a value comes first, because the ones after it read through the optional.
    if (!amount || *amount == 0 || *amount > maxMagnitude || *amount < -maxMagnitude) {
        return Out::Failure(BackendErrorCode::NothingToRedeem, "no grant to redeem");
    }
    // Deleting the entry is what stops a second payment: the next call finds no text and answers
    // NothingToRedeem.
    auto remove = m_db.Prepare("DELETE FROM user_data WHERE player_id = ? AND key = ?");
    remove.Bind(1, playerId).Bind(2, key);
    auto record =
        m_db.Prepare("INSERT INTO redemptions(player_id, key, amount, redeemed_ms) VALUES(?, ?, ?, ?)");
    record.Bind(1, playerId).Bind(2, key).Bind(3, *amount).Bind(4, nowMs);
    // The commit comes last and only when both writes worked, so no grant disappears without its
    // record.
    if (!remove.Run() || !record.Run() || !tx.Commit()) {
        return internal("redeem grant");
    }
    return Out::Success(*amount);
}

// Oldest first, with rowid keeping the order of insertion for equal times.
std::optional<std::vector<BackendStore::Redemption>> BackendStore::Redemptions(const std::string& playerId) {
    auto s = m_db.Prepare(
        "SELECT key, amount, redeemed_ms FROM redemptions WHERE player_id = ? ORDER BY redeemed_ms, rowid");
    if (!s.Valid()) {
        Fail("read redemptions");
        return std::nullopt;
    }
    s.Bind(1, playerId);
    std::vector<Redemption> out;
    while (s.Step()) {
        out.push_back({s.Text(0), s.Int(1), s.Int(2)});
    }
    return out;
}

std::optional<std::map<std::string, std::string>> BackendStore::TitleData() {
    auto s = m_db.Prepare("SELECT key, value FROM title_data");
    if (!s.Valid()) {
        Fail("read title data");
        return std::nullopt;
    }
    std::map<std::string, std::string> out;
    while (s.Step()) {
        out[s.Text(0)] = s.Text(1);
    }
    return out;
}

// Adds the key or replaces its value, so callers need not know whether it exists.
bool BackendStore::SetTitleData(const std::string& key, const std::string& value) {
    auto s = m_db.Prepare(
        "INSERT INTO title_data(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = "
        "excluded.value");
    s.Bind(1, key).Bind(2, value);
    return s.Run() || Fail("set title data");
}

// Removing an absent key succeeds.
bool BackendStore::RemoveTitleData(const std::string& key) {
    auto s = m_db.Prepare("DELETE FROM title_data WHERE key = ?");
    s.Bind(1, key);
    return s.Run() || Fail("remove title data");
}

// Keeps each player's best value per statistic. With 50 stored at time 10, an update to 40 or 50
// changes nothing, and 70 at time 30 stores 70 and 30. An update that is not higher still counts
// as success. The first value is inserted however low it is, and a name listed twice ends with the
// higher value.
bool BackendStore::RaiseStatistics(const std::string& playerId, const std::vector<StatisticUpdate>& updates,
                                   std::int64_t nowMs) {
    sqlite::Transaction tx(m_db);
    if (!tx.Began()) {
        return Fail("update statistics");
    }
    // Only a higher value replaces the kept one, and only then does the time it was reached move.
    auto s = m_db.Prepare(
        "INSERT INTO statistics(player_id, name, value, reached_ms) VALUES(?, ?, ?, ?) "
        "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value, reached_ms = excluded.reached_ms "
        "WHERE excluded.value > statistics.value");
    for (const auto& u : updates) {
        s.Reset();
        s.Bind(1, playerId).Bind(2, u.name).Bind(3, static_cast<std::int64_t>(u.value)).Bind(4, nowMs);
        if (!s.Run()) {
            return Fail("update statistics");
        }
    }
    return tx.Commit() || Fail("update statistics");
}

// Equal values rank by who reached them first, which works because RaiseStatistics leaves the time
// alone when a value is merely matched. The player identifier settles what is left, so the order
// is the same on each call. The inner join leaves out statistics that have no account.
std::optional<std::vector<BackendStore::BoardRow>> BackendStore::Board(const std::string& statisticName) {
    auto s = m_db.Prepare(
        "SELECT s.player_id, a.display_name, s.value FROM statistics s JOIN accounts a ON a.player_id = "
        "s.player_id "
        "WHERE s.name = ? ORDER BY s.value DESC, s.reached_ms ASC, s.player_id ASC");
    if (!s.Valid()) {
        Fail("read leaderboard");
        return std::nullopt;
    }
    s.Bind(1, statisticName);
    std::vector<BoardRow> out;
    while (s.Step()) {
        out.push_back({s.Text(0), s.Text(1), static_cast<std::int32_t>(s.Int(2))});
    }
    return out;
}

// Follows only the rows in which this player is the owner, in the order the friends were added.
// The column order is the one ReadAccount expects.
std::optional<std::vector<BackendStore::Account>> BackendStore::Friends(const std::string& playerId) {
    auto s = m_db.Prepare(
        "SELECT a.player_id, a.entity_id, a.display_name, a.created_ms, a.last_login_ms FROM friends f "
        "JOIN accounts a ON a.player_id = f.friend_id WHERE f.player_id = ? ORDER BY f.rowid");
    if (!s.Valid()) {
        Fail("read friends");
        return std::nullopt;
    }
    s.Bind(1, playerId);
    std::vector<Account> out;
    while (s.Step()) {
        out.push_back(ReadAccount(s));
    }
    return out;
}

// Looks in one direction only: a row from A to B does not make A a friend of B in the other
// direction.
std::optional<bool> BackendStore::IsFriend(const std::string& playerId, const std::string& friendId) {
    auto s = m_db.Prepare("SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?");
    if (!s.Valid()) {
        Fail("read friends");
        return std::nullopt;
    }
    s.Bind(1, playerId).Bind(2, friendId);
    return s.Step();
}

// Writes a single row, from the player to the friend. A pair that is already stored breaks the
// primary key and fails, whereas RemoveFriend accepts a pair that is not there.
bool BackendStore::AddFriend(const std::string& playerId, const std::string& friendId) {
    auto s = m_db.Prepare("INSERT INTO friends(player_id, friend_id) VALUES(?, ?)");
    s.Bind(1, playerId).Bind(2, friendId);
    return s.Run() || Fail("add friend");
}

bool BackendStore::RemoveFriend(const std::string& playerId, const std::string& friendId) {
    auto s = m_db.Prepare("DELETE FROM friends WHERE player_id = ? AND friend_id = ?");
    s.Bind(1, playerId).Bind(2, friendId);
    return s.Run() || Fail("remove friend");
}

// Expired items are hidden by the query, not deleted. The end is exclusive: an item expiring at
// 1000 is listed at 999 and gone at 1000.
std::optional<std::vector<InventoryItem>> BackendStore::Items(const std::string& playerId,
                                                              std::int64_t nowMs) {
    auto s = m_db.Prepare(
        "SELECT item_id, instance_id, display_name, item_class, remaining_uses, expiration_ms FROM inventory "
        "WHERE player_id = ? AND (expiration_ms IS NULL OR expiration_ms > ?) ORDER BY rowid");
    if (!s.Valid()) {
        Fail("read inventory");
        return std::nullopt;
    }
    s.Bind(1, playerId).Bind(2, nowMs);
    std::vector<InventoryItem> out;
    while (s.Step()) {
        InventoryItem item;
        item.itemId = s.Text(0);
        item.itemInstanceId = s.Text(1);
        item.displayName = s.Text(2);
        item.itemClass = s.Text(3);
        // The optional stays empty for NULL. Reading the column anyway would give 0, which would
        // look like an item with no uses left.
        if (!s.IsNull(4)) {
            item.remainingUses = static_cast<std::int32_t>(s.Int(4));
        }
        if (!s.IsNull(5)) {
            item.expirationMs = s.Int(5);
        }
        out.push_back(std::move(item));
    }
    return out;
}

// Takes the item by value, replaces whatever instance identifier it carries with a fresh one, and
// returns that copy. The caller learns the new identifier only from the result.
std::optional<InventoryItem> BackendStore::GrantItem(const std::string& playerId, InventoryItem item) {
    item.itemInstanceId = RandomHex(8);
    auto s = m_db.Prepare(
        "INSERT INTO inventory(instance_id, player_id, item_id, display_name, item_class, remaining_uses, "
        "expiration_ms) VALUES(?, ?, ?, ?, ?, ?, ?)");
    s.Bind(1, item.itemInstanceId).Bind(2, playerId).Bind(3, item.itemId).Bind(4, item.displayName);
    s.Bind(5, item.itemClass);
    // Absent values are bound as NULL, the form Items and ConsumeItem test for.
    if (item.remainingUses) {
        s.Bind(6, static_cast<std::int64_t>(*item.remainingUses));
    } else {
        s.BindNull(6);
    }
    if (item.expirationMs) {
        s.Bind(7, *item.expirationMs);
    } else {
        s.BindNull(7);
    }
    if (!s.Run()) {
        Fail("grant item");
        return std::nullopt;
    }
    return item;
}

// Checks and lowers the use count in one transaction, so the number checked is the number reduced.
// With 3 uses left, a count of 1 leaves 2, a count of 3 deletes the row and answers 0, and a count
// of 5 is refused with nothing changed.
BackendOutcome<ConsumeItemResult> BackendStore::ConsumeItem(const std::string& playerId,
                                                            const std::string& itemInstanceId, int count,
                                                            std::int64_t nowMs) {
    using Out = BackendOutcome<ConsumeItemResult>;
    sqlite::Transaction tx(m_db);
    if (!tx.Began()) {
        Fail("consume item");
        return Out::Failure(BackendErrorCode::Internal, m_lastError);
    }
    // Has the same expiry rule as Items, and asks for the owner too: an expired item or another
    // player's is reported as not found.
    auto find = m_db.Prepare(
        "SELECT remaining_uses FROM inventory WHERE instance_id = ? AND player_id = ? "
        "AND (expiration_ms IS NULL OR expiration_ms > ?)");
    find.Bind(1, itemInstanceId).Bind(2, playerId).Bind(3, nowMs);
    if (!find.Step()) {
        return Out::Failure(BackendErrorCode::ItemNotFound, "no such item");
    }
    // Must come before the number is read, as NULL would read as 0 uses.
    if (find.IsNull(0)) {
        return Out::Failure(BackendErrorCode::InsufficientUses, "the item has no uses to consume");
    }
    const std::int64_t remaining = find.Int(0);
    if (count > remaining) {
        return Out::Failure(BackendErrorCode::InsufficientUses, "the item has fewer uses left");
    }
    const std::int64_t left = remaining - count;
    // A used-up item leaves the inventory instead of staying with 0 uses. The two statements take
    // different parameters, hence the two ways of binding below.
    auto write = left == 0 ? m_db.Prepare("DELETE FROM inventory WHERE instance_id = ?")
                           : m_db.Prepare("UPDATE inventory SET remaining_uses = ? WHERE instance_id = ?");
    if (left == 0) {
        write.Bind(1, itemInstanceId);
    } else {
        write.Bind(1, left).Bind(2, itemInstanceId);
    }
    if (!write.Run() || !tx.Commit()) {
        Fail("consume item");
        return Out::Failure(BackendErrorCode::Internal, m_lastError);
    }
    return Out::Success({itemInstanceId, static_cast<std::int32_t>(left)});
}

// True from OpenUpload until the upload is finalized or aborted, whether or not its bytes have
// arrived.
std::optional<bool> BackendStore::HasOpenUpload(const std::string& entityId, const std::string& fileName) {
    auto s = m_db.Prepare("SELECT 1 FROM uploads WHERE entity_id = ? AND name = ?");
    if (!s.Valid()) {
        Fail("read uploads");
        return std::nullopt;
    }
    s.Bind(1, entityId).Bind(2, fileName);
    return s.Step();
}

// Starts an upload with no bytes and put at 0, known from then on by a random token of 32 digits.
// The primary key allows one open upload per entity and file name, so a second one fails until the
// first is finalized or aborted.
std::optional<std::string> BackendStore::OpenUpload(const std::string& entityId,
                                                    const std::string& fileName) {
    std::string token = RandomHex(16);
    auto s = m_db.Prepare("INSERT INTO uploads(entity_id, name, token) VALUES(?, ?, ?)");
    s.Bind(1, entityId).Bind(2, fileName).Bind(3, token);
    if (token.empty() || !s.Run()) {
        Fail("open upload");
        return std::nullopt;
    }
    return token;
}

// Discards bytes already put along with the row; the stored file of that name is untouched. With
// no upload open it still succeeds.
bool BackendStore::AbortUpload(const std::string& entityId, const std::string& fileName) {
    auto s = m_db.Prepare("DELETE FROM uploads WHERE entity_id = ? AND name = ?");
    s.Bind(1, entityId).Bind(2, fileName);
    return s.Run() || Fail("abort upload");
}

// Moves finished uploads into files, all the names or none. If the second of two names has no
// bytes yet, the first goes back to being an open upload. A name given twice fails as well, since
// its upload is already gone the second time.
BackendOutcome<BackendDone> BackendStore::FinalizeUploads(const std::string& entityId,
                                                          const std::vector<std::string>& names,
                                                          std::int64_t nowMs) {
    using Out = BackendOutcome<BackendDone>;
    sqlite::Transaction tx(m_db);
    if (!tx.Began()) {
        Fail("finalize upload");
        return Out::Failure(BackendErrorCode::Internal, m_lastError);
    }
    for (const auto& name : names) {
        auto find = m_db.Prepare("SELECT put, bytes FROM uploads WHERE entity_id = ? AND name = ?");
        find.Bind(1, entityId).Bind(2, name);
        // The put flag decides, not the bytes: an upload of zero bytes is finished, one that never
        // received any is not.
        if (!find.Step() || find.Int(0) == 0) {
            return Out::Failure(BackendErrorCode::UploadNotFound, "no finished upload of " + name);
        }
        std::vector<std::uint8_t> bytes = find.Blob(1);
        // Replaces an older file of the same name. The size gets its own column, so Files can list
        // it without loading the contents.
        auto store = m_db.Prepare(
            "INSERT INTO files(entity_id, name, bytes, size, modified_ms) VALUES(?, ?, ?, ?, ?) "
            "ON CONFLICT(entity_id, name) DO UPDATE SET bytes = excluded.bytes, size = excluded.size, "
            "modified_ms = excluded.modified_ms");
        store.Bind(1, entityId).Bind(2, name).BindBlob(3, bytes);
        store.Bind(4, static_cast<std::int64_t>(bytes.size())).Bind(5, nowMs);
        auto drop = m_db.Prepare("DELETE FROM uploads WHERE entity_id = ? AND name = ?");
        drop.Bind(1, entityId).Bind(2, name);
        if (!store.Run() || !drop.Run()) {
            Fail("finalize upload");
            return Out::Failure(BackendErrorCode::Internal, m_lastError);
        }
    }
    if (!tx.Commit()) {
        Fail("finalize upload");
        return Out::Failure(BackendErrorCode::Internal, m_lastError);
    }
    return Out::Success({});
}

// The token alone finds the upload. A second put before the finalizing replaces the first bytes.
std::optional<bool> BackendStore::PutUploadBytes(const std::string& token,
                                                 const std::vector<std::uint8_t>& bytes) {
    auto s = m_db.Prepare("UPDATE uploads SET put = 1, bytes = ? WHERE token = ?");
    s.BindBlob(1, bytes).Bind(2, token);
    if (!s.Run()) {
        Fail("put upload bytes");
        return std::nullopt;
    }
    // An unknown or finished token matches no row, which is no SQL error: it gives false, while
    // nullopt is a failed statement.
    return m_db.Changes() > 0;
}

std::optional<std::vector<BackendStore::FileRow>> BackendStore::Files(const std::string& entityId) {
    auto s = m_db.Prepare("SELECT name, size, modified_ms FROM files WHERE entity_id = ? ORDER BY name");
    if (!s.Valid()) {
        Fail("list files");
        return std::nullopt;
    }
    s.Bind(1, entityId);
    std::vector<FileRow> out;
    while (s.Step()) {
        out.push_back({s.Text(0), s.Int(1), s.Int(2)});
    }
    return out;
}

// An empty stored file still has a row and so gives an empty vector, not nullopt.
std::optional<std::vector<std::uint8_t>> BackendStore::FileBytes(const std::string& entityId,
                                                                 const std::string& fileName) {
    auto s = m_db.Prepare("SELECT bytes FROM files WHERE entity_id = ? AND name = ?");
    s.Bind(1, entityId).Bind(2, fileName);
    if (!s.Step()) {
        return std::nullopt;
    }
    return s.Blob(0);
}

// Falls back to 0, the unshifted clock, when the entry is missing, is not wholly a number or is
// out of range: "5000" gives 5000 and "5000x" gives 0.
std::int64_t BackendStore::ClockOffsetMs() {
    auto s = m_db.Prepare("SELECT value FROM meta WHERE key = 'clock_offset_ms'");
    if (!s.Step()) {
        return 0;
    }
    const std::string text = s.Text(0);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool parsed = ec == std::errc() && end == text.data() + text.size();
    // Applies the limits of SetClockOffsetMs again, because the text in the file need not have
    // been written by it.
    return parsed && value >= -MAX_CLOCK_OFFSET_MS && value <= MAX_CLOCK_OFFSET_MS ? value : 0;
}

bool BackendStore::SetClockOffsetMs(std::int64_t offsetMs) {
    // Refused before anything is written, so the earlier offset stays in force. Both limits
    // themselves are allowed.
    if (offsetMs < -MAX_CLOCK_OFFSET_MS || offsetMs > MAX_CLOCK_OFFSET_MS) {
        m_lastError = "set clock offset: " + std::to_string(offsetMs) + " ms is beyond ten thousand years";
        return false;
    }
    auto s = m_db.Prepare(
        "INSERT INTO meta(key, value) VALUES('clock_offset_ms', ?) ON CONFLICT(key) DO UPDATE SET value = "
        "excluded.value");
    // The meta table holds text, so the number goes in as plain decimal, such as "-1000", which
    // ClockOffsetMs can read back.
    s.Bind(1, std::to_string(offsetMs));
    return s.Run() || Fail("set clock offset");
}

}  // namespace dg
