#pragma once
// The files a generator makes, by path relative to an output folder, and
// their writing.
//
// A file is written only when its content differs from what the folder
// already holds, so that an unchanged output keeps its time stamp and the
// build does not recompile what includes it.

#include <filesystem>
#include <map>
#include <string>

namespace ProjectTools::UIBindgen::GeneratedFiles {

// Relative path ("game/ui/bindings/C505_tips.h") -> content.
using FileSet = std::map<std::string, std::string>;

// Writes every file whose content changed (making its folders); false, with
// `error` naming the file, when one cannot be written.
bool WriteChanged(const std::filesystem::path& folder, const FileSet& files, std::string& error);

}  // namespace ProjectTools::UIBindgen::GeneratedFiles
