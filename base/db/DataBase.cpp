/*
 * Runs SQL against one SQLite file through the C API and hands its rows back one at a time. Ready
 * opens the connection, Execute compiles, binds and first steps one statement, and the resulting
 * DataReader owns that statement until the next Execute, Finish or Close. DataBaseWriter gathers a
 * command's text and values beforehand; DataBaseReader walks the current row from left to right
 * with a cursor. Failures in Open, Execute and the transaction calls surface as DataBaseError. The
 * reader must go before the connection, since sqlite3_close refuses while a statement is alive.
 */
#include "base/db/DataBase.h"

#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace Vesk::DB {

namespace fs = std::filesystem;

// A number outside the enum leaves the switch and gives an empty text, for example 9999 cast to
// DATABASE_KEY.
const char* DatabaseKeyName(DATABASE_KEY key) {
    switch (key) {
        case DATABASE_KEY::DBKEY_BEGIN: return "DBKEY_BEGIN";
        case DATABASE_KEY::CREATE_GAMERECORD: return "CREATE_GAMERECORD";
        case DATABASE_KEY::UPDATE_GAMERECORD: return "UPDATE_GAMERECORD";
        case DATABASE_KEY::SELECT_MYCLUB_SEASON_RECORD: return "SELECT_MYCLUB_SEASON_RECORD";
        case DATABASE_KEY::DBKEY_END: return "DBKEY_END";
    }
    return "";
}

DataReader::~DataReader() { sqlite3_finalize(statement_); }

// Execute has already taken the first step, so the first call only releases that row and later
// calls step. With two rows: call one returns the pending row, call two steps to the second, call
// three steps to the end and returns false.
bool DataReader::Read() {
    if (ended_) return false;
    if (pendingRow_) {
        pendingRow_ = false;
        onRow_ = true;
        return true;
    }
    // The statement ran to its end when it was executed without a row.
    if (!onRow_) {
        ended_ = true;
        return false;
    }
    // ended_ must be remembered, because stepping a finished statement again would make SQLite
    // restart it and run the command twice.
    onRow_ = sqlite3_step(statement_) == SQLITE_ROW;
    ended_ = !onRow_;
    return onRow_;
}

int DataReader::FieldCount() const { return sqlite3_column_count(statement_); }

// The device's folder for data the app writes; the application folder may be read-only.
DataBase::DataBase(std::string name)
    : dbName_(std::move(name)), dbPath_(Text::Format("{0}/{1}.s3db", Engine::Paths::persistentDataPath(), dbName_)) {
    DataBaseLog::Log("DataBase Create !! : {0}", dbPath_);
}

DataBase::~DataBase() { Finish(); }

// The seeding is best effort: its errors land in ec and are not reported, and the open below then
// creates an empty database. copy_file without options does not overwrite, so an existing file
// keeps its data.
bool DataBase::Open() {
    std::error_code ec;
    if (!fs::exists(dbPath_, ec)) {
        const fs::path seed = Text::Format("{0}/{1}.s3db", Engine::Paths::streamingAssetsPath(), dbName_);
        if (fs::is_regular_file(seed, ec)) fs::copy_file(seed, dbPath_, ec);
    }
    if (handler_) {
        DataBaseLog::LogWarning("Already open this database. : {0}", dbName_);
        return false;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(dbPath_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. SQLite usually
        // hands out a handle even when opening fails, and that handle must be closed too; db is
        // null only when none could be allocated.
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw DataBaseError(Text::Format("cannot open {0} : {1}", dbPath_, reason));
    }
    handler_ = db;
    DataBaseLog::Log("DataBase Open !! : {0}", dbName_);
    return true;
}

void DataBase::Close() {
    if (!handler_) return;
    reader_.reset();
    sqlite3_close(handler_);
    handler_ = nullptr;
    DataBaseLog::Log("DataBase Close !! : {0}", dbName_);
}

// A false from Open means a connection was there already, which is good enough here. When opening
// throws, neither flag is changed.
bool DataBase::Ready() {
    Open();
    commander_ = handler_ != nullptr;
    isReady_ = commander_;
    DataBaseLog::Log("DataBase Ready !! : {0}", dbName_);
    return isReady_;
}

void DataBase::Run(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(handler_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string text = error ? error : "unknown";
        sqlite3_free(error);
        throw DataBaseError(text);
    }
}

// Any earlier result is dropped first, so a DataReader pointer taken from the previous command is
// dead after this call. Until the new DataReader takes the statement over, every failure exit has
// to finalize it by hand.
bool DataBase::Execute(const std::string& command, const std::vector<DbValue>& values, bool) {
    DataBaseLog::Log("Execute Query : [ {0} ]", command);
    // Both are tested because Close clears only the connection and leaves commander_ as it was.
    if (!commander_ || !handler_) throw DataBaseError("the database is not ready");
    reader_.reset();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(handler_, command.c_str(), static_cast<int>(command.size()), &statement, &tail) !=
        SQLITE_OK) {
        throw DataBaseError(sqlite3_errmsg(handler_));
    }
    // SQLite reports success with a null statement for text that holds only blanks or comments.
    if (!statement) throw DataBaseError("an empty command");
    // SQLite compiles just the first statement and points tail at the rest. "SELECT 1; " passes,
    // while "SELECT 1; SELECT 2" is refused rather than half run; a trailing comment is refused as
    // well.
    for (const char* rest = tail; rest && *rest; ++rest) {
        if (!std::isspace(static_cast<unsigned char>(*rest)) && *rest != ';') {
            sqlite3_finalize(statement);
            throw DataBaseError("one statement per command");
        }
    }
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(statement)) {
        sqlite3_finalize(statement);
        throw DataBaseError(Text::Format("{0} values bound for {1} parameters", static_cast<int>(values.size()),
                                         sqlite3_bind_parameter_count(statement)));
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] goes to parameter 1.
        const int at = static_cast<int>(i) + 1;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // SQLITE_TRANSIENT makes SQLite copy the text, because the statement lives on in
                // the reader after the caller's values may have changed or gone.
                if constexpr (std::is_same_v<V, std::nullptr_t>) sqlite3_bind_null(statement, at);
                else if constexpr (std::is_same_v<V, std::int64_t>) sqlite3_bind_int64(statement, at, v);
                else if constexpr (std::is_same_v<V, double>) sqlite3_bind_double(statement, at, v);
                else sqlite3_bind_text(statement, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            },
            values[i]);
    }
    // The command takes effect here: an INSERT or CREATE is complete even if nobody reads the
    // result. A query stops at its first row, which the reader is told about through hasRow.
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::string reason = sqlite3_errmsg(handler_);
        sqlite3_finalize(statement);
        throw DataBaseError(reason);
    }
    reader_ = std::make_unique<DataReader>(statement, rc == SQLITE_ROW);
    DataBaseLog::Log("Execute Complete");
    return true;
}

// May be called repeatedly and in any state. The rollback bypasses Run and ignores its result,
// since Run throws and the destructor comes through here.
void DataBase::Finish() {
    reader_.reset();
    // A transaction neither committed nor rolled back is dropped, as its disposal would.
    if (transaction_ == Tran::Active && handler_) sqlite3_exec(handler_, "ROLLBACK", nullptr, nullptr, nullptr);
    transaction_ = Tran::None;
    commander_ = false;
    isReady_ = false;
    DataBaseLog::Log("DataBase Finish !! : {0}", dbName_);
    Close();
}

// An ended transaction does not block a new one; only an active one does. The state is set after
// BEGIN succeeds, so a throw leaves it unchanged.
bool DataBase::BeginTran() {
    if (!isReady_ || !handler_ || transaction_ == Tran::Active) return false;
    Run("BEGIN");
    transaction_ = Tran::Active;
    DataBaseLog::Log("DataBase Begin Transaction !! : {0}", dbName_);
    return true;
}

void DataBase::CommitTran() {
    if (transaction_ != Tran::Active || !handler_) return;
    // If COMMIT throws, the state stays Active, so RollBackTran or Finish can still undo the work.
    Run("COMMIT");
    transaction_ = Tran::Ended;
    DataBaseLog::Log("DataBase Commit !! : {0}", dbName_);
}

void DataBase::RollBackTran() {
    if (transaction_ != Tran::Active || !handler_) return;
    Run("ROLLBACK");
    transaction_ = Tran::Ended;
    DataBaseLog::Log("DataBase Rollback !! : {0}", dbName_);
}

DataBaseWriter& DataBaseWriter::Reset() {
    builder_.clear();
    values_.clear();
    return *this;
}

DataBaseWriter& DataBaseWriter::Reset(std::int32_t key) {
    execKey = key;
    return Reset();
}

DataBaseWriter& DataBaseWriter::Delete(int length) {
    if (length <= 0) return *this;
    // The cut is clamped to the text's length and counts bytes: Delete(2) turns "A, " into "A",
    // and Delete(5) on the same text empties it.
    builder_.resize(builder_.size() - std::min(builder_.size(), static_cast<size_t>(length)));
    return *this;
}

DataBaseWriter& DataBaseWriter::Bind(DbValue value) {
    values_.push_back(std::move(value));
    return *this;
}

// The column cursor returns to 0 for each row, so every row is read from its first column.
bool DataBaseReader::NextRecord() {
    if (!reader_) return false;
    index_ = 0;
    return reader_->Read();
}

// The cursor advances even off a row or past the last column; the typed reads then give zero or an
// empty text instead of failing.
bool DataBaseReader::Column(int& column) {
    if (!reader_) return false;
    column = index_++;
    return reader_->onRow() && column < reader_->FieldCount();
}

bool DataBaseReader::ReadBoolean() { return ReadInt64() != 0; }
// The narrower reads keep only the low bits, without a range check: a stored 300 comes back as 44
// here.
std::uint8_t DataBaseReader::ReadByte() { return static_cast<std::uint8_t>(ReadInt64()); }
std::int16_t DataBaseReader::ReadInt16() { return static_cast<std::int16_t>(ReadInt64()); }
std::int32_t DataBaseReader::ReadInt32() { return static_cast<std::int32_t>(ReadInt64()); }

std::int64_t DataBaseReader::ReadInt64() {
    int column = 0;
    return Column(column) ? sqlite3_column_int64(reader_->statement(), column) : 0;
}

float DataBaseReader::ReadFloat() { return static_cast<float>(ReadDouble()); }

double DataBaseReader::ReadDouble() {
    int column = 0;
    return Column(column) ? sqlite3_column_double(reader_->statement(), column) : 0.0;
}

std::optional<std::string> DataBaseReader::ReadString() {
    if (!reader_) return std::nullopt;
    int column = 0;
    if (!Column(column)) return std::string();
    const auto* text = sqlite3_column_text(reader_->statement(), column);
    if (!text) return std::string();
    // The length is asked for after the text, so it is the size of the UTF-8 form, and the text
    // may hold zero bytes.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(reader_->statement(), column)));
}

// Does not move the cursor, so it names the column the next read will take; call it before reading
// the value.
std::optional<std::string> DataBaseReader::ReadName() const {
    if (!reader_ || index_ >= reader_->FieldCount()) return std::nullopt;
    const char* name = sqlite3_column_name(reader_->statement(), index_);
    return name ? std::optional<std::string>(name) : std::nullopt;
}

int DataBaseReader::GetReadCount() const { return reader_ ? reader_->FieldCount() : 0; }

}  // namespace Vesk::DB
