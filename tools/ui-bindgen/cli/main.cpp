// quorlantix-ui-bindgen: reads the UI package source (game/ui/bindings/
// UIPackages.txt) and writes the binding classes, binders and registrar
// (--cpp-out: "game/ui/bindings/..." below it) and the package data
// (--data-out: "UI/<Package>.json" below it). Every fault of the source is
// reported as "<file>:<line>: <message>" and exits 1 with nothing written;
// only files whose content changed are written, so that rebuilds stay small.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/ui-bindgen/BindingCodeGenerator.h"
#include "tools/ui-bindgen/GeneratedFiles.h"
#include "tools/ui-bindgen/PackageDataGenerator.h"
#include "tools/ui-bindgen/UIPackageParser.h"

namespace UIBindgen = ProjectTools::UIBindgen;

int main(int argc, char** argv) {
    CLI::App app{"Generates the UI bindings and the UI package data from the UI package source"};
    std::filesystem::path sourceFile;
    std::filesystem::path cppOut;
    std::filesystem::path dataOut;
    std::string sourceName;
    app.add_option("--source", sourceFile, "the UI package source file")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--cpp-out", cppOut, "folder the C++ sources go under (game/ui/bindings/...)");
    app.add_option("--data-out", dataOut, "folder the package data goes under (UI/<Package>.json)");
    app.add_option("--source-name", sourceName, "how messages and generated banners name the source file");
    CLI11_PARSE(app, argc, argv);
    if (sourceName.empty()) sourceName = sourceFile.generic_string();

    std::ifstream in(sourceFile, std::ios::binary);
    if (!in) {
        std::cerr << sourceName << ": cannot be read\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto parsed = UIBindgen::UIPackageParser::Parse(text);
    if (!parsed.ok()) {
        for (const auto& error : parsed.errors)
            std::cerr << UIBindgen::UIPackageParser::FormatError(sourceName, error) << '\n';
        return 1;
    }

    std::string error;
    if (!cppOut.empty() &&
        !UIBindgen::GeneratedFiles::WriteChanged(
            cppOut, UIBindgen::BindingCodeGenerator::Generate(parsed.source, sourceName), error)) {
        std::cerr << "quorlantix-ui-bindgen: " << error << '\n';
        return 1;
    }
    if (!dataOut.empty() && !UIBindgen::GeneratedFiles::WriteChanged(
                                dataOut, UIBindgen::PackageDataGenerator::Generate(parsed.source), error)) {
        std::cerr << "quorlantix-ui-bindgen: " << error << '\n';
        return 1;
    }
    return 0;
}
