#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dg::sqlite {

// Thin RAII layer over SQLite shared by the save file, the preferences store and the local backend.
// Every statement takes its values through bound parameters; no caller text is ever spliced into SQL.

class Statement;
class Transaction;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // Statements point back at their database: move a database only while it has none.
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // Opens (and creates when asked) the file, with trusted_schema off. Returns false and keeps the
    // message on failure.
    bool Open(const std::string& path, bool create = true);
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_db != nullptr; }

    // Runs one or more statements without parameters (schema, pragmas, BEGIN/COMMIT).
    bool Exec(std::string_view sql);
    Statement Prepare(std::string_view sql);

    [[nodiscard]] const std::string& LastError() const { return m_lastError; }
    [[nodiscard]] sqlite3* Handle() const { return m_db; }
    [[nodiscard]] std::int64_t Changes() const;

private:
    friend class Statement;
    friend class Transaction;
    void RecordError();

    sqlite3* m_db = nullptr;
    std::string m_lastError;
};

class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;

    [[nodiscard]] bool Valid() const { return m_stmt != nullptr; }
    // True after a bind or step failed, until Reset(): tells "no more rows" apart from an error.
    [[nodiscard]] bool Failed() const { return m_failed; }

    // Parameters are 1-based, as in SQL.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& BindBlob(int index, const std::vector<std::uint8_t>& bytes);
    Statement& BindNull(int index);

    // Advances: true while a row is available. Errors end the walk and are kept on the database.
    bool Step();
    // Runs a statement that returns no rows; true on success.
    bool Run();
    void Reset();

    [[nodiscard]] std::int64_t Int(int column) const;
    [[nodiscard]] double Real(int column) const;
    [[nodiscard]] std::string Text(int column) const;
    [[nodiscard]] std::vector<std::uint8_t> Blob(int column) const;
    [[nodiscard]] bool IsNull(int column) const;
    // SQLite's storage class of the column in the current row (SQLITE_INTEGER, SQLITE_TEXT, ...).
    [[nodiscard]] int Type(int column) const;

private:
    friend class Database;
    Statement(Database* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}

    Database* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
};

// Commits on Commit(), rolls back when left without it.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool Commit();
    [[nodiscard]] bool Began() const { return m_began; }

private:
    Database& m_db;
    bool m_began = false;
    bool m_done = false;
};

}  // namespace dg::sqlite
