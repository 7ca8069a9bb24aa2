// quorlantix-content-pack: makes a content tree (docs/content-updates.md) from
// the bundle builder's output folder, an optional folder of packed files and
// a version: version.txt, the bundles under www/<platform>/ with their file
// list abfiles.txt, the first-install archive www.zip and Pak/. Exits 1, with
// the reason naming the refused file, when an input is refused; the output is
// then left as it was.

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/content-pack/ContentPack.h"

int main(int argc, char** argv) {
    namespace pack = ProjectTools::ContentPack;
    CLI::App app{"Makes a content tree with its file list and first-install archive from built bundles"};
    pack::Inputs inputs;
    std::filesystem::path output;
    app.add_option("--bundles", inputs.bundles,
                   "the bundle builder's output: the bundles and their manifest bundle")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--packed", inputs.packed, "a folder of packed files, copied to Pak/")
        ->check(CLI::ExistingDirectory);
    app.add_option("--content-version", inputs.version, "the content's version, three dotted numbers (1.0.1)")
        ->required();
    app.add_option("--platform", inputs.platform,
                   "the platform name: the manifest bundle and www/<platform>/")
        ->capture_default_str();
    app.add_option("--output", output, "the content tree to write, made afresh")->required();
    CLI11_PARSE(app, argc, argv);

    // Zip time stamps are local times: in UTC the archive's bytes do not
    // depend on the zone of the machine that builds it.
    setenv("TZ", "UTC", 1);
    tzset();
    std::string error;
    if (!pack::Build(inputs, output, error)) {
        std::cerr << "quorlantix-content-pack: " << error << '\n';
        return 1;
    }
    return 0;
}
