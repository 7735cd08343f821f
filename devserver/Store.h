#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace DevServer {

class StatementCache;

// One prepared statement with bound parameters; values are only ever bound, never spliced
// into the text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    // A statement taken from the cache, given back (reset, its bindings cleared) when it ends.
    Statement(sqlite3* db, sqlite3_stmt* stmt, StatementCache& home, std::string sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindReal(int index, double value);
    Statement& BindBlob(int index, std::span<const std::uint8_t> bytes);
    // True while a row is on hand; throws Engine::Exception on an error.
    bool Step();
    void Run() { while (Step()) {} }
    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    double Real(int column) const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    StatementCache* home_ = nullptr;
    std::string sql_;
};

// Prepared statements kept by their text, so a request's queries are parsed once per store.
class StatementCache {
public:
    StatementCache() = default;
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Finalizes every kept statement; the database must still be open.
    void Clear();

private:
    friend class Store;
    friend class Statement;
    static constexpr std::size_t KeptPerText = 4;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> free_;
};

// The server's database: one SQLite file in WAL mode with synchronous FULL, so a commit that
// returned is on the disk, and beside it the reconnection sessions in a file that commits
// without waiting for the disk. Opening checks both files (a damaged one is refused, never served)
// and applies the numbered migrations it has not applied yet. The files, which hold every
// club and the live login tokens, are readable by their owner alone. Used by one thread at a
// time (the listeners' I/O thread).
class Store {
public:
    // The migrations in order; version n is the first n of them.
    static const std::vector<std::string_view>& Migrations();

    // Throws Engine::Exception when the file cannot be opened, is damaged or a migration fails.
    // upToVersion limits the migrations (tests build an older file this way).
    explicit Store(const std::filesystem::path& file, std::optional<int> upToVersion = std::nullopt);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int version() const;
    Statement Prepare(std::string_view sql) const;

    // Runs the work in one transaction and commits it before returning; a throw rolls it back
    // and is passed on.
    void InTransaction(const std::function<void()>& work);

    // The key an account is stored under: SHA-256 of the account identifier, lower-case hex.
    // The identifier is the only credential and is never stored or logged.
    static std::string AccountKey(std::string_view identifier);

    // The file beside the store that holds the reconnection sessions ("x.sqlite": "x.sessions.sqlite").
    static std::filesystem::path SessionsFile(const std::filesystem::path& file);

    // Makes the file (when missing) and the journal files beside it (when there) owner-only.
    static void OwnerOnly(const std::filesystem::path& file);

private:
    void Execute(std::string_view sql);
    void Check(const std::filesystem::path& file);
    void AttachSessions(const std::filesystem::path& file);
    void Migrate(int target);

    sqlite3* db_ = nullptr;
    mutable StatementCache cache_;
};

}  // namespace DevServer
