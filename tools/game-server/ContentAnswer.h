#pragma once
// What the development peer answers a plain HTTP GET of its content path
// "/content/<relative path>": the file of that path in the tree the switches
// make active ("<content folder>/current/" or "<content folder>/newer/"),
// spoiled as the switches' faults ask, or 404.
//
// The path is outside input and is confined to the tree: the query is
// dropped, percent escapes are decoded (a broken escape is refused), and a
// path holding a NUL or a backslash, an absolute one, one that climbs out with
// "..", and one that leads out of the tree through a symbolic link are
// refused (engine::Files::Resolve), as are folders, missing files and files
// larger than the cap. A refusal of a path that is no file name inside the
// tree, or of a file over the cap, is reported in `refusal`, for the peer's
// warning line; a plain missing file is not.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/game-server/ContentSwitches.h"

namespace ProjectTools {

struct ContentAnswer {
    static constexpr std::string_view kPathPrefix = "/content/";

    int status = 404;
    // The body that Content-Length announces.
    std::string body;
    // The bytes of `body` sent before the connection is closed: all of them,
    // or fewer for a truncated body.
    size_t bytesSent = 0;
    enum class Pace { AtOnce, InPieces };
    Pace pace = Pace::AtOnce;
    // The relative path as asked (decoded, control bytes shown as '?'), for
    // the log; empty when the target was no content path.
    std::string shownPath;
    // Why a path was refused as no file name inside the tree; empty otherwise.
    std::string refusal;

    // Whether the request target (path and query) asks for content.
    static bool IsContentTarget(std::string_view target);
};

// The answer to a GET of `target`, from the trees of `contentFolder`.
ContentAnswer AnswerContent(std::string_view target, const std::filesystem::path& contentFolder,
                            const ContentSwitches& switches, uint64_t maxFileBytes);

}  // namespace ProjectTools
