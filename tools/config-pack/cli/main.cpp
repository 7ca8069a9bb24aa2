// quorlantix-config-pack: packs a folder of configuration sources ("<VOName>.json",
// each a JSON array of row objects) into one built-in configuration file of
// the client, enciphered under the application key and IV that the key file
// holds (two lines: key, IV; a file rather than options, so that they never
// show in a command line or a build log). Exits 1, with the reason naming the
// refused file, when a source is not an array of objects; the output is then
// left as it was.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "framework/core/AppStrings.h"
#include "tools/config-pack/ConfigPack.h"

namespace {

bool UseKeyFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    std::string key;
    std::string iv;
    if (!std::getline(in, key) || !std::getline(in, iv)) {
        error = file.string() + ": expected the key and the IV on two lines";
        return false;
    }
    ZendricCore::AppStrings::Set(std::move(key), std::move(iv));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Packs configuration table sources into a built-in configuration file of the client"};
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path keyFile;
    app.add_option("--source", source, "folder of <VOName>.json sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "the built-in file to write, e.g. Data/Config/Local_Config.bytes")
        ->required();
    app.add_option("--key-file", keyFile, "file with the application key and IV, one a line")
        ->required()
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    std::string error;
    if (!UseKeyFile(keyFile, error) || !ProjectTools::ConfigPack::WritePackedFile(source, output, error)) {
        std::cerr << "quorlantix-config-pack: " << error << '\n';
        return 1;
    }
    return 0;
}
