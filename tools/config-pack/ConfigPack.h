#pragma once
// Packs the configuration sources of one kind into a built-in configuration file.
//
// A source folder holds one "<VOName>.json" per table, each a JSON array of row
// objects. Packing reads them in the order of their file names (so the output
// does not depend on the order the file system lists them in), builds the root
// object {VOName: rows} and enciphers its compact JSON the way the client reads
// its built-in files: Base64 of the AES ciphertext under the application key
// (JsonEncryptUtil::EncryptText). Files of other extensions and sub-folders
// are not sources. A source that is not JSON, or not an array of objects,
// refuses the whole pack with an error naming the file.

#include <filesystem>
#include <optional>
#include <string>

namespace ProjectTools::ConfigPack {

// The compact JSON of the root object; nothing, with `error` set, when the
// folder cannot be listed or a source is refused.
std::optional<std::string> BuildRoot(const std::filesystem::path& sourceFolder, std::string& error);

// The enciphered text of the folder's root, as the built-in file holds it.
std::optional<std::string> PackFolder(const std::filesystem::path& sourceFolder, std::string& error);

// PackFolder written to `output` (its folders are made); the file is replaced in
// one step, so a failed pack leaves an earlier output as it was.
bool WritePackedFile(const std::filesystem::path& sourceFolder, const std::filesystem::path& output,
                     std::string& error);

}  // namespace ProjectTools::ConfigPack
