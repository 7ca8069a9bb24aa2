#pragma once
// Built-in configuration files for tests: writes a configuration root (one
// JSON object of table name -> rows) into a packaged-data folder in the form
// the configuration parser reads its built-in files, so that table tests do
// not depend on that form.

#include <filesystem>
#include <string>
#include <string_view>

namespace qxtest {

// The built-in local file, "Data/Config/Local_Config".
void WriteLocalConfig(const std::filesystem::path& packaged, std::string_view json);
// The built-in client file, "Data/Config/Client_<version>".
void WriteClientConfig(const std::filesystem::path& packaged, std::string_view version, std::string_view json);
// A built-in file at a resource path (no extension), e.g. "Data/Config/Local_Config".
void WriteBuiltInConfig(const std::filesystem::path& packaged, std::string_view resourcePath, std::string_view json);

}  // namespace qxtest
