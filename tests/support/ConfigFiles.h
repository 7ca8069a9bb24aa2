#pragma once
// Configuration files for tests: writes a configuration root (one JSON object
// of table name -> rows) in the form the configuration parser reads, so that
// table tests do not depend on that form.
//
// Built-in files go into a packaged-data folder, enciphered as the build's
// packer makes them; the client settings file goes where the login road keeps
// it on the device (the current host's persistent data), enciphered through the
// platform channel as the login road stores it. The writers take the build's
// packing key (UsePackagingKey) when no application key is set.

#include <filesystem>
#include <string>
#include <string_view>

namespace qxtest {

// Drops every resource the engine keeps loaded. The engine keeps a text it
// has read until it is unloaded, as packaged files never change under a
// running game; the writers below call it, and so must a test that writes a
// packaged file itself, so that it is not answered with the text it wrote before.
void ForgetLoadedResources();

// The built-in local file, "Data/Config/Local_Config".
void WriteLocalConfig(const std::filesystem::path& packaged, std::string_view json);
// The built-in client file, "Data/Config/Client_<version>".
void WriteClientConfig(const std::filesystem::path& packaged, std::string_view version,
                       std::string_view json);
// A built-in file at a resource path (no extension), e.g. "Data/Config/Local_Config".
void WriteBuiltInConfig(const std::filesystem::path& packaged, std::string_view resourcePath,
                        std::string_view json);
// The client settings file `name` (e.g. "W" + hash) in the client settings
// folder, enciphered under `key`; returns its path.
std::filesystem::path WriteDeviceClientConfig(std::string_view name, std::string_view json,
                                              std::string_view key);

// The packaged data folder the build makes (assets/ with the packed
// configuration files).
std::filesystem::path PackagedAssets();
// Sets the application key and IV to those the build packs with, so that the
// client code under test reads the packaged files as the client does.
void UsePackagingKey();

}  // namespace qxtest
