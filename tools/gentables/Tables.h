#pragma once

#include <filesystem>

namespace GenTables {

// Each writes its group of sample tables into `folder`; false when a file cannot be written.
bool WriteRuleTables(const std::filesystem::path& folder);
bool WriteMotionTables(const std::filesystem::path& folder);
bool WriteFieldTables(const std::filesystem::path& folder);
bool WriteRunnerTables(const std::filesystem::path& folder);

}  // namespace GenTables
