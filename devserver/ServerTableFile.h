#pragma once

#include "base/TableLoad.h"
#include "base/TableRow.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace DevServer {

// Reads one design table of the folder ("<name>.csv") as the client reads it: through the
// client's table reader (a leading byte-order mark skipped, the rows up to the first empty line),
// each row handed to `onRow`, which takes its cells with the client's own row readers. A cell
// that does not parse, or a row short of the columns read, throws TableLoadError naming the
// file, line and column, so a server never starts on a broken table. A missing file is logged
// and reads no rows (false), as a missing file leaves a client's table untouched.
bool ReadTableFile(const std::filesystem::path& folder, std::string_view name,
                   const std::function<void(const TableRow&)>& onRow, const TablePolicy& policy = {});

}  // namespace DevServer
