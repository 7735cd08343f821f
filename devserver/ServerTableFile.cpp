/*
 * Loads one CSV file whole into memory, runs it through the shared table reader and hands its rows
 * to the caller, with an unopenable file ending in a logged false and a broken one in an
 * exception.
 */
#include "devserver/ServerTableFile.h"

#include "base/TableLoadError.h"
#include "base/TableReader.h"
#include "engine/log/Debug.h"

#include <fstream>
#include <iterator>
#include <string>

namespace DevServer {

bool ReadTableFile(const std::filesystem::path& folder, std::string_view name,
                   const std::function<void(const TableRow&)>& onRow, const TablePolicy& policy) {
    const std::filesystem::path file = folder / (std::string(name) + ".csv");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError("[DevServer] table " + file.string() + " cannot be read");
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = file.string();
    TableReader reader;
    reader.OpenText(text, path);
    try {
        return ReadOpenTableRows(reader, policy, onRow, [] {});
    } catch (const TableLoadError& error) {
        // Rethrown as the same type, so a handler for TableLoadError still catches it, with the
        // reader's own message kept behind the prefix.
        throw TableLoadError(std::string("[DevServer] design table not read: ") + error.what());
    }
}

}  // namespace DevServer
