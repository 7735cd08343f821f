/*
 * Builds the command that creates the game record table and runs it through the shared manager,
 * which opens the database, wraps the command in a transaction and closes everything again. The
 * read handler only logs the key and leaves the rows alone.
 */
#include "base/db/GlobalDataBase.h"

#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(DataBaseReturn, "DataBaseReturn", Engine::MonoBehaviour) {}

using Vesk::DB::DATABASE_KEY;

void GlobalDataBase::OnExec_CREATE_GAMERECORD() {
    auto& mgr = dbMgr();
    auto& writer = mgr.ReadyCommand(static_cast<std::int32_t>(DATABASE_KEY::CREATE_GAMERECORD));
    mgr.UseDB(DataBaseName);
    writer.Line("CREATE TABLE IF NOT EXISTS GameRecord (")
        .Line("GameIndex BIGINT NOT NULL, ")
        .Line("GameMode TINYINT NOT NULL, ")
        .Line("GameSubMode TINYINT NOT NULL, ")
        .Line("CardUID INT NOT NULL, ")
        .Line("CardTID INT NOT NULL, ");
    // Adds Rec01 to Rec18; D2 pads the number to two digits. Every piece ends in a comma because
    // the constraint follows.
    for (int n = 1; n <= 18; ++n) writer.Line("Rec{0:D2} INT DEFAULT 0, ", n);
    writer.Line("CONSTRAINT PK_GameRecord PRIMARY KEY (GameIndex, GameMode, GameSubMode, CardUID) )");
    mgr.ExecuteEx(true);
}

void GlobalDataBase::OnReadDataBase(std::int32_t key, Vesk::DB::DataBaseReader&) {
    Engine::Debug::Log(Text::Format("[ DATABASE ] Read DataBase >> {0} !!", key));
    Engine::Debug::LogWarning(Text::Format("##DataBase Read : {0}", key));
}
