#pragma once
// The content packer: turns the bundle builder's output (the bundle files and
// the manifest bundle), an optional folder of packed files and a version into
// a content tree, the form a content server serves and the first-install
// archive holds (docs/content-updates.md):
//   version.txt                 "v=<version>" and a line feed
//   www/<platform>/<bundles>    the bundle files, the manifest bundle "<platform>" among them
//   www/<platform>/abfiles.txt  one line "name=hash=size" a bundle file, sorted by name, joined by LF
//   www.zip                     the entries "www/", "www/<platform>/", every bundle file and the list
//   Pak/                        the packed files, copied as they are
//
// The archive is reproducible: its entries come in a fixed order, each
// stamped with kArchiveTime, so the same inputs give the same bytes.
//
// The bundle folder is checked before anything is written: the manifest
// bundle must be there and list exactly the other bundle files, each of which
// must open as a bundle recording its own file name; bundle names are
// lower-case, end in ".bytes" and hold no "=", backslash, space or control
// character; links are refused. The tree is built beside the output
// ("<output>.partial") and replaces it only once every file is written, so a
// refused build leaves an earlier tree as it was. Every refusal sets `error`
// to a line naming the file.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ProjectTools::ContentPack {

// 2020-01-01 00:00:00 UTC, the time stamp of every archive entry.
inline constexpr std::time_t kArchiveTime = 1577836800;
inline constexpr std::string_view kDefaultPlatform = "Android";

struct Inputs {
    std::filesystem::path bundles;  // the bundle builder's output folder
    std::filesystem::path packed;   // empty: the tree gets no Pak/
    std::string version;            // three dotted numbers, e.g. "1.0.1"
    std::string platform = std::string(kDefaultPlatform);
};

// The file list of a bundle folder as abfiles.txt holds it (no line feed
// after the last line); nothing, with `error` set, when the folder is refused.
std::optional<std::string> FileList(const std::filesystem::path& bundles, std::string_view platform,
                                    std::string& error);

// Writes the content tree of the inputs into `output`, made afresh.
bool Build(const Inputs& inputs, const std::filesystem::path& output, std::string& error);

}  // namespace ProjectTools::ContentPack
