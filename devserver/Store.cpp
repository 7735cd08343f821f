/*
 * Keeps a game server's data in SQLite and turns the errors of its C interface into exceptions.
 * Opening a Store narrows the file modes, opens the main file, attaches the sessions file, checks
 * both for damage and then brings the schema up to date, in that order; a failure on the way
 * closes the connection and throws. Afterwards Prepare hands out Statement objects to bind, step
 * and read, whose destructor returns the compiled SQL to the Store's cache for the next call with
 * the same text. Statements therefore have to be gone before their Store is.
 */
#include "devserver/Store.h"

#include "base/Format.h"
#include "engine/log/Exception.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace DevServer {

namespace {

// Reads the connection's latest error, so it has to be called before another SQLite call on the
// same connection replaces it. Being noreturn, it lets Step end without a return value.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw Engine::Exception("[DevServer] store: " + std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

// A statement made this way is given no home cache, so its destructor finalizes it; the Store uses
// it for one-off work such as the attach and the check. The length is passed along, so the text
// needs no terminator, and SQLite compiles just the first statement in it.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) Fail(db, "prepare");
}

// Takes over a statement that Prepare has already compiled. The SQL text is kept because it is the
// key under which the destructor puts the statement back.
Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, StatementCache& home, std::string sql)
    : db_(db), stmt_(stmt), home_(&home), sql_(std::move(sql)) {}

Statement::~Statement() {
    if (!home_ || !stmt_) {
        sqlite3_finalize(stmt_);
        return;
    }
    // A statement left in the middle of its rows would hold its read transaction open, so it is
    // reset before it is shelved. Reset leaves the bound values in place; clearing them turns each
    // parameter back to NULL, so the next user cannot run with leftovers.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    std::vector<sqlite3_stmt*>& kept = home_->free_[sql_];
    // Several statements of one text pile up when they were in use at the same time; those beyond
    // the limit are freed instead of kept.
    if (kept.size() < StatementCache::KeptPerText) {
        kept.push_back(stmt_);
    } else {
        sqlite3_finalize(stmt_);
    }
}

StatementCache::~StatementCache() { Clear(); }

// Has to run before the connection closes, since sqlite3_close refuses with SQLITE_BUSY while a
// statement is left. Emptying the map leaves a second call, such as the one from the cache's
// destructor, nothing to free.
void StatementCache::Clear() {
    for (auto& [sql, statements] : free_) {
        for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
    }
    free_.clear();
}

// Parameters count from 1, while the columns read below count from 0. SQLite refuses a bind on a
// statement that has been stepped and not reset, and that ends in the exception.
Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text during the call, so the view may point to a
    // temporary, as it does in AttachSessions.
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

Statement& Statement::BindReal(int index, double value) {
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

Statement& Statement::BindBlob(int index, std::span<const std::uint8_t> bytes) {
    if (sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

// True means a row is ready to read, false that the statement has finished. Other results throw,
// among them a broken constraint and a lock still held when the busy timeout runs out.
bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
}

// A NULL column reads as 0, so it cannot be told from a stored zero here.
std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::Text(int column) const {
    // The text has to be fetched before its size, since the fetch may convert the value to UTF-8
    // and the size is then that of the converted form. Using the size keeps zero bytes inside the
    // text; a NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

// The entry at index n - 1 takes a store from version n - 1 to n, and the list's length is the
// newest version, 10 here. A schema change goes in as a new entry at the end: a store past a step
// does not run it again, so editing an old step would leave existing files different from new
// ones.
const std::vector<std::string_view>& Store::Migrations() {
    // Neighbouring literals join into one text and a comma ends a step, so a comma lost between
    // two steps would merge them and shift the later versions. Columns added as NOT NULL carry a
    // default because SQLite refuses them otherwise. Step 7 names main.sessions outright, as the
    // attached file has a table of the same name by then; once the old one is gone, a plain
    // "sessions" means the attached table.
    static const std::vector<std::string_view> migrations = {
        // 1: accounts and their clubs, and the reconnection sessions.
        "CREATE TABLE accounts (user_key INTEGER PRIMARY KEY AUTOINCREMENT, account_key TEXT NOT NULL UNIQUE,"
        " created_at INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE clubs (user_key INTEGER PRIMARY KEY REFERENCES accounts(user_key), team_name TEXT NOT NULL,"
        " level INTEGER NOT NULL DEFAULT 1, exp INTEGER NOT NULL DEFAULT 0, gold INTEGER NOT NULL DEFAULT 0,"
        " cash INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE sessions (user_key INTEGER PRIMARY KEY REFERENCES accounts(user_key), game_token INTEGER NOT NULL,"
        " login_token INTEGER NOT NULL);",
        // 2: what a club owns.
        "CREATE TABLE cards (card_id INTEGER PRIMARY KEY AUTOINCREMENT, user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " player_id INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 1, exp INTEGER NOT NULL DEFAULT 0,"
        " grade INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE rosters (user_key INTEGER NOT NULL REFERENCES accounts(user_key), slot INTEGER NOT NULL,"
        " card_id INTEGER NOT NULL, PRIMARY KEY (user_key, slot));"
        "CREATE TABLE items (user_key INTEGER NOT NULL REFERENCES accounts(user_key), item_id INTEGER NOT NULL,"
        " count INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_key, item_id));"
        "CREATE TABLE equipment (equip_id INTEGER PRIMARY KEY AUTOINCREMENT, user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " item_id INTEGER NOT NULL, card_id INTEGER, level INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE mail (mail_id INTEGER PRIMARY KEY AUTOINCREMENT, user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " kind INTEGER NOT NULL, item_id INTEGER NOT NULL DEFAULT 0, count INTEGER NOT NULL DEFAULT 0,"
        " text TEXT NOT NULL DEFAULT '', received INTEGER NOT NULL DEFAULT 0, sent_at INTEGER NOT NULL DEFAULT 0);",
        // 3: progress of the club and its modes.
        "CREATE TABLE team_progress (user_key INTEGER NOT NULL REFERENCES accounts(user_key), kind INTEGER NOT NULL,"
        " id INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_key, kind, id));"
        "CREATE TABLE campaign (user_key INTEGER NOT NULL REFERENCES accounts(user_key), stage_id INTEGER NOT NULL,"
        " stars INTEGER NOT NULL DEFAULT 0, cleared INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_key, stage_id));"
        "CREATE TABLE season (user_key INTEGER NOT NULL REFERENCES accounts(user_key), season_id INTEGER NOT NULL,"
        " state INTEGER NOT NULL DEFAULT 0, wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0,"
        " PRIMARY KEY (user_key, season_id));",
        // 4: the account's flags, the club's state and what the four login loads carry.
        "ALTER TABLE accounts ADD COLUMN developer INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE accounts ADD COLUMN blocked INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE accounts ADD COLUMN whitelisted INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE clubs ADD COLUMN team_group INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE clubs ADD COLUMN badge_id INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE clubs ADD COLUMN select_roster INTEGER NOT NULL DEFAULT 1;"
        "ALTER TABLE clubs ADD COLUMN name_changes INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE clubs ADD COLUMN rating INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE clubs ADD COLUMN created REAL NOT NULL DEFAULT 0;"
        "CREATE TABLE club_cards (user_key INTEGER NOT NULL REFERENCES accounts(user_key), player_id INTEGER NOT NULL,"
        " count INTEGER NOT NULL DEFAULT 1, enchant INTEGER NOT NULL DEFAULT 1, exp INTEGER NOT NULL DEFAULT 0,"
        " is_new INTEGER NOT NULL DEFAULT 1, acquired REAL NOT NULL DEFAULT 0, locked INTEGER NOT NULL DEFAULT 0,"
        " skill0 INTEGER NOT NULL DEFAULT 0, skill1 INTEGER NOT NULL DEFAULT 0, skill2 INTEGER NOT NULL DEFAULT 0,"
        " skill3 INTEGER NOT NULL DEFAULT 0, skill4 INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_key, player_id));"
        "CREATE TABLE card_tendency (user_key INTEGER NOT NULL REFERENCES accounts(user_key), player_id INTEGER NOT NULL,"
        " node INTEGER NOT NULL, points INTEGER NOT NULL, PRIMARY KEY (user_key, player_id, node));"
        "CREATE TABLE club_rosters (user_key INTEGER NOT NULL REFERENCES accounts(user_key), roster_no INTEGER NOT NULL,"
        " uniform_id INTEGER NOT NULL DEFAULT 0, buff0 INTEGER NOT NULL DEFAULT 0, buff1 INTEGER NOT NULL DEFAULT -1,"
        " buff2 INTEGER NOT NULL DEFAULT -1, buff3 INTEGER NOT NULL DEFAULT -1, PRIMARY KEY (user_key, roster_no));"
        "CREATE TABLE lineups (user_key INTEGER NOT NULL REFERENCES accounts(user_key), roster_no INTEGER NOT NULL,"
        " idx INTEGER NOT NULL, position INTEGER NOT NULL, card_id INTEGER NOT NULL,"
        " PRIMARY KEY (user_key, roster_no, idx));"
        "CREATE TABLE stuff (uid INTEGER PRIMARY KEY AUTOINCREMENT, user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " stuff_id INTEGER NOT NULL, owner INTEGER NOT NULL DEFAULT 0, stats BLOB NOT NULL DEFAULT x'');"
        "CREATE TABLE uniforms (user_key INTEGER NOT NULL REFERENCES accounts(user_key), uniform_id INTEGER NOT NULL,"
        " unlimit INTEGER NOT NULL DEFAULT 2, seconds INTEGER NOT NULL DEFAULT -1, PRIMARY KEY (user_key, uniform_id));"
        "CREATE TABLE team_decks (user_key INTEGER NOT NULL REFERENCES accounts(user_key), deck_id INTEGER NOT NULL,"
        " PRIMARY KEY (user_key, deck_id));"
        "CREATE TABLE team_upgrades (user_key INTEGER NOT NULL REFERENCES accounts(user_key), rune_id INTEGER NOT NULL,"
        " state INTEGER NOT NULL, seconds INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_key, rune_id));"
        "CREATE TABLE team_buffs (user_key INTEGER NOT NULL REFERENCES accounts(user_key), buff_id INTEGER NOT NULL,"
        " state INTEGER NOT NULL, seconds INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_key, buff_id));",
        // 5: timers as wall-clock ends (Unix seconds; 0 where the stored seconds stand), the mail
        // box with its attachments, and what each account bought of the shop's products.
        "ALTER TABLE team_buffs ADD COLUMN ends_at INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE team_upgrades ADD COLUMN ends_at INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE uniforms ADD COLUMN ends_at INTEGER NOT NULL DEFAULT 0;"
        "CREATE TABLE mailbox (mail_uid INTEGER PRIMARY KEY AUTOINCREMENT, user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " mail_tid INTEGER NOT NULL, custom TEXT NOT NULL DEFAULT '', sent REAL NOT NULL DEFAULT 0,"
        " ends_at INTEGER NOT NULL DEFAULT 0, received INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE mail_contents (mail_uid INTEGER NOT NULL REFERENCES mailbox(mail_uid) ON DELETE CASCADE,"
        " seq INTEGER NOT NULL, kind INTEGER NOT NULL, content_id INTEGER NOT NULL, count INTEGER NOT NULL,"
        " PRIMARY KEY (mail_uid, seq));"
        "CREATE TABLE shop_purchases (user_key INTEGER NOT NULL REFERENCES accounts(user_key), prd_uid INTEGER NOT NULL,"
        " count INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_key, prd_uid));",
        // 6: the campaign's open chapters and the rewards taken.
        "CREATE TABLE campaign_chapters (user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " chapter_id INTEGER NOT NULL, opened INTEGER NOT NULL DEFAULT 0, reward_taken INTEGER NOT NULL DEFAULT 0,"
        " PRIMARY KEY (user_key, chapter_id));"
        "ALTER TABLE campaign ADD COLUMN reward_taken INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE campaign ADD COLUMN clear_date REAL NOT NULL DEFAULT 0;",
        // 7: the reconnection sessions move to their own file (see AttachSessions).
        "DROP TABLE main.sessions;",
        // 8: the season mode's state and standings, the campaign's turn and game-end reports and
        // the versus room's turn-end reports (made by their handlers before; IF NOT EXISTS keeps
        // those stores).
        "CREATE TABLE IF NOT EXISTS season_state (user_key INTEGER PRIMARY KEY REFERENCES accounts(user_key),"
        " series_type INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 0, team_id INTEGER NOT NULL DEFAULT 202003,"
        " round_no INTEGER NOT NULL DEFAULT 0, match_no INTEGER NOT NULL DEFAULT 0,"
        " play_count INTEGER NOT NULL DEFAULT 0, play_speed INTEGER NOT NULL DEFAULT 1,"
        " roster_no INTEGER NOT NULL DEFAULT 1, match_uid INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS season_standings (user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " team_id INTEGER NOT NULL, wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0,"
        " draws INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_key, team_id));"
        "CREATE TABLE IF NOT EXISTS campaign_reports (report_id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " user_key INTEGER NOT NULL REFERENCES accounts(user_key), kind INTEGER NOT NULL, inning INTEGER NOT NULL,"
        " inning_type INTEGER NOT NULL, inning_score INTEGER NOT NULL, stage_id INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS versus_turn_ends (report_id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " seat INTEGER NOT NULL, body TEXT NOT NULL);",
        // 9: the season's player records (the 18 values of the season record), and every game uid
        // the match server was given, so that none is handed out twice.
        "CREATE TABLE season_records (user_key INTEGER NOT NULL REFERENCES accounts(user_key),"
        " team_id INTEGER NOT NULL, player_id INTEGER NOT NULL,"
        " v0 INTEGER NOT NULL DEFAULT 0, v1 INTEGER NOT NULL DEFAULT 0, v2 INTEGER NOT NULL DEFAULT 0,"
        " v3 INTEGER NOT NULL DEFAULT 0, v4 INTEGER NOT NULL DEFAULT 0, v5 INTEGER NOT NULL DEFAULT 0,"
        " v6 INTEGER NOT NULL DEFAULT 0, v7 INTEGER NOT NULL DEFAULT 0, v8 INTEGER NOT NULL DEFAULT 0,"
        " v9 INTEGER NOT NULL DEFAULT 0, v10 INTEGER NOT NULL DEFAULT 0, v11 INTEGER NOT NULL DEFAULT 0,"
        " v12 INTEGER NOT NULL DEFAULT 0, v13 INTEGER NOT NULL DEFAULT 0, v14 INTEGER NOT NULL DEFAULT 0,"
        " v15 INTEGER NOT NULL DEFAULT 0, v16 INTEGER NOT NULL DEFAULT 0, v17 INTEGER NOT NULL DEFAULT 0,"
        " PRIMARY KEY (user_key, team_id, player_id));"
        "CREATE TABLE season_match_uids (match_uid INTEGER PRIMARY KEY,"
        " user_key INTEGER NOT NULL REFERENCES accounts(user_key));",
        // 10: every in-match report of a campaign match: a side and a value for the reports that
        // carry them, and the substitutions.
        "ALTER TABLE campaign_reports ADD COLUMN side INTEGER NOT NULL DEFAULT 0;"
        "ALTER TABLE campaign_reports ADD COLUMN value INTEGER NOT NULL DEFAULT 0;"
        "CREATE TABLE campaign_changes (change_id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " user_key INTEGER NOT NULL REFERENCES accounts(user_key), side INTEGER NOT NULL, inning INTEGER NOT NULL,"
        " out_card INTEGER NOT NULL, in_card INTEGER NOT NULL);",
    };
    return migrations;
}

// Runs before SQLite opens the file, because closing any descriptor of a file drops the POSIX
// locks the process holds on it. The empty file this may create is a valid new database to SQLite.
void Store::OwnerOnly(const std::filesystem::path& file) {
    // Created here rather than by SQLite, with the mode set outright, so no umask widens it; the
    // journal files SQLite makes later take the mode of their database.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The mode given to open counts only for a new file, so fchmod is what narrows one that was
    // there before.
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        // Taken before close, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        throw Engine::Exception("[DevServer] store: cannot make " + file.string() + " readable by its owner alone: " + reason);
    }
    ::close(fd);
    // Journals left by an earlier run keep their old mode, so they are narrowed too: for store.db
    // these are store.db-wal, store.db-shm and store.db-journal.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path journal = file.string() + suffix;
        if (std::filesystem::exists(journal) && ::chmod(journal.c_str(), 0600) != 0)
            throw Engine::Exception("[DevServer] store: cannot make " + journal.string() + " readable by its owner alone: " +
                                    std::strerror(errno));
    }
}

// upToVersion stops the migrations at an older version; left out, they run to the end of the list.
// A constructor that throws gets no destructor call, so the failing paths below close db_
// themselves.
Store::Store(const std::filesystem::path& file, std::optional<int> upToVersion) {
    OwnerOnly(file);
    OwnerOnly(SessionsFile(file));
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite usually gives back a handle even when the open fails; it holds the message and
        // still has to be closed.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw Engine::Exception("[DevServer] store: cannot open " + file.string() + ": " + message);
    }
    try {
        // Set first, so that the statements after it wait up to 5000 ms for another connection's
        // lock instead of failing at once.
        sqlite3_busy_timeout(db_, 5000);
        Execute("PRAGMA journal_mode=WAL;");
        Execute("PRAGMA synchronous=FULL;");
        Execute("PRAGMA foreign_keys=ON;");
        // Attached before the check and the migrations, so that the check covers both files and
        // the new sessions table is in place when step 7 drops the old one.
        AttachSessions(file);
        Check(file);
        Migrate(upToVersion.value_or(static_cast<int>(Migrations().size())));
    } catch (const Engine::Exception& e) {
        cache_.Clear();
        sqlite3_close(db_);
        db_ = nullptr;
        std::string what = e.what();
        // The message from Check already names the file and passes unchanged. Others lose their
        // prefix and gain the path: "[DevServer] store: file is not a database" becomes
        // "[DevServer] store /data/a.db cannot be opened: file is not a database".
        if (what.find(file.string()) != std::string::npos) throw;
        // A file that is not a database at all fails before the check, in the first statement.
        if (const std::string prefix = "[DevServer] store: "; what.rfind(prefix, 0) == 0) what.erase(0, prefix.size());
        throw Engine::Exception("[DevServer] store " + file.string() + " cannot be opened: " + what);
    } catch (...) {
        // Exceptions of other types, such as a failed allocation, need the same cleanup but keep
        // their own type and text.
        cache_.Clear();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

void Store::Check(const std::filesystem::path& file) {
    // Damage found late closes every connection that touches it, so none is served at all.
    std::string problem;
    try {
        Statement check(db_, "PRAGMA quick_check;");
        while (check.Step()) {
            const std::string line = check.Text(0);
            if (line != "ok" && problem.empty()) problem = line;
        }
    } catch (const Engine::Exception&) {
        // Damage bad enough stops the check itself.
        problem = sqlite3_errmsg(db_);
    }
    if (problem.empty()) return;
    throw Engine::Exception("[DevServer] store " + file.string() + " (or its sessions file " + SessionsFile(file).string() +
                            ") is damaged and is not served: " + problem +
                            "; restore it from a copy, or move both files aside to start with an empty store");
}

Store::~Store() {
    cache_.Clear();
    sqlite3_close(db_);
}

// A kept statement is taken out of the cache while in use, so two live Statements with the same
// text do not share one compiled statement; the second gets its own. The key is the exact text, so
// different spacing counts as a different statement.
Statement Store::Prepare(std::string_view sql) const {
    std::string text(sql);
    if (auto it = cache_.free_.find(text); it != cache_.free_.end() && !it->second.empty()) {
        sqlite3_stmt* stmt = it->second.back();
        it->second.pop_back();
        return Statement(db_, stmt, cache_, std::move(text));
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, text.data(), static_cast<int>(text.size()), &stmt, nullptr) != SQLITE_OK) Fail(db_, "prepare");
    return Statement(db_, stmt, cache_, std::move(text));
}

// The word goes in front of the last extension: store.db gives store.sessions.db, and a bare store
// gives store.sessions.
std::filesystem::path Store::SessionsFile(const std::filesystem::path& file) {
    std::filesystem::path live = file;
    live.replace_extension(".sessions" + file.extension().string());
    return live;
}

void Store::AttachSessions(const std::filesystem::path& file) {
    // A login writes only its session ticket. The ticket lives in a file of its own that commits
    // without waiting for the disk: a crash of the machine may lose the last tickets (their
    // clients log in again), while the game data keeps full synchronous commits.
    Statement attach(db_, "ATTACH DATABASE ?1 AS live");
    // Binding the path spares quoting it inside the SQL.
    attach.Bind(1, SessionsFile(file).string());
    attach.Run();
    Execute("PRAGMA live.journal_mode=WAL;");
    // Applies to the attached file alone; main keeps FULL. In WAL mode a transaction that writes
    // to both files is atomic in each of them, but not across the two if the machine crashes.
    Execute("PRAGMA live.synchronous=NORMAL;");
    // This table stays outside the migrations, whose version mark lives in the main file. It has
    // no REFERENCES to accounts, because a foreign key cannot reach into another database file.
    Execute("CREATE TABLE IF NOT EXISTS live.sessions (user_key INTEGER PRIMARY KEY, game_token INTEGER NOT NULL,"
            " login_token INTEGER NOT NULL);");
}

// A new file reports 0, so the migrations start from the first step.
int Store::version() const {
    Statement query(db_, "PRAGMA user_version;");
    return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

// Runs the statements of the text in turn and drops any rows. It stops at the first error, and
// what ran before stays unless a transaction surrounds it. The copy supplies the terminator
// sqlite3_exec needs.
void Store::Execute(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw Engine::Exception("[DevServer] store: " + message);
    }
}

// target picks entries by index, so it must not exceed the list's length. A file at version 8 with
// target 10 runs indexes 8 and 9 and is marked 9, then 10; a target at or below the current
// version changes nothing.
void Store::Migrate(int target) {
    const auto& migrations = Migrations();
    const int current = version();
    // A newer file may hold a schema this code does not know, so it is refused whatever the target
    // is.
    if (current > static_cast<int>(migrations.size()))
        throw Engine::Exception(Text::Format("[DevServer] store: the file is of a newer version {0}", current));
    for (int next = current + 1; next <= target; ++next) {
        // Each step and its version mark commit together, so a crash leaves a whole version.
        InTransaction([&] {
            Execute(migrations[static_cast<size_t>(next - 1)]);
            Execute("PRAGMA user_version=" + std::to_string(next) + ";");
        });
    }
}

void Store::InTransaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, so the wait for another writer comes before any
    // work is done. Calls do not nest: SQLite refuses a BEGIN inside a transaction, and that
    // exception also undoes the outer one unless the outer work catches it. This line stays
    // outside the try, as a failed BEGIN leaves nothing of its own to roll back.
    Execute("BEGIN IMMEDIATE;");
    try {
        work();
        Execute("COMMIT;");
    } catch (...) {
        // A failed commit leaves the transaction open; nothing of it may stay.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
        throw;
    }
}

// SHA-256 gives 32 bytes, so the key is 64 lowercase hex digits whatever the identifier's length.
// Each byte takes two digits: 10 becomes "0a", where an unpadded "a" would let different digests
// give the same text.
std::string Store::AccountKey(std::string_view identifier) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(identifier.data(), identifier.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw Engine::Exception("[DevServer] SHA-256 failed");
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof(pair), "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

}  // namespace DevServer
