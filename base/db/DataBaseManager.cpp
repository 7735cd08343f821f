/*
 * Keeps the named databases and sends commands to the one currently selected. A command is built
 * in a single shared writer, obtained from ReadyCommand, and then executed with its key. Execute
 * needs a database made ready beforehand, while ExecuteEx opens it if necessary and always closes
 * it afterwards. Both pass through Run, which settles the transaction before giving the rows to
 * the read callback and turns failures into log lines. The selection is a bare pointer into the
 * registry, so it must be cleared whenever the registry is replaced or dropped.
 */
#include "base/db/DataBase.h"

#include "engine/log/Debug.h"

namespace Vesk::DB {

namespace {

constexpr const char* NoDatabase = "[Vesk::DataBase] Please set using database.";

}  // namespace

DataBaseManager& DataBaseManager::Inst() {
    static DataBaseManager instance;
    return instance;
}

// Replacing the registry destroys the databases of an earlier one, and each destructor finishes
// its connection; the selection is cleared along with them.
void DataBaseManager::Initialize() {
    dataBases_ = std::make_unique<std::map<std::string, std::unique_ptr<DataBase>>>();
    dbWriter_ = DataBaseWriter();
    currentDB_ = nullptr;
    isUseDB_ = false;
}

void DataBaseManager::Destroy() {
    if (!dataBases_) return;
    Close();
    // The selection would point at a freed database; a later command is refused instead.
    currentDB_ = nullptr;
    isUseDB_ = false;
    isUseTran_ = false;
    dataBases_.reset();
}

// Only registers the name; the file is not opened until Ready. The first database added becomes
// the current one, later ones need UseDB.
DataBase* DataBaseManager::AddDataBase(const std::string& dbName) {
    if (dbName.empty() || !dataBases_) return nullptr;
    if (DataBase* known = GetDataBase(dbName)) {
        DataBaseLog::Log("Already contain key. Return database by key.");
        return known;
    }
    auto& slot = (*dataBases_)[dbName];
    // Each database sits behind its own pointer, so the address returned stays valid while other
    // names are added.
    slot = std::make_unique<DataBase>(dbName);
    if (!isUseDB_) UseDB(dbName);
    return slot.get();
}

DataBase* DataBaseManager::GetDataBase(const std::string& dbName) const {
    if (!dataBases_ || dataBases_->empty()) return nullptr;
    const auto it = dataBases_->find(dbName);
    if (it == dataBases_->end()) {
        DataBaseLog::Log("NOT found database. (Database's name is {0})", dbName);
        return nullptr;
    }
    return it->second.get();
}

void DataBaseManager::Close() {
    if (!dataBases_) return;
    // Entries stay registered, so pointers to them remain valid; only their connections go.
    for (auto& [name, db] : *dataBases_) db->Close();
}

void DataBaseManager::Close(const std::string& dbName) {
    if (DataBase* db = GetDataBase(dbName)) db->Close();
}

// An unknown name clears the selection rather than keeping the previous one, and later commands
// are then refused.
void DataBaseManager::UseDB(const std::string& dbName) {
    currentDB_ = GetDataBase(dbName);
    isUseDB_ = currentDB_ != nullptr;
}

// Returns the one shared writer, emptied, so this discards whatever command was being built
// before.
DataBaseWriter& DataBaseManager::ReadyCommand(std::int32_t key) { return dbWriter_.Reset(key); }

void DataBaseManager::Ready(bool isTransaction) {
    if (!currentDB_) {
        Engine::Debug::LogError(NoDatabase);
        return;
    }
    if (currentDB_->isReady()) {
        DataBaseLog::Log("Already database ready.");
        return;
    }
    currentDB_->Ready();
    // The flag follows a BEGIN that really succeeded. A database that was ready already returns
    // above, so no transaction is started for it.
    if (isTransaction && currentDB_->BeginTran()) isUseTran_ = true;
}

void DataBaseManager::CommitTran() {
    if (!isUseTran_) {
        DataBaseLog::Log("Not using transaction.");
        return;
    }
    if (currentDB_) currentDB_->CommitTran();
    isUseTran_ = false;
}

void DataBaseManager::RollbackTran() {
    if (!isUseTran_) {
        Engine::Debug::LogWarning("[Vesk::DataBase] Not using transaction.");
        return;
    }
    if (currentDB_) currentDB_->RollBackTran();
    isUseTran_ = false;
}

void DataBaseManager::Finish() {
    if (!currentDB_) {
        Engine::Debug::LogError(NoDatabase);
        return;
    }
    if (!currentDB_->isReady()) {
        Engine::Debug::LogWarning("[Vesk::DataBase] Not ready database. Please ready.");
        return;
    }
    currentDB_->Finish();
}

void DataBaseManager::Execute() { Execute(dbWriter_.execKey, dbWriter_.ToCommand(), dbWriter_.values()); }

void DataBaseManager::ExecuteEx(bool isTransaction) {
    ExecuteEx(dbWriter_.execKey, dbWriter_.ToCommand(), isTransaction, dbWriter_.values());
}

// Standard exceptions end here as log lines, so the caller of Execute cannot tell that a command
// failed.
void DataBaseManager::Run(std::int32_t key, const std::string& command, const std::vector<DbValue>& values) {
    try {
        const bool gotReader = currentDB_->Execute(command, values);
        if (isUseTran_) {
            // The commit comes before the callback, so a callback that throws no longer undoes the
            // command. If the commit itself throws, isUseTran_ is still set and the handler below
            // rolls back.
            if (gotReader) CommitTran();
            else RollbackTran();
        }
        if (onReadFunc_) {
            // This view lives for the duration of the callback only, and running another command
            // inside the callback frees the rows it is reading.
            DataBaseReader reader(currentDB_->reader());
            onReadFunc_(key, reader);
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Text::Format("[Vesk::DataBase] {0}", e.what()));
        if (isUseTran_) {
            try {
                RollbackTran();
            } catch (const std::exception& again) {
                Engine::Debug::LogError(Text::Format("[Vesk::DataBase] {0}", again.what()));
                // RollbackTran did not reach its own reset when it threw, so the flag is dropped
                // here, or the next command would try to settle this transaction.
                isUseTran_ = false;
            }
        }
    }
}

void DataBaseManager::Execute(std::int32_t key, const std::string& command, const std::vector<DbValue>& values) {
    if (!currentDB_) {
        Engine::Debug::LogError(NoDatabase);
        return;
    }
    Run(key, command, values);
}

// The database ends up closed even if it was ready on entry, and isTransaction counts only when it
// was not. A failed command is logged by Run and does not throw; a failure to open or begin is
// passed on to the caller.
void DataBaseManager::ExecuteEx(std::int32_t key, const std::string& command, bool isTransaction,
                                const std::vector<DbValue>& values) {
    if (!currentDB_) {
        Engine::Debug::LogError(NoDatabase);
        return;
    }
    try {
        if (!currentDB_->isReady()) Ready(isTransaction);
        Run(key, command, values);
    } catch (const std::exception& e) {
        // Opening is the caller's failure; the file is still closed behind it.
        currentDB_->Finish();
        isUseTran_ = false;
        throw;
    }
    currentDB_->Finish();
    isUseTran_ = false;
}

}  // namespace Vesk::DB
