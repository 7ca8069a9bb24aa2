// quorlantix-bundle-pack: builds the bundle files of a JSON description
// (docs/asset-bundles.md) from a folder of asset files, with their manifest
// bundle, into one output folder. --packed builds the description's packed
// form (leading bytes before each bundle, the packed manifest name). Exits 1,
// with the reason, when the description or an asset is refused; the output is
// then left as it was.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/bundle-pack/BundlePack.h"

int main(int argc, char** argv) {
    namespace pack = ProjectTools::BundlePack;
    CLI::App app{"Builds asset bundles and their manifest bundle from a folder of assets"};
    std::filesystem::path description;
    std::filesystem::path assets;
    std::filesystem::path output;
    bool packed = false;
    app.add_option("--description", description, "the JSON description of the bundles")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--assets", assets, "the folder the description's asset sources are in")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "the folder to write, made afresh")->required();
    app.add_flag("--packed", packed, "build the packed form of the description");
    CLI11_PARSE(app, argc, argv);

    std::string error;
    const auto read = pack::ReadDescription(description, packed ? pack::Form::Packed : pack::Form::Plain, error);
    if (!read || !pack::Build(*read, assets, output, error)) {
        std::cerr << "quorlantix-bundle-pack: " << error << '\n';
        return 1;
    }
    return 0;
}
