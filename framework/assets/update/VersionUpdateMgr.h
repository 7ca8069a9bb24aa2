#pragma once
// The start-up's content step: makes sure the device holds the content the
// application ships with, then (with the content-update switch on) compares
// its version with the content server's and downloads the bundles that
// changed.
//
// StartUpProcess(done, failed) runs it as routines on the main thread: a first
// install or an install of another package (a different bundle version code
// in a release build) clears the local content; a device without a complete
// local copy gets the shipped archive "www.zip" extracted into the local root
// on a worker thread and the shipped "version.txt" beside it; then, with the
// switch on, the server's "version.txt" is compared with the local one (only
// the third number counts) and, when it is newer, the server's "abfiles.txt"
// names the bundles whose hash differs from the local list. The player is
// asked to confirm the download size; the bundles arrive with progress 10 to
// 89; the step ends with CompleteUpdate.
//
// Outside input is checked and nothing stored is lost:
// - archive entries go through ZipUtil (checked names, links and sizes);
// - a list name must stay inside the local bundle folder (no "..", no
//   absolute path, no drive, no "\", no NUL, no link leading out), or the
//   step fails with nothing written;
// - a version text without "=" or with fewer than three parts, and a list
//   line with fewer than three fields, a hash that is not 64 lower-case hex
//   digits or a size that does not read, or a name the list gives twice, fail
//   the step with a logged error (a damaged local version file counts as
//   none, so that the next update can mend it); every list line and the
//   whole text are trimmed, so CRLF lists read as LF ones;
// - each bundle is downloaded to "<target>.download" beside its target, no
//   larger than the list says, and checked against the list's size and
//   SHA-256; only when every bundle arrived and matched are they renamed into
//   place, and only then are the server's list and version written (each
//   replaced as one step), version last. A failure anywhere removes what was
//   downloaded and keeps the old bundles, the old list and the old version;
// - a failed request of the file list fails the step (it is not a list of
//   nothing to download).
// Every failure (an extraction that fails, a request or fetch that fails, a
// bad name or text, a mismatching download, a file that cannot be written)
// runs the failure action; the done action and the failure action run at
// most once, one or the other. Cancelling the size prompt quits the game.
//
// A manager under "[MonoManager]"; its routines stop when it is destroyed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpTransport.h"
#include "framework/assets/update/HotUpdateFileInfo.h"
#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class VersionUpdateMgr : public BaseMonoMgr<VersionUpdateMgr> {
public:
    static constexpr const char* ArchiveName = "www.zip";
    static constexpr const char* FileListName = "abfiles.txt";
    static constexpr const char* VersionFileName = "version.txt";
    static constexpr int64_t FirstInstallCode = 1;
    static constexpr const char* DownloadSuffix = ".download";
    static constexpr int64_t MaxVersionBytes = 4096;
    static constexpr int64_t MaxFileListBytes = int64_t{16} * 1024 * 1024;
    static constexpr int64_t MaxBundleBytes = int64_t{1024} * 1024 * 1024;

    using engine::Component::StartRoutine;
    using BaseMonoMgr<VersionUpdateMgr>::Init;

    // Init, CheckInstallCode, then the step's first routine.
    void StartUpProcess(Action<> done, Action<> failed);
    // The working paths, from the local root, the platform folder and the
    // content server's base URL; keeps the two actions and starts with an
    // empty download list.
    void Init(Action<> done, Action<> failed);
    // Release builds only: clears the local content after an install of
    // another package and stores the package's bundle version code.
    void CheckInstallCode();
    // Empties the local bundle folder (kept) and deletes the local version
    // file; creates the local root when missing.
    void ClearLocalContent();
    void MarkNoAssetPackage();

    engine::Routine StartRoutine();
    engine::Routine CopyPackageRoutine();
    engine::Routine ExtractRoutine();
    engine::Routine HotUpdateGateRoutine();
    engine::Routine CheckVersionRoutine();
    engine::Routine FetchFileListRoutine();
    engine::Routine DownloadRoutine();

    // The bundles of the server list whose name is missing from the local
    // list or whose hash differs, in server order. Nothing, with the reason in
    // `error`, when a server line does not read or names a path outside the
    // folder (see above).
    static std::optional<std::vector<HotUpdateFileInfo>> BuildDownloadList(const std::string& serverFolder,
                                                                           const std::string& localFolder,
                                                                           const std::vector<std::string>& serverLines,
                                                                           const std::vector<std::string>& localLines,
                                                                           std::string* error);
    // Asks the player to confirm the download size; nothing to download
    // completes the step at once.
    void ConfirmDownload();
    void StartDownload();
    // The packaged-file fetch failed: failure text, error log, failure action.
    void OnDownloadFailed(const std::string& url, const std::string& error, const std::string& text);
    // An HTTP request failed (or its body does not match the list).
    void OnDownloadFailed(const std::string& url, const engine::HttpResult& result);
    void CompleteUpdate();

    // "1023B", "2K", "1M": bytes below 1024, KiB rounded up, MiB rounded down.
    static std::string FormatSize(int64_t bytes);
    // The dotted version after the first "=" (up to a second one), split at
    // "."; nothing without "=" or with fewer than three parts.
    static std::optional<std::vector<std::string>> ParseVersionText(std::string_view text);
    // Trimmed text split at line feeds, each line trimmed; blank lines dropped.
    static std::vector<std::string> SplitLines(std::string_view text);

    // The working paths, for the start-up and tests.
    const std::string& localRoot() const { return localRoot_; }
    const std::string& localBundleFolder() const { return localBundleFolder_; }
    const std::string& localVersionFile() const { return localVersionFile_; }
    const std::string& localFileList() const { return localFileList_; }
    const std::string& localArchive() const { return localArchive_; }
    const std::string& serverVersionFile() const { return serverVersionFile_; }
    const std::string& serverFileList() const { return serverFileList_; }
    const std::vector<HotUpdateFileInfo>& downloadList() const { return downloadList_; }

    void OnDestroy() override;

private:
    struct StagedFile {
        std::filesystem::path download;
        std::filesystem::path target;
    };

    static bool IsAndroid();
    // Copies a file of the package to `destination` (replaced only when the
    // whole file arrived); the error, or empty.
    static std::string FetchPackaged(const std::string& path, const std::string& destination);
    engine::Routine RequestRoutine(std::string url, int64_t maxBytes, std::filesystem::path destination,
                                   engine::HttpResult& result);
    // Logs the reason as an error and runs the failure action.
    void FailStep(const std::string& reason);
    void DiscardStaged();
    bool CommitDownloads();

    std::string packagedFolder_;
    std::string localRoot_;
    std::string platformFolder_;
    std::string localBundleFolder_;
    std::string packagedArchive_;
    std::string localArchive_;
    std::string packagedVersionFile_;
    std::string localVersionFile_;
    std::string localFileList_;
    std::string serverBase_;
    std::string serverVersionFile_;
    std::string serverBundleFolder_;
    std::string serverFileList_;

    Action<> done_;
    Action<> failed_;
    bool finished_ = false;  // the done or the failure action has run
    bool fileListRead_ = false;
    bool downloading_ = false;
    std::vector<HotUpdateFileInfo> downloadList_;
    std::optional<std::string> serverVersionBytes_;
    std::optional<std::string> serverFileListBytes_;
    std::vector<StagedFile> staged_;
};

}  // namespace ZendricCore
