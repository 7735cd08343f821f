#pragma once

#include "base/Format.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A small local SQL layer over SQLite 3 files: a registry of named databases, one current
// database, a command built line by line, its rows handed to one read callback with the
// command's key, then everything closed again.
namespace Vesk::DB {

// The key that travels with a command and comes back to the read callback.
enum class DATABASE_KEY : std::int32_t {
    DBKEY_BEGIN = 10000,
    CREATE_GAMERECORD = 10001,
    UPDATE_GAMERECORD = 10002,
    SELECT_MYCLUB_SEASON_RECORD = 10003,
    DBKEY_END = 10004,
};
const char* DatabaseKeyName(DATABASE_KEY key);

// A value bound to a "?" of a command, never formatted into its text.
using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// A failure of the SQL engine while a command runs.
class DataBaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rows of one executed statement; the first row is stepped to when the statement runs.
class DataReader {
public:
    DataReader(sqlite3_stmt* statement, bool hasRow) : statement_(statement), pendingRow_(hasRow) {}
    DataReader(const DataReader&) = delete;
    DataReader& operator=(const DataReader&) = delete;
    ~DataReader();

    // Moves to the next row; false at the end.
    bool Read();
    bool onRow() const { return onRow_; }
    int FieldCount() const;
    sqlite3_stmt* statement() const { return statement_; }

private:
    sqlite3_stmt* statement_;
    bool pendingRow_;
    bool onRow_ = false;
    bool ended_ = false;
};

// The texts the layer passes here are kept out of the log on purpose.
struct DataBaseLog {
    template <class... Args>
    static void Log(const char*, const Args&...) {}
    template <class... Args>
    static void LogWarning(const char*, const Args&...) {}
    template <class... Args>
    static void LogError(const char*, const Args&...) {}
};

// One database file: closed, open, or ready (a command object, maybe a transaction).
class DataBase {
public:
    explicit DataBase(std::string name);
    ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // Seeds the file from the shipped one when missing, else SQLite makes an empty file.
    // False when a connection is open already; throws DataBaseError when it cannot open.
    bool Open();
    void Close();
    bool Ready();
    // Runs the command with its bound values; true when a reader came back. Throws DataBaseError.
    bool Execute(const std::string& command, const std::vector<DbValue>& values = {}, bool isTran = false);
    void Finish();
    bool BeginTran();
    void CommitTran();
    void RollBackTran();

    const std::string& dbName() const { return dbName_; }
    const std::string& dbPath() const { return dbPath_; }
    bool isReady() const { return isReady_; }
    bool isOpen() const { return handler_ != nullptr; }
    bool inTransaction() const { return transaction_ == Tran::Active; }
    DataReader* reader() const { return reader_.get(); }

private:
    enum class Tran { None, Active, Ended };
    void Run(const char* sql);

    std::string dbName_;
    std::string dbPath_;
    bool isReady_ = false;
    bool commander_ = false;
    sqlite3* handler_ = nullptr;
    std::unique_ptr<DataReader> reader_;
    Tran transaction_ = Tran::None;
};

// A command's text, built line by line, and its bound values.
class DataBaseWriter {
public:
    DataBaseWriter() = default;
    explicit DataBaseWriter(std::int32_t key) : execKey(key) {}

    DataBaseWriter& Reset();
    DataBaseWriter& Reset(std::int32_t key);
    // Fixed text only: with arguments it is composite-formatted, without them it stays literal.
    template <class... Args>
    DataBaseWriter& Line(const std::string& message, const Args&... args);
    // Removes the last `length` characters.
    DataBaseWriter& Delete(int length);
    // The value of the next "?" of the command.
    DataBaseWriter& Bind(DbValue value);

    const std::string& ToCommand() const { return builder_; }
    const std::vector<DbValue>& values() const { return values_; }

    std::int32_t execKey = 0;

private:
    DataBaseWriter& Append(const std::string& text) {
        builder_ += text;
        return *this;
    }
    std::string builder_;
    std::vector<DbValue> values_;
};

// The view of a result that the read callback gets, with a column cursor from 0.
class DataBaseReader {
public:
    explicit DataBaseReader(DataReader* reader) : reader_(reader) {}

    bool isOK() const { return reader_ != nullptr; }
    bool NextRecord();
    void NextValue() { ++index_; }
    bool ReadBoolean();
    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    // Nothing without a reader; empty for a NULL value.
    std::optional<std::string> ReadString();
    std::optional<std::string> ReadName() const;
    int GetReadCount() const;
    int index() const { return index_; }

private:
    // The column at the cursor, or false (no advance) without a reader.
    bool Column(int& column);

    DataReader* reader_;
    int index_ = 0;
};

// The registry of named databases and the commands sent to the current one.
class DataBaseManager {
public:
    using ReadCallback = std::function<void(std::int32_t key, DataBaseReader& reader)>;

    static DataBaseManager& Inst();

    void Initialize();
    void Destroy();
    DataBase* AddDataBase(const std::string& dbName);
    DataBase* GetDataBase(const std::string& dbName) const;
    void Close();
    void Close(const std::string& dbName);
    void UseDB(const std::string& dbName);
    DataBaseWriter& ReadyCommand(std::int32_t key);

    void Ready(bool isTransaction);
    void CommitTran();
    void RollbackTran();
    void Finish();

    void Execute();
    void ExecuteEx(bool isTransaction);
    void Execute(std::int32_t key, const std::string& command, const std::vector<DbValue>& values = {});
    void ExecuteEx(std::int32_t key, const std::string& command, bool isTransaction,
                   const std::vector<DbValue>& values = {});
    void RegistReadCallback(ReadCallback onEvent) { onReadFunc_ = std::move(onEvent); }

    DataBase* currentDB() const { return currentDB_; }
    bool isUseDB() const { return isUseDB_; }
    bool isUseTran() const { return isUseTran_; }
    bool hasRegistry() const { return dataBases_ != nullptr; }

private:
    DataBaseManager() = default;
    void Run(std::int32_t key, const std::string& command, const std::vector<DbValue>& values);

    std::unique_ptr<std::map<std::string, std::unique_ptr<DataBase>>> dataBases_;
    DataBaseWriter dbWriter_;
    ReadCallback onReadFunc_;
    DataBase* currentDB_ = nullptr;
    bool isUseDB_ = false;
    bool isUseTran_ = false;
};

}  // namespace Vesk::DB

template <class... Args>
Vesk::DB::DataBaseWriter& Vesk::DB::DataBaseWriter::Line(const std::string& message, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return Append(message);
    } else {
        return Append(Text::Format(message, args...));
    }
}
