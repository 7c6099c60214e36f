/*
 * Wraps SQLite's C handles in owning types: a Database opens the connection, prepares Statements
 * and keeps the last error text, and a Transaction rolls back unless it was committed. A statement
 * is bound, stepped or run, read by column, and reset before it is used again. A failed bind is
 * remembered and makes Step and Run return false until Reset. Statements and transactions point
 * back at their Database, which must stay in place while they are in use.
 */
#include "platform/storage/Sqlite.h"

#include <sqlite3.h>

#include <utility>

namespace dg::sqlite {

Database::~Database() {
    Close();
}

// The source is left with a null handle, so its destructor closes nothing and its Exec and Prepare
// fail with "database not open".
Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_lastError(std::move(other.m_lastError)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        Close();
        m_db = std::exchange(other.m_db, nullptr);
        m_lastError = std::move(other.m_lastError);
    }
    return *this;
}

bool Database::Open(const std::string& path, bool create) {
    Close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (create) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close. SQLite usually
        // hands back a handle even when opening fails, and that handle must be closed too; it is
        // null only when none could be allocated.
        m_lastError = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(m_db, 2000);
    // Nothing stored in a file may run code of its own on our connection: functions with side effects
    // and virtual tables stay out of its views and triggers.
    if (!Exec("PRAGMA trusted_schema = OFF")) {
        std::string error = m_lastError;
        Close();
        m_lastError = std::move(error);
        return false;
    }
    m_lastError.clear();
    return true;
}

void Database::Close() {
    if (m_db) {
        // The v2 close tolerates statements that are still alive: SQLite keeps the connection
        // until the last of them is finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool Database::Exec(std::string_view sql) {
    if (!m_db) {
        m_lastError = "database not open";
        return false;
    }
    // sqlite3_exec needs a terminated string, which a view does not promise. It runs all
    // statements in the text, up to the first that fails.
    std::string text(sql);
    char* err = nullptr;
    int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        m_lastError = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        return false;
    }
    return true;
}

Statement Database::Prepare(std::string_view sql) {
    if (!m_db) {
        m_lastError = "database not open";
        return {};
    }
    sqlite3_stmt* stmt = nullptr;
    // The length is passed, so the view needs no terminator. Only the first statement in the text
    // is compiled.
    int rc = sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        RecordError();
        sqlite3_finalize(stmt);
        return {};
    }
    return Statement(this, stmt);
}

std::int64_t Database::Changes() const {
    return m_db ? sqlite3_changes64(m_db) : 0;
}

void Database::RecordError() {
    m_lastError = m_db ? sqlite3_errmsg(m_db) : "database not open";
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_stmt(std::exchange(other.m_stmt, nullptr)), m_failed(other.m_failed) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_failed = other.m_failed;
    }
    return *this;
}

// Parameter indexes start at 1, while the column indexes of the readers below start at 0. Calls
// can be chained because a failure is kept in m_failed and shows up at the next Step or Run.
Statement& Statement::Bind(int index, std::int64_t value) {
    if (m_stmt && sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) {
        m_failed = true;
    }
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (m_stmt && sqlite3_bind_double(m_stmt, index, value) != SQLITE_OK) {
        m_failed = true;
    }
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would store as NULL instead of "".
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
    // away before the statement runs.
    if (m_stmt && sqlite3_bind_text(m_stmt, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
                      SQLITE_OK) {
        m_failed = true;
    }
    return *this;
}

Statement& Statement::BindBlob(int index, const std::vector<std::uint8_t>& bytes) {
    // An empty vector has no storage, and a null pointer would store NULL instead of an empty blob.
    static const std::uint8_t kNoBytes = 0;
    const void* data = bytes.empty() ? &kNoBytes : bytes.data();
    if (m_stmt && sqlite3_bind_blob(m_stmt, index, data, static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
                      SQLITE_OK) {
        m_failed = true;
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (m_stmt && sqlite3_bind_null(m_stmt, index) != SQLITE_OK) {
        m_failed = true;
    }
    return *this;
}

// True means a row is ready to read. False means either the end of the rows or a failure, and only
// a failure sets m_failed.
bool Statement::Step() {
    if (!m_stmt || m_failed) {
        return false;
    }
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        m_failed = true;
        if (m_db) {
            m_db->RecordError();
        }
    }
    return false;
}

bool Statement::Run() {
    if (!m_stmt || m_failed) {
        return false;
    }
    int rc = sqlite3_step(m_stmt);
    // A statement that yields a row counts as success too, but it is stepped just once, so further
    // rows are not visited.
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        return true;
    }
    m_failed = true;
    if (m_db) {
        m_db->RecordError();
    }
    return false;
}

void Statement::Reset() {
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        // sqlite3_reset keeps the old bindings. Clearing them makes a parameter that is not bound
        // again NULL, not a leftover from the previous use.
        sqlite3_clear_bindings(m_stmt);
        m_failed = false;
    }
}

std::int64_t Statement::Int(int column) const {
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

double Statement::Real(int column) const {
    return m_stmt ? sqlite3_column_double(m_stmt, column) : 0.0;
}

std::string Statement::Text(int column) const {
    if (!m_stmt) {
        return {};
    }
    // The text is fetched before its size because the fetch may convert the value and change its
    // byte count. The copy is needed since SQLite's pointer lasts only until the next step, reset
    // or conversion.
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    int size = sqlite3_column_bytes(m_stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
    if (!m_stmt) {
        return {};
    }
    const void* data = sqlite3_column_blob(m_stmt, column);
    int size = sqlite3_column_bytes(m_stmt, column);
    // A NULL and an empty blob both come back as an empty vector; IsNull tells them apart.
    if (!data || size <= 0) {
        return {};
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

bool Statement::IsNull(int column) const {
    return !m_stmt || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

// Ask for the type before reading the value, as SQLite leaves the type undefined once a read has
// converted the column.
int Statement::Type(int column) const {
    return m_stmt ? sqlite3_column_type(m_stmt, column) : SQLITE_NULL;
}

Transaction::Transaction(Database& db) : m_db(db) {
    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
    // through the changes. Inside an open transaction BEGIN fails and m_began stays false, so the
    // destructor does not roll back the outer one.
    m_began = m_db.Exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (m_began && !m_done) {
        m_db.Exec("ROLLBACK");
    }
}

bool Transaction::Commit() {
    if (!m_began || m_done) {
        return false;
    }
    // Set before the COMMIT so that the destructor never adds a second rollback, whatever the
    // outcome.
    m_done = true;
    if (m_db.Exec("COMMIT")) {
        return true;
    }
    // A failed COMMIT (busy, disk full) can leave the transaction open; every later statement would
    // then run inside it and be lost with it. Roll back so the connection is clean again.
    std::string error = m_db.LastError();
    // Autocommit is 0 only while a transaction is still open; SQLite may already have rolled back
    // by itself, and another ROLLBACK would then fail.
    if (m_db.Handle() && sqlite3_get_autocommit(m_db.Handle()) == 0) {
        m_db.Exec("ROLLBACK");
    }
    // Puts back the reason for the failed COMMIT, which a failing ROLLBACK would have replaced.
    m_db.m_lastError = std::move(error);
    return false;
}

}  // namespace dg::sqlite
