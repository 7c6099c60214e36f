/*
 * Stores typed values under string keys in one SQLite table, with a memory cache in front. The
 * file is opened on first need and inspected, and one that is not ours is renamed away before a
 * fresh one is made. Reads go through Find, which also remembers absent keys; writes run in SQLite
 * first and reach memory only when the statement succeeded. Inside Transact they collect in a
 * pending map that joins the cache after the commit, so a batch rolled back leaves the cached rows
 * as they were. A typed read that meets a value it cannot decode reports it and returns the
 * default.
 */
#include "platform/storage/KeyValueDatabase.h"

#include "platform/storage/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <system_error>
#include <utility>

namespace dg {
namespace {

// Bumped only with a migration: a file of another version is not read as ours.
constexpr std::int64_t FORMAT_VERSION = 1;

// Kept byte for byte: the schema check compares the stored statement with this text.
constexpr std::string_view CREATE_TABLE =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// What SQLite may leave beside a database, each name made by adding to the full file name.
constexpr std::array<const char*, 3> SIDECARS = {"-wal", "-shm", "-journal"};

// Adds to the whole name and replaces no extension: save.sqlite with -wal gives save.sqlite-wal,
// the name SQLite itself uses.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += std::string(suffix);
    return out;
}

// Looks at the name itself and not at what it points to, so a dangling link counts as present.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Errors are dropped, and a missing file is not one. A caller that must know the outcome looks
// again, as DeleteFile does.
void RemoveWithSidecars(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    for (const char* suffix : SIDECARS) {
        std::filesystem::remove(WithSuffix(path, suffix), ec);
    }
}

// A rename is only durable once its directory entry is on disk.
void SyncDirectory(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    // A bare file name has an empty parent, which open would reject; its folder is the current
    // one.
    if (dir.empty()) {
        dir = ".";
    }
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Returns true only after the bytes are synced, so that the rename in ReplaceWith cannot give the
// real name to data that is not on disk yet. On failure a partial file may remain, and the caller
// removes it.
bool WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                    std::string& error) {
    // The staged name was cleared just before: a file that appears under it meanwhile is not ours.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    // One write may take less than it was offered: if 4 of 10 bytes go out, the next round starts
    // at offset 4 with 6 left.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

// Judges the connection's latest error, so it has to run before another call replaces it. The mask
// reduces an extended code to its primary one: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11,
// SQLITE_CORRUPT. Other errors, such as a busy file, say nothing against the contents.
bool IsDamage(sqlite::Database& db) {
    int rc = db.Handle() ? sqlite3_errcode(db.Handle()) & 0xff : SQLITE_ERROR;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Takes the raw number because a tag read from a file may match no StoredType.
const char* TypeName(int tag) {
    switch (static_cast<StoredType>(tag)) {
        case StoredType::Bool:
            return "bool";
        case StoredType::Int:
            return "int";
        case StoredType::Float:
            return "float";
        case StoredType::String:
            return "string";
        case StoredType::IntList:
            return "int list";
        case StoredType::StringList:
            return "string list";
        case StoredType::StringGrid:
            return "string grid";
        case StoredType::RecordList:
            return "record list";
        case StoredType::Record:
            return "record";
        case StoredType::RecordTable:
            return "record table";
    }
    return "unknown type";
}

// A stored string read by GetInt gives "holds a string value, read as int".
std::string Mismatch(int stored, StoredType wanted) {
    return std::string("holds a ") + TypeName(stored) + " value, read as " +
           TypeName(static_cast<int>(wanted));
}

}  // namespace

KeyValueDatabase::KeyValueDatabase(std::filesystem::path path, Format format,
                                   StorageDiagnosticHook onDiagnostic)
    : m_path(std::move(path)), m_format(format), m_onDiagnostic(std::move(onDiagnostic)) {}

KeyValueDatabase::~KeyValueDatabase() {
    Close();
}

// False without a report when the file is missing and create is false, which readers take as
// "every key is absent".
bool KeyValueDatabase::EnsureOpen(bool create) {
    if (m_db.IsOpen()) {
        return true;
    }
    // Reads of a store that was never written leave no file behind, so "file exists" keeps its meaning.
    if (!create && !Exists(m_path)) {
        return false;
    }
    return OpenFile(create);
}

bool KeyValueDatabase::OpenFile(bool create) {
    // Two rounds at most: the second starts on a fresh file after a foreign one was moved aside.
    for (int round = 0; round < 2; ++round) {
        // A store that cannot be opened is tried again at the next access, so the same reason is
        // reported once and then stays quiet until it changes or an open succeeds. Closing first
        // matters too: EnsureOpen would take a half-prepared connection for a ready one.
        auto fail = [&](const std::string& why) {
            Close();
            if (why != m_lastOpenError) {
                m_lastOpenError = why;
                Report(StorageDiagnostic::Kind::OpenFailed, "", why);
            }
            return false;
        };
        // Every store holds something of the player's: never through a link, always owner-only.
        std::string refused;
        if (!OwnerOnlyFile::Prepare(m_path, create, refused)) {
            return fail(refused);
        }
        if (!m_db.Open(m_path.string(), true)) {
            return fail("cannot open: " + m_db.LastError());
        }

        std::string why;
        Verdict verdict = Inspect(m_db, false, why);
        if (verdict == Verdict::Unreadable) {
            return fail("cannot read: " + why);
        }
        if (verdict == Verdict::NotOurs) {
            Close();
            if (!MoveAside(why)) {
                return false;
            }
            // A reader needs no new file: the path is free now, and its key simply reads as
            // absent.
            if (!create) {
                return false;
            }
            continue;
        }

        sqlite::Statement mode = m_db.Prepare("PRAGMA journal_mode = WAL");
        if (!mode.Step() || mode.Text(0) != "wal") {
            return fail("cannot switch to WAL: " + m_db.LastError());
        }
        mode = {};
        if (!m_db.Exec("PRAGMA synchronous = NORMAL")) {
            return fail("cannot set synchronous mode: " + m_db.LastError());
        }
        if (verdict == Verdict::Empty && !InitialiseSchema()) {
            return fail("cannot create the table: " + m_db.LastError());
        }
        if (!PrepareStatements()) {
            return fail("cannot prepare statements: " + m_db.LastError());
        }
        m_lastOpenError.clear();
        return true;
    }
    return false;
}

bool KeyValueDatabase::InitialiseSchema() {
    // One transaction: a process killed half way leaves an empty file, which the next open adopts.
    sqlite::Transaction tx(m_db);
    if (!tx.Began()) {
        return false;
    }
    std::string sql = std::string(CREATE_TABLE) +
                      ";PRAGMA application_id = " + std::to_string(m_format.applicationId) +
                      ";PRAGMA user_version = " + std::to_string(FORMAT_VERSION) + ";";
    if (!m_db.Exec(sql)) {
        return false;
    }
    return tx.Commit();
}

// Prepared once per open and reused for each access, which is why each user resets its statement
// when done.
bool KeyValueDatabase::PrepareStatements() {
    m_select = m_db.Prepare("SELECT type, value FROM entries WHERE key = ?1");
    // Type and value are replaced together, so a key that turns from int to string cannot keep the
    // old tag.
    m_upsert = m_db.Prepare(
        "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    m_delete = m_db.Prepare("DELETE FROM entries WHERE key = ?1");
    return m_select.Valid() && m_upsert.Valid() && m_delete.Valid();
}

// Sorts a file by what must happen to it. NotOurs makes OpenFile move it aside, so an error that
// may pass has to come out as Unreadable, which leaves the file where it is. The reason is filled
// in for these two verdicts only.
KeyValueDatabase::Verdict KeyValueDatabase::Inspect(sqlite::Database& db, bool thorough,
                                                    std::string& why) const {
    auto failure = [&](const char* what) {
        why = std::string(what) + ": " + db.LastError();
        return IsDamage(db) ? Verdict::NotOurs : Verdict::Unreadable;
    };

    sqlite::Statement schema = db.Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema");
    if (!schema.Valid()) {
        return failure("not a database");
    }
    int objects = 0;
    bool onlyOurTable = true;
    while (schema.Step()) {
        ++objects;
        // The stored statement must match as well as the name, so a table called entries with
        // other columns is refused. Views, triggers and indexes are listed here too, and one of
        // them is enough to make the file foreign.
        if (schema.Text(0) != "table" || schema.Text(1) != "entries" || schema.Text(2) != "entries" ||
            schema.Text(3) != CREATE_TABLE) {
            onlyOurTable = false;
        }
    }
    // Step also returns false on an error, so the end of the rows has to be told from a read that
    // broke off.
    if (schema.Failed()) {
        return failure("not a database");
    }
    schema = {};

    auto pragmaInt = [&](const char* sql, std::int64_t& out) {
        sqlite::Statement st = db.Prepare(sql);
        if (!st.Step()) {
            return false;
        }
        out = st.Int(0);
        return true;
    };
    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    if (!pragmaInt("PRAGMA application_id", applicationId) || !pragmaInt("PRAGMA user_version", version)) {
        return failure("unreadable header");
    }

    // All three must be unset. A file without tables that carries another program's application id
    // goes on to the checks below and is refused.
    if (objects == 0 && applicationId == 0 && version == 0) {
        // A brand-new file, or one whose creation never committed.
        return Verdict::Empty;
    }
    // Identity is checked before contents, so the reason names the real difference: a file of
    // another format version with more tables is reported for its version, not for unexpected
    // tables.
    if (applicationId != m_format.applicationId) {
        why = std::string("not a ") + m_format.label + " file";
        return Verdict::NotOurs;
    }
    if (version != FORMAT_VERSION) {
        why = "unknown format version " + std::to_string(version);
        return Verdict::NotOurs;
    }
    if (objects != 1 || !onlyOurTable) {
        why = "unexpected tables";
        return Verdict::NotOurs;
    }

    // The full check also compares indexes with their tables, which the quick one leaves out to
    // save time. ReplaceWith asks for the full one.
    sqlite::Statement check = db.Prepare(thorough ? "PRAGMA integrity_check" : "PRAGMA quick_check");
    if (!check.Valid() || !check.Step()) {
        return failure("damaged");
    }
    // A sound database gives the single row "ok"; otherwise the first row already names a problem.
    if (check.Text(0) != "ok") {
        why = "damaged: " + check.Text(0);
        return Verdict::NotOurs;
    }
    return Verdict::Ours;
}

// Renames the file to the first free number: with .corrupt-1 taken it becomes .corrupt-2. The
// connection must be closed before the call. False stops OpenFile from making a new file at this
// path.
bool KeyValueDatabase::MoveAside(const std::string& why) {
    std::filesystem::path target;
    for (int n = 1;; ++n) {
        target = WithSuffix(m_path, ".corrupt-" + std::to_string(n));
        // A leftover journal also makes a number taken, because the renames below would replace
        // it, and it may belong to an earlier database.
        if (!Exists(target) && !Exists(WithSuffix(target, "-wal")) &&
            !Exists(WithSuffix(target, "-journal"))) {
            break;
        }
    }
    std::error_code ec;
    std::filesystem::rename(m_path, target, ec);
    if (ec) {
        Report(StorageDiagnostic::Kind::OpenFailed, "",
               why + "; could not be moved aside (" + ec.message() + "), so it is left untouched");
        return false;
    }
    // A journal left behind would be replayed into the fresh file: it travels with its database.
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path side = WithSuffix(m_path, suffix);
        if (Exists(side)) {
            std::filesystem::rename(side, WithSuffix(target, suffix), ec);
            if (ec) {
                Report(StorageDiagnostic::Kind::OpenFailed, "",
                       std::string("could not move ") + side.filename().string() + " aside: " + ec.message());
                return false;
            }
        }
    }
    // The -shm file is only an index to the WAL, which SQLite rebuilds, so it is not worth
    // keeping.
    std::filesystem::remove(WithSuffix(m_path, "-shm"), ec);
    SyncDirectory(m_path);
    Report(StorageDiagnostic::Kind::MovedAside, "", why + "; moved aside to " + target.string());
    return true;
}

// The cache is left alone. DeleteFile and ReplaceWith clear it themselves once the file has
// changed.
void KeyValueDatabase::Close() {
    // Statements first: a connection with live statements would stay open and keep its WAL.
    m_select = {};
    m_upsert = {};
    m_delete = {};
    m_db.Close();
}

void KeyValueDatabase::Report(StorageDiagnostic::Kind kind, std::string_view key, std::string message) {
    StorageDiagnostic d{kind, m_path.string(), std::string(key), std::move(message)};
    // A hook takes the place of the log; a diagnostic never goes to both.
    if (m_onDiagnostic) {
        m_onDiagnostic(d);
        return;
    }
    std::clog << "[" << m_format.label << "] " << d.file;
    if (!d.key.empty()) {
        std::clog << " key \"" << d.key << "\"";
    }
    std::clog << ": " << d.message << '\n';
}

// Reports a key once, so a damaged value that is read often does not flood the log. Writing or
// erasing the key, or emptying or replacing the store, lets it be reported again.
void KeyValueDatabase::ReportDecodeFailure(std::string_view key, std::string_view why) {
    if (m_reported.find(key) != m_reported.end()) {
        return;
    }
    m_reported.emplace(key);
    Report(StorageDiagnostic::Kind::DecodeFailed, key, std::string(why) + "; the default was used");
}

// Looks in the running batch, then in the cache, then in the file. Null means absent or
// unreadable. The row belongs to one of the maps, so it must be used before the next write or
// erase, which may replace it.
const KeyValueDatabase::Row* KeyValueDatabase::Find(std::string_view key) {
    if (m_inTransaction) {
        if (auto it = m_pending.find(key); it != m_pending.end()) {
            return it->second ? &*it->second : nullptr;
        }
        // The cache still holds the rows from before the delete-all, as the batch may yet roll
        // back, so the search must not reach it.
        if (m_pendingErasedAll) {
            return nullptr;
        }
    }
    // An empty entry is a remembered absence: a key not found once costs no second query.
    if (auto it = m_cache.find(key); it != m_cache.end()) {
        return it->second ? &*it->second : nullptr;
    }
    // This miss is not cached, since an open that fails now may work at the next call.
    if (!EnsureOpen(false)) {
        return nullptr;
    }
    m_select.Reset();
    m_select.Bind(1, key);
    std::optional<Row> row;
    if (m_select.Step()) {
        Row r;
        r.tag = static_cast<int>(m_select.Int(0));
        // SQLite types each value on its own, whatever the tag beside it says. The value is kept
        // as found, and the getters compare it with the tag.
        switch (m_select.Type(1)) {
            case SQLITE_INTEGER:
                r.value = m_select.Int(1);
                break;
            case SQLITE_FLOAT:
                r.value = m_select.Real(1);
                break;
            case SQLITE_TEXT:
                r.value = m_select.Text(1);
                break;
            case SQLITE_BLOB:
                r.value = m_select.Blob(1);
                break;
            default:
                break;  // NULL: nothing we write, so it decodes as damage
        }
        row = std::move(r);
    } else if (m_select.Failed()) {
        std::string error = m_db.LastError();
        m_select.Reset();
        // Not cached either: the next read tries the file again, though the report is not
        // repeated.
        ReportDecodeFailure(key, "could not be read: " + error);
        return nullptr;
    }
    // Reset at once: a statement left on a row would hold a read snapshot open.
    m_select.Reset();
    // Caching is right inside a batch too. Had the batch changed this key, m_pending would have
    // answered above, so this is the committed row.
    auto [it, inserted] = m_cache.insert_or_assign(std::string(key), std::move(row));
    return it->second ? &*it->second : nullptr;
}

void KeyValueDatabase::ReportWriteFailure(std::string_view key, std::string_view why) {
    if (m_inTransaction) {
        // Keeps Transact from committing even when the callback ignores the failed write and
        // returns true.
        m_batchFailed = true;
    }
    Report(StorageDiagnostic::Kind::WriteFailed, key, std::string(why));
}

// Creates the file if there is none. Memory is updated only after SQLite took the value, so a
// failed write leaves the earlier value readable.
bool KeyValueDatabase::Put(std::string_view key, StoredType tag, Value value) {
    auto fail = [&](const std::string& why) {
        ReportWriteFailure(key, why);
        return false;
    };
    if (!EnsureOpen(true)) {
        return fail("the file is not open");
    }
    m_upsert.Reset();
    m_upsert.Bind(1, key).Bind(2, static_cast<int>(tag));
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The variant's alternative picks the storage class, which is what Find later reads
            // back. The last branch is left with the numbers.
            if constexpr (std::is_same_v<V, std::monostate>) {
                m_upsert.BindNull(3);
            } else if constexpr (std::is_same_v<V, std::string>) {
                m_upsert.Bind(3, std::string_view(v));
            } else if constexpr (std::is_same_v<V, std::vector<std::uint8_t>>) {
                m_upsert.BindBlob(3, v);
            } else {
                m_upsert.Bind(3, v);
            }
        },
        value);
    bool ok = m_upsert.Run();
    // Taken before the reset, while the connection still describes this failure.
    std::string error = ok ? std::string() : m_db.LastError();
    m_upsert.Reset();
    if (!ok) {
        return fail("not written: " + error);
    }
    // In a batch the new row hides the cached one without replacing it, and is dropped if the
    // batch rolls back.
    RowMap& target = m_inTransaction ? m_pending : m_cache;
    target.insert_or_assign(std::string(key), Row{static_cast<int>(tag), std::move(value)});
    if (auto it = m_reported.find(key); it != m_reported.end()) {
        m_reported.erase(it);
    }
    // In a batch this runs for each statement, before the commit, and Transact calls it once more
    // afterwards.
    if (m_onWrite) {
        m_onWrite();
    }
    return true;
}

// Never creates a file. Erasing a key that is not there succeeds, as the delete just matches no
// row.
bool KeyValueDatabase::Erase(std::string_view key) {
    if (!EnsureOpen(false)) {
        // No file (or a foreign one just moved aside): the key is already gone.
        return !Exists(m_path);
    }
    m_delete.Reset();
    m_delete.Bind(1, key);
    bool ok = m_delete.Run();
    std::string error = ok ? std::string() : m_db.LastError();
    m_delete.Reset();
    if (!ok) {
        ReportWriteFailure(key, "not deleted: " + error);
        return false;
    }
    RowMap& target = m_inTransaction ? m_pending : m_cache;
    // Stores the absence instead of removing the entry: in a batch, a key missing from m_pending
    // would let the old cached row show through.
    target.insert_or_assign(std::string(key), std::nullopt);
    if (auto it = m_reported.find(key); it != m_reported.end()) {
        m_reported.erase(it);
    }
    if (m_onWrite) {
        m_onWrite();
    }
    return true;
}

bool KeyValueDatabase::EraseAll() {
    if (!EnsureOpen(false)) {
        // With no file there is nothing to delete, but a file that exists and would not open is a
        // failure.
        return !Exists(m_path);
    }
    if (!m_db.Exec("DELETE FROM entries")) {
        if (m_inTransaction) {
            m_batchFailed = true;
        }
        Report(StorageDiagnostic::Kind::WriteFailed, "", "delete-all failed: " + m_db.LastError());
        return false;
    }
    if (m_inTransaction) {
        // Inside a batch every key reads as absent until set again, and the cache forgets
        // everything only when the batch commits.
        m_pending.clear();
        m_pendingErasedAll = true;
        return true;
    }
    m_cache.clear();
    m_reported.clear();
    return true;
}

// The tag tells which type was written, and the value is then checked on its own: a 2 tagged as
// bool is reported as damage and not taken for true.
bool KeyValueDatabase::GetBool(std::string_view key, bool defaultValue) {
    const Row* row = Find(key);
    if (!row) {
        return defaultValue;
    }
    const auto* v = std::get_if<std::int64_t>(&row->value);
    if (row->tag != static_cast<int>(StoredType::Bool)) {
        ReportDecodeFailure(key, Mismatch(row->tag, StoredType::Bool));
        return defaultValue;
    }
    if (!v || (*v != 0 && *v != 1)) {
        ReportDecodeFailure(key, "holds a damaged bool");
        return defaultValue;
    }
    return *v != 0;
}

int KeyValueDatabase::GetInt(std::string_view key, int defaultValue) {
    const Row* row = Find(key);
    if (!row) {
        return defaultValue;
    }
    const auto* v = std::get_if<std::int64_t>(&row->value);
    if (row->tag != static_cast<int>(StoredType::Int)) {
        ReportDecodeFailure(key, Mismatch(row->tag, StoredType::Int));
        return defaultValue;
    }
    // Integers are stored in 64 bits. With a 32-bit int, 3000000000 would turn into -1294967296 if
    // it were just cut down, so it counts as damage.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        ReportDecodeFailure(key, "holds a damaged int");
        return defaultValue;
    }
    return static_cast<int>(*v);
}

float KeyValueDatabase::GetFloat(std::string_view key, float defaultValue) {
    const Row* row = Find(key);
    if (!row) {
        return defaultValue;
    }
    if (row->tag != static_cast<int>(StoredType::Float)) {
        ReportDecodeFailure(key, Mismatch(row->tag, StoredType::Float));
        return defaultValue;
    }
    // SQLite keeps a REAL that happens to be whole as it was written; only NULL (a stored NaN) or
    // text is damage.
    if (const auto* d = std::get_if<double>(&row->value)) {
        // A float widened to double for storage comes back exactly, since double holds every float
        // value.
        return static_cast<float>(*d);
    }
    if (const auto* i = std::get_if<std::int64_t>(&row->value)) {
        return static_cast<float>(*i);
    }
    ReportDecodeFailure(key, "holds a damaged float");
    return defaultValue;
}

// Gives a value as text whatever its type, or nothing for an absent key. A damaged bool, number or
// string is reported by its getter and shown as the fallback passed here, such as 0.
std::optional<std::string> KeyValueDatabase::Describe(std::string_view key) {
    const Row* row = Find(key);
    if (!row) {
        return std::nullopt;
    }
    switch (static_cast<StoredType>(row->tag)) {
        case StoredType::Bool:
            return GetBool(key, false) ? "true" : "false";
        case StoredType::Int:
            return std::to_string(GetInt(key, 0));
        case StoredType::Float: {
            char buf[32];
            // Writes the shortest digits that read back as the same float, so 0.1f gives 0.1, and
            // does not depend on the locale. That form fits easily in the buffer.
            auto res = std::to_chars(buf, buf + sizeof buf, GetFloat(key, 0.0f));
            return std::string(buf, res.ptr);
        }
        case StoredType::String:
            return GetString(key, "");
        default:
            break;
    }
    row = Find(key);
    // The types without a case above are shown as their raw stored text; a value not held as text
    // gives nothing.
    if (const auto* text = row ? std::get_if<std::string>(&row->value) : nullptr) {
        return *text;
    }
    return std::nullopt;
}

std::string KeyValueDatabase::GetString(std::string_view key, std::string_view defaultValue) {
    const Row* row = Find(key);
    if (!row) {
        return std::string(defaultValue);
    }
    if (row->tag != static_cast<int>(StoredType::String)) {
        ReportDecodeFailure(key, Mismatch(row->tag, StoredType::String));
        return std::string(defaultValue);
    }
    const auto* s = std::get_if<std::string>(&row->value);
    if (!s) {
        ReportDecodeFailure(key, "holds a damaged string");
        return std::string(defaultValue);
    }
    // A copy, so the result outlives later changes to the row.
    return *s;
}

// Runs the changes as one unit: all are kept, or none when the callback returns false, a write
// fails or the commit fails.
bool KeyValueDatabase::Transact(const std::function<bool()>& changes) {
    // A nested call joins the running batch and commits nothing itself. Its failure spoils the
    // whole batch, and it returns false after an earlier failed write too, because nothing can be
    // kept any more.
    if (m_inTransaction) {
        if (!changes()) {
            m_batchFailed = true;
        }
        return !m_batchFailed;
    }
    if (!EnsureOpen(true)) {
        Report(StorageDiagnostic::Kind::WriteFailed, "", "batch not written: the file is not open");
        return false;
    }
    sqlite::Transaction tx(m_db);
    if (!tx.Began()) {
        Report(StorageDiagnostic::Kind::WriteFailed, "", "batch could not start: " + m_db.LastError());
        return false;
    }
    m_inTransaction = true;
    m_batchFailed = false;
    m_pendingErasedAll = false;
    m_pending.clear();
    // Ends the batch on each way out, a throwing callback included. Otherwise later writes would
    // go on collecting in m_pending with no commit to come.
    struct EndBatch {
        KeyValueDatabase& self;
        ~EndBatch() {
            self.m_inTransaction = false;
            self.m_pendingErasedAll = false;
            self.m_pending.clear();
        }
    } endBatch{*this};

    bool keep = changes();
    if (!keep || m_batchFailed) {
        return false;  // the transaction rolls back as it goes out of scope
    }
    // The cache is touched only after this succeeds, so on failure it still agrees with the file.
    if (!tx.Commit()) {
        Report(StorageDiagnostic::Kind::WriteFailed, "", "batch did not commit: " + m_db.LastError());
        return false;
    }
    // The delete-all comes first and the rows set after it follow: a batch that empties the store
    // and then sets one key leaves just that key in the cache.
    if (m_pendingErasedAll) {
        m_cache.clear();
        m_reported.clear();
    }
    for (auto& [key, row] : m_pending) {
        m_cache.insert_or_assign(key, std::move(row));
    }
    if (m_onWrite) {
        m_onWrite();
    }
    return true;
}

bool KeyValueDatabase::FileExists() const {
    return Exists(m_path);
}

// Closes first, as an open connection would go on working on the removed file. Success is judged
// by whether the main file is gone.
bool KeyValueDatabase::DeleteFile() {
    if (m_inTransaction) {
        Report(StorageDiagnostic::Kind::WriteFailed, "", "the file cannot be deleted inside a batch");
        return false;
    }
    Close();
    RemoveWithSidecars(m_path);
    SyncDirectory(m_path);
    m_cache.clear();
    m_reported.clear();
    return !Exists(m_path);
}

// Gives the whole database as bytes, in the form ReplaceWith takes. Refused inside a batch, where
// the image would hold changes that may still be rolled back.
std::optional<std::vector<std::uint8_t>> KeyValueDatabase::Serialize() {
    if (m_inTransaction || !EnsureOpen(false)) {
        return std::nullopt;
    }
    sqlite3_int64 size = 0;
    // The pages are read through the connection, so changes that are still only in the WAL are
    // included.
    unsigned char* data = sqlite3_serialize(m_db.Handle(), "main", &size, 0);
    if (!data) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(data, data + size);
    // The buffer came from SQLite's allocator and has to go back to it, hence the copy above.
    sqlite3_free(data);
    return bytes;
}

// Writes the bytes to a staged file beside the real one, checks that copy, and renames it into
// place as the last step. A refusal before then leaves the current data as it was.
bool KeyValueDatabase::ReplaceWith(const std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
    auto refuse = [&](const std::string& why) {
        Report(StorageDiagnostic::Kind::ImportRefused, "", why);
        return false;
    };
    if (m_inTransaction) {
        return refuse("an import cannot run inside a batch");
    }
    if (bytes.size() > maxBytes) {
        return refuse("the import is " + std::to_string(bytes.size()) + " bytes, more than the " +
                      std::to_string(maxBytes) + " taken in; the current file is kept");
    }

    std::filesystem::path staged = WithSuffix(m_path, ".import");
    // Clears what an interrupted import may have left; WriteWholeFile refuses a name that exists.
    RemoveWithSidecars(staged);
    std::string error;
    if (!WriteWholeFile(staged, bytes, error)) {
        RemoveWithSidecars(staged);
        return refuse("cannot stage the import: " + error);
    }

    std::string why;
    Verdict verdict = Verdict::Unreadable;
    {
        // The inner block closes this connection before the staged file is removed or renamed.
        sqlite::Database check;
        if (!check.Open(staged.string(), false)) {
            why = check.LastError();
        } else {
            verdict = Inspect(check, true, why);
            // An empty file is a fine start when opening, but as an import it would wipe the
            // store.
            if (verdict == Verdict::Empty) {
                why = std::string("holds no ") + m_format.label;
            }
        }
    }
    if (verdict != Verdict::Ours) {
        RemoveWithSidecars(staged);
        return refuse("the imported bytes are not a sound " + std::string(m_format.label) + " (" + why +
                      "); the current file is kept");
    }
    // Sidecars of the staged copy belong to its own name and cannot follow it, but none may linger.
    for (const char* suffix : SIDECARS) {
        std::error_code ec;
        std::filesystem::remove(WithSuffix(staged, suffix), ec);
    }

    if (m_db.IsOpen()) {
        // Fold the WAL into the file first, so that deleting it below cannot lose anything should the
        // rename then fail.
        sqlite::Statement checkpoint = m_db.Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
        // The first column is 1 when another connection kept the checkpoint from finishing, so a
        // step that succeeds is not enough.
        bool folded = checkpoint.Step() && checkpoint.Int(0) == 0;
        checkpoint = {};
        if (!folded) {
            RemoveWithSidecars(staged);
            return refuse("the current file is busy: " + m_db.LastError());
        }
        // Without this, EnsureOpen below would return the old connection, still tied to the
        // replaced file.
        Close();
    }
    // An old WAL next to the new file would be replayed into it.
    for (const char* suffix : SIDECARS) {
        std::error_code ec;
        std::filesystem::remove(WithSuffix(m_path, suffix), ec);
    }
    std::error_code ec;
    // Both names are in one folder, so the rename swaps the files in one step: the path holds the
    // old database or the new one, never half of each.
    std::filesystem::rename(staged, m_path, ec);
    if (ec) {
        RemoveWithSidecars(staged);
        return refuse("cannot replace the current file: " + ec.message());
    }
    SyncDirectory(m_path);
    // These rows and reports belong to the file that was just replaced.
    m_cache.clear();
    m_reported.clear();
    // Opens the new file at once, so a failure reaches the caller of the import and not a later
    // read.
    return EnsureOpen(false);
}

}  // namespace dg
