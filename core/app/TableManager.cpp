/*
 * Keeps an ordered list of table pointers, loads them front to back and empties them in the same
 * order. Tables must be registered before Initialize and again after Destroy, which clears the
 * list.
 */
#include "core/app/TableManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <algorithm>
#include <exception>

bool TableManager::Register(ITable* table) {
    if (!table) return false;
    // Compares addresses, so the same instance cannot be loaded twice in one pass.
    if (std::find(lstTable.begin(), lstTable.end(), table) != lstTable.end()) {
        Engine::Debug::LogError(Text::Format("[TBL] Table is exists! : {0}", table->ToString()));
        return false;
    }
    lstTable.push_back(table);
    return true;
}

// A table that returns false is only logged and the loop goes on, so the result is true even then.
// Only an exception ends the pass early.
bool TableManager::Initialize() {
    for (ITable* table : lstTable) {
        if (!table) continue;
        bool loaded = false;
        try {
            loaded = table->Initialize();
        } catch (const Engine::Exception& e) {
            Engine::Debug::LogError(std::string(e.what()) + "\n" + e.StackTrace());
            throw;
        } catch (const std::exception& e) {
            Engine::Debug::LogError(e.what());
            throw;
        }
        // The description is taken after the attempt, so it shows the rows loaded.
        if (loaded) {
            Engine::Debug::Log(Text::Format("[TBL] Table initialize success! : {0}", table->ToString()));
        } else {
            Engine::Debug::LogError(Text::Format("[TBL] Table initialize failed! : {0}", table->ToString()));
        }
    }
    return true;
}

void TableManager::Destroy() {
    for (ITable*& table : lstTable) {
        if (table) table->Destroy();
        table = nullptr;
    }
    lstTable.clear();
}

std::string TableManager::ToString() const { return Text::Format("TableManager({0})", lstTable.size()); }
