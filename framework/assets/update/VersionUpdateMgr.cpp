/*
 * Brings the local content up to date as a chain of main-thread routines, each of which starts or
 * awaits the next one. Init must come first, because every later step reads the paths it builds.
 * The server's version and list texts are held in memory from the check until CommitDownloads
 * writes them, and downloaded bundles wait in staged_ meanwhile. Every path is meant to end in
 * CompleteUpdate or FailStep, which share finished_ so that only the first of them runs its
 * action.
 */
#include "framework/assets/update/VersionUpdateMgr.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/scene/Host.h"
#include "framework/app/GameMgr.h"
#include "framework/app/LaunchFlow.h"
#include "framework/assets/AppVersionMgr.h"
#include "framework/assets/update/ExtractJob.h"
#include "framework/assets/update/ZipUtil.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/core/PrefsKeys.h"
#include "framework/tasks/WaitForThreadedAction.h"
#include "framework/util/crypto/Sha256Util.h"
#include "framework/util/engineutil/PathUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/text/ConvertUtil.h"
#include "framework/util/text/StringUtil.h"

namespace ZendricCore {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "[VersionUpdateMgr]";
constexpr const char* kFailedText = "下载失败，请检查网络状态。";
constexpr size_t kShownTextChars = 200;

int64_t CurrentBundleVersionCode() { return AppVersionMgr::Instance().GetBundleVersionCode(); }
int PatchNumber(const std::vector<std::string>& parts) { return AppVersionMgr::GetPatchNumber(parts); }

// Makes outside text fit for one log line: at most kShownTextChars bytes, with line breaks and
// other control bytes turned into '?'. The cast matters where char is signed, since UTF-8 bytes
// would otherwise be negative and be replaced too.
std::string Shown(std::string_view text) {
    std::string shown(text.substr(0, kShownTextChars));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    return shown;
}

// Empty fields are kept: "a==b" at '=' gives "a", "" and "b", and an empty text gives one empty
// field. The result therefore has at least one element, which lets callers read index 0 unchecked.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The whole text must be one non-negative number: "12x", "-1", " 12" and a value too large for
// int64_t all give nothing.
std::optional<int64_t> ReadSize(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

// Upper-case digits are refused because hashes are later compared as plain text, with the local
// list and with the hash of the downloaded file.
bool IsHash(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A list name must name a file inside the bundle folder by itself.
bool IsSafeListName(std::string_view name) {
    // From here on the name must not be empty, since back() is undefined on an empty view;
    // BuildDownloadList tests that before calling.
    if (name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos) return false;
    if (name.back() == '/') return false;
    // A bundle with this ending could collide with the temporary file of another: "a" is
    // downloaded to "a.download".
    if (name.ends_with(VersionUpdateMgr::DownloadSuffix)) return false;
    // A name that CheckedEntryName would alter is refused rather than corrected, so the name in
    // the list and the name on disk stay identical.
    return engine::Files::StaysInside(name) && ZipUtil::CheckedEntryName(name) == name;
}

// A finished request is not enough: the body of a 404 page would otherwise be read as a version
// text or file list.
bool Succeeded(const engine::HttpResult& result) { return result.ok && result.status == 200; }

}  // namespace

// The order matters: CheckInstallCode may clear folders whose paths Init sets, and the routine
// then decides by what is left on disk. The inner StartRoutine() creates the routine; the outer
// one, from the component, starts it.
void VersionUpdateMgr::StartUpProcess(Action<> done, Action<> failed) {
    Init(std::move(done), std::move(failed));
    CheckInstallCode();
    StartRoutine(StartRoutine());
}

void VersionUpdateMgr::Init(Action<> done, Action<> failed) {
    done_ = std::move(done);
    failed_ = std::move(failed);
    finished_ = false;
    fileListRead_ = false;
    downloading_ = false;
    DiscardStaged();
    downloadList_.clear();
    serverVersionBytes_.reset();
    serverFileListBytes_.reset();

    // Folder and file names are joined without adding a separator, so each folder must already end
    // with one. Without a local root the local paths stay empty, and StartRoutine fails the step
    // before using them.
    packagedFolder_ = PathUtil::PackagedDataPath();
    localRoot_ = PathUtil::LocalDataRoot().value_or("");
    platformFolder_ = PathUtil::PlatformFolder();
    localBundleFolder_ = localRoot_.empty() ? std::string() : localRoot_ + platformFolder_;
    packagedArchive_ = packagedFolder_ + ArchiveName;
    localArchive_ = localRoot_.empty() ? std::string() : localRoot_ + ArchiveName;
    packagedVersionFile_ = packagedFolder_ + VersionFileName;
    localVersionFile_ = localRoot_.empty() ? std::string() : localRoot_ + VersionFileName;
    localFileList_ = localBundleFolder_.empty() ? std::string() : localBundleFolder_ + FileListName;

    serverBase_ = NetConst::HotUpdateUrl.value_or("");
    serverVersionFile_ = serverBase_ + VersionFileName;
    serverBundleFolder_ = serverBase_ + platformFolder_;
    serverFileList_ = serverBundleFolder_ + FileListName;
}

// A stored code equal to FirstInstallCode only gets replaced by the current one. Any other
// difference means another package: with 12 stored and 13 installed, the content is cleared and 13
// is stored. Clearing comes before storing, so a start interrupted between the two clears again
// next time.
void VersionUpdateMgr::CheckInstallCode() {
    if (!AppSetting::IsRelease) return;
    const int64_t stored = ConvertUtil::ToLong(PrefsUtil::ReadString(PrefsKeys::BeforeInstallCode));
    const int64_t current = CurrentBundleVersionCode();
    if (stored == FirstInstallCode) {
        PrefsUtil::WriteString(PrefsKeys::BeforeInstallCode, std::to_string(current));
        LogUtil::Log("[VersionUpdateMgr]首次安装包");
    } else if (stored != current) {
        ClearLocalContent();
        PrefsUtil::WriteString(PrefsKeys::BeforeInstallCode, std::to_string(current));
        LogUtil::Log("[VersionUpdateMgr]覆盖安装不同包");
    }
    LogUtil::Log("[VersionUpdateMgr]InstallApkInfo:BeforeCode:" + std::to_string(stored) +
                 " CurrCode:" + std::to_string(current));
}

// The local file list lies in the bundle folder and goes with it. Without the version file,
// StartRoutine takes the local copy as incomplete and fetches the shipped content again.
void VersionUpdateMgr::ClearLocalContent() {
    if (localRoot_.empty()) return;
    engine::Files::CreateFolders(localRoot_);
    if (engine::Files::Exists(localBundleFolder_)) engine::Files::ClearFolder(localBundleFolder_);
    if (engine::Files::Exists(localVersionFile_)) {
        std::error_code ec;
        fs::remove(localVersionFile_, ec);
        if (ec) LogUtil::LogError(std::string(kTag) + "Cannot delete " + localVersionFile_ + ": " + ec.message());
    }
}

void VersionUpdateMgr::MarkNoAssetPackage() {
    AppSetting::HasAssetPackage = false;
    LogUtil::Log("[VersionUpdateMgr]App Has Asset Package : False");
}

// Without a current host this is false, and the packaged archive is then read where it lies.
bool VersionUpdateMgr::IsAndroid() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host && host->app().platform == engine::Platform::Android;
}

std::string VersionUpdateMgr::FetchPackaged(const std::string& path, const std::string& destination) {
    if (!engine::Files::IsFile(path)) return "no such file: " + path;
    // The copy goes to a temporary name in the destination's folder and is renamed at the end, so
    // an interrupted copy never stands under the final name.
    const fs::path partial = fs::path(destination).concat(DownloadSuffix);
    std::error_code ec;
    fs::remove(partial, ec);  // a link left there is removed, not written through
    fs::copy_file(path, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(partial, destination, ec);
    if (ec) {
        // A separate code, so that the cleanup does not overwrite the error reported below.
        std::error_code ignored;
        fs::remove(partial, ignored);
        return "cannot copy " + path + " to " + destination + ": " + ec.message();
    }
    return {};
}

engine::Routine VersionUpdateMgr::StartRoutine() {
    if (localRoot_.empty()) {
        FailStep("No local data folder on this platform");
        co_return;
    }
    bool hadFileList = false;
    // Root, version file and bundle folder must all be there for the local copy to count; a
    // missing file list alone also leads to a fresh copy. In both cases hadFileList stays false,
    // which is what selects extraction below.
    if (!engine::Files::Exists(localRoot_) || !engine::Files::IsFile(localVersionFile_) ||
        !engine::Files::Exists(localBundleFolder_)) {
        ClearLocalContent();
        co_yield CopyPackageRoutine();
    } else {
        hadFileList = engine::Files::IsFile(localFileList_);
        if (!hadFileList) {
            ClearLocalContent();
            co_yield CopyPackageRoutine();
        }
    }
    // HasAssetPackage may have been cleared by CopyPackageRoutine just before. Without a shipped
    // archive, extraction is skipped and content can come only from the server.
    if (AppSetting::HasAssetPackage && !hadFileList) {
        StartRoutine(ExtractRoutine());
    } else {
        StartRoutine(HotUpdateGateRoutine());
    }
}

// Android gets a copy of the archive in the local root; elsewhere it is only looked for, since
// ExtractRoutine reads it in place. A missing archive is not a failure here: it only clears
// HasAssetPackage.
engine::Routine VersionUpdateMgr::CopyPackageRoutine() {
    LogUtil::Log("[VersionUpdateMgr]Start Copy Asset Package");
    LaunchFlow::ReportProgress("载入资源包...", 5, false);
    if (IsAndroid()) {
        const std::string error = FetchPackaged(packagedArchive_, localArchive_);
        co_yield engine::kNextFrame;
        if (!error.empty()) {
            LogUtil::Log("[VersionUpdateMgr]Android Check Asset Package Error: " + error);
            MarkNoAssetPackage();
        }
    } else if (!engine::Files::IsFile(packagedArchive_)) {
        MarkNoAssetPackage();
    }
}

engine::Routine VersionUpdateMgr::ExtractRoutine() {
    LogUtil::Log("[VersionUpdateMgr]Start Extract Asset");
    LaunchFlow::ReportProgress("解压资源包...", 10, false);
    // The job is shared by the thread's action and this routine, so it stays alive for the worker
    // even if the routine is destroyed first.
    auto job = std::make_shared<ExtractJob>(IsAndroid() ? localArchive_ : packagedArchive_, localRoot_);
    auto wait = std::make_shared<WaitForThreadedAction>(Action<>([job] { job->Run(); }), ThreadPriority::AboveNormal);
    co_yield std::shared_ptr<engine::WaitObject>(wait);
    const bool result = job->result();
    LogUtil::Log(std::string("[VersionUpdateMgr]Extract ") + ArchiveName + " Inside Asset Complete Result : " +
                 (result ? "True" : "False"));
    co_yield engine::kEndOfFrame;
    if (!result) {
        FailStep(std::string("Extraction of ") + job->archivePath() + " failed");
        co_return;
    }
    // Only Android made a copy of the archive. Failing to delete it does not fail the step.
    if (IsAndroid()) {
        std::error_code ec;
        fs::remove(localArchive_, ec);
        LogUtil::Log("[VersionUpdateMgr]Clear Android External AssetZip");
        co_yield engine::kEndOfFrame;
    }
    // The shipped version file is put in place only after a successful extraction, because
    // StartRoutine reads its presence as a sign of a complete local copy.
    std::error_code ec;
    if (engine::Files::Exists(localVersionFile_)) fs::remove(localVersionFile_, ec);
    if (IsAndroid()) {
        const std::string error = FetchPackaged(packagedVersionFile_, localVersionFile_);
        co_yield engine::kNextFrame;
        if (!error.empty()) {
            OnDownloadFailed(packagedVersionFile_, error, "");
            co_return;
        }
    } else {
        std::optional<engine::Bytes> bytes = engine::Files::ReadBytes(packagedVersionFile_);
        if (!bytes || !engine::Files::WriteAtomic(localVersionFile_, *bytes)) {
            FailStep("Cannot copy " + packagedVersionFile_ + " to " + localVersionFile_);
            co_return;
        }
    }
    LogUtil::Log(std::string("[VersionUpdateMgr]Extract Local ") + VersionFileName + " Complete");
    co_yield engine::kEndOfFrame;
    LogUtil::Log("[VersionUpdateMgr]All Extract Complete");
    StartRoutine(HotUpdateGateRoutine());
}

engine::Routine VersionUpdateMgr::HotUpdateGateRoutine() {
    if (!AppSetting::HotUpdateEnabled) {
        CompleteUpdate();
        co_return;
    }
    LaunchFlow::SetProgressText("检测资源...");
    LogUtil::Log("[VersionUpdateMgr]HotUpdateAsset");
    // The bundle folder may not exist yet when there was no archive to extract.
    engine::Files::CreateFolders(localBundleFolder_);
    if (serverBase_.empty()) {
        FailStep("No content server is set");
        co_return;
    }
    StartRoutine(CheckVersionRoutine());
}

// Waits for one GET and hands its outcome back through `result`, which must outlive this routine;
// callers keep it in their own frame while they await it. The request and `done` live in this
// routine's frame across the wait. Callers that want the text pass an empty destination, while
// DownloadRoutine passes a file path.
engine::Routine VersionUpdateMgr::RequestRoutine(std::string url, int64_t maxBytes, fs::path destination,
                                                 engine::HttpResult& result) {
    engine::HttpGetOptions options;
    options.url = std::move(url);
    options.maxBytes = maxBytes;
    options.destination = std::move(destination);
    engine::HttpGet request(std::move(options));
    bool done = false;
    if (!request.Start([&result, &done](const engine::HttpResult& r) {
            result = r;
            done = true;
        })) {
        result = {};
        result.error = "the request could not be started";
        co_return;
    }
    co_yield engine::WaitUntil{[&done] { return done; }};
}

engine::Routine VersionUpdateMgr::CheckVersionRoutine() {
    LogUtil::Log("[VersionUpdateMgr]Check AssetVersion");
    LogUtil::Log("[VersionUpdateMgr]Downing " + serverVersionFile_);
    engine::HttpResult response;
    co_yield RequestRoutine(serverVersionFile_, MaxVersionBytes, {}, response);
    if (!Succeeded(response)) {
        OnDownloadFailed(serverVersionFile_, response);
        co_return;
    }
    // The untrimmed text is kept for CommitDownloads to store; only a trimmed copy is parsed.
    serverVersionBytes_ = response.Text();
    const std::string serverText(StringUtil::Trim(*serverVersionBytes_));
    std::optional<std::vector<std::string>> server = ParseVersionText(serverText);
    if (!server) {
        FailStep("The server's version text \"" + Shown(serverText) + "\" is not key=major.minor.patch");
        co_return;
    }
    AppSetting::ServerAssetVersion = *server;

    // An update is assumed until a readable local version proves otherwise, so a missing or
    // damaged file leads to a comparison of the lists. With 1.0.5 here and 1.0.7 on the server, 5
    // >= 7 is false and the update goes on.
    bool updateNeeded = true;
    if (std::optional<std::string> localFile = engine::Files::ReadText(localVersionFile_)) {
        const std::string localText(StringUtil::Trim(*localFile));
        if (std::optional<std::vector<std::string>> local = ParseVersionText(localText)) {
            AppSetting::LocalAssetVersion = *local;
            if (PatchNumber(*local) >= PatchNumber(*server)) updateNeeded = false;
        } else {
            LogUtil::LogError(std::string(kTag) + "The local version text \"" + Shown(localText) +
                              "\" is not key=major.minor.patch; checked as no local version");
        }
        LogUtil::Log("[VersionUpdateMgr]AssetVersion Info:LocalVersion: " + Shown(localText) +
                     " | ServerVersion: " + Shown(serverText));
    } else {
        LogUtil::Log("[VersionUpdateMgr]Curr AssetVersion:No Have LocalVersion File");
    }
    co_yield engine::kEndOfFrame;
    if (!updateNeeded) {
        CompleteUpdate();
        co_return;
    }
    co_yield FetchFileListRoutine();
    // The awaited routine returns no value, so this flag carries its success. On failure it has
    // already run the failure action.
    if (!fileListRead_) co_return;
    ConfirmDownload();
}

engine::Routine VersionUpdateMgr::FetchFileListRoutine() {
    fileListRead_ = false;
    LogUtil::Log("[VersionUpdateMgr]Downing:" + serverFileList_);
    engine::HttpResult response;
    co_yield RequestRoutine(serverFileList_, MaxFileListBytes, {}, response);
    if (!Succeeded(response)) {
        OnDownloadFailed(serverFileList_, response);
        co_return;
    }
    serverFileListBytes_ = response.Text();
    const std::vector<std::string> serverLines = SplitLines(*serverFileListBytes_);
    std::vector<std::string> localLines;
    // Without a local list there is nothing to match against, and every bundle the server names is
    // downloaded.
    if (std::optional<std::string> local = engine::Files::ReadText(localFileList_)) localLines = SplitLines(*local);
    std::string error;
    std::optional<std::vector<HotUpdateFileInfo>> list =
        BuildDownloadList(serverBundleFolder_, localBundleFolder_, serverLines, localLines, &error);
    if (!list) {
        FailStep("The server's file list is refused: " + error);
        co_return;
    }
    // BuildDownloadList judges names as text only; Resolve checks them against the real folder,
    // where a link could lead elsewhere. All names are checked before anything is downloaded.
    for (const HotUpdateFileInfo& info : *list) {
        if (engine::Files::Resolve(localBundleFolder_, info.name, kTag).empty()) {
            FailStep("The server's file list names \"" + Shown(info.name) + "\", which leads out of " +
                     localBundleFolder_);
            co_return;
        }
    }
    downloadList_.insert(downloadList_.end(), list->begin(), list->end());
    fileListRead_ = true;
    co_yield engine::kEndOfFrame;
}

// Server lines are read strictly, and one bad line refuses the whole list. Local lines are read
// loosely: a damaged one only fails to match, so its bundle is fetched again, and of repeated
// names the last counts. If the server lists a and b and the local list has a with the same hash,
// only b is returned.
std::optional<std::vector<HotUpdateFileInfo>> VersionUpdateMgr::BuildDownloadList(
    const std::string& serverFolder, const std::string& localFolder, const std::vector<std::string>& serverLines,
    const std::vector<std::string>& localLines, std::string* error) {
    auto refuse = [error](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    std::map<std::string, std::string, std::less<>> localHashes;
    for (const std::string& line : localLines) {
        std::vector<std::string> fields = SplitAt(line, '=');
        if (fields.size() >= 2) localHashes[fields[0]] = fields[1];
    }
    std::vector<HotUpdateFileInfo> list;
    std::set<std::string, std::less<>> names;
    for (const std::string& line : serverLines) {
        const std::vector<std::string> fields = SplitAt(line, '=');
        if (fields.size() < 3) return refuse("line \"" + Shown(line) + "\" is not name=hash=size");
        const std::string& name = fields[0];
        if (name.empty() || !IsSafeListName(name)) {
            return refuse("line \"" + Shown(line) + "\" names a path outside the bundle folder");
        }
        if (!names.insert(name).second) return refuse("the list names \"" + Shown(name) + "\" twice");
        if (!IsHash(fields[1])) return refuse("line \"" + Shown(line) + "\" has no SHA-256 hash");
        const std::optional<int64_t> size = ReadSize(fields[2]);
        if (!size || *size > MaxBundleBytes) return refuse("line \"" + Shown(line) + "\" has no readable size");
        const auto local = localHashes.find(name);
        if (local != localHashes.end() && local->second == fields[1]) continue;
        list.push_back(HotUpdateFileInfo{name, fields[1], *size, serverFolder, localFolder});
    }
    return list;
}

void VersionUpdateMgr::ConfirmDownload() {
    // The sum cannot overflow: a list of at most 16 MiB with at least 68 bytes per line has under
    // 250,000 entries of at most 1 GiB each, far below the int64_t limit.
    int64_t total = 0;
    for (const HotUpdateFileInfo& info : downloadList_) total += info.size;
    if (total <= 0) {
        CompleteUpdate();
        return;
    }
    // The player may answer after the manager is gone, so the button holds a Ref and does nothing
    // when it no longer resolves.
    engine::Ref<VersionUpdateMgr> self = refAs<VersionUpdateMgr>();
    LaunchFlow::ShowConfirm("检测到有" + FormatSize(total) + "资源更新，是否更新？", "更新", "退出",
                            Action<>([self] {
                                if (VersionUpdateMgr* mgr = self.get()) mgr->StartDownload();
                            }),
                            Action<>([] { GameMgr::Instance().Quit(); }));
}

void VersionUpdateMgr::StartDownload() {
    // A second press must not start a second routine writing to the same files. Only Init resets
    // downloading_.
    if (downloading_ || finished_) return;
    downloading_ = true;
    StartRoutine(DownloadRoutine());
}

engine::Routine VersionUpdateMgr::DownloadRoutine() {
    LogUtil::Log("[VersionUpdateMgr]Start Hot Update Down");
    LaunchFlow::SetProgressText("资源更新中...");
    const size_t count = downloadList_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, since the routine yields below and Init or OnDestroy can empty downloadList_ in
        // the meantime.
        const HotUpdateFileInfo info = downloadList_[i];
        LaunchFlow::SetProgressText("更新资源" + info.name + " " + FormatSize(info.size));
        const fs::path target = engine::Files::Resolve(info.localFolder, info.name, kTag);
        if (target.empty() || !engine::Files::CreateFolders(target.parent_path())) {
            DiscardStaged();
            FailStep("Cannot place " + Shown(info.name) + " under " + info.localFolder);
            co_return;
        }
        // Staying in the target's folder keeps the later rename within one file system.
        const fs::path download = fs::path(target).concat(DownloadSuffix);
        const std::string url = info.serverFolder + info.name;
        LogUtil::Log("[VersionUpdateMgr]Hot Downing " + url);
        engine::HttpResult response;
        // A listed size of 0 still asks for a limit of 1 byte; the exact size is checked after the
        // download.
        co_yield RequestRoutine(url, std::max<int64_t>(info.size, 1), download, response);
        if (!Succeeded(response)) {
            DiscardStaged();
            OnDownloadFailed(url, response);
            co_return;
        }
        // Recorded before the checks, so that DiscardStaged also removes a file that fails them.
        staged_.push_back({download, target});
        std::error_code ec;
        const auto size = fs::file_size(download, ec);
        const std::optional<std::string> hash = Sha256Util::OfFile(download);
        // A file that cannot be hashed gives no value, which compares unequal to the listed hash
        // and so counts as a mismatch.
        if (ec || static_cast<int64_t>(size) != info.size || hash != info.hash) {
            DiscardStaged();
            response.ok = false;
            response.error = "the file does not match the list (" + std::to_string(info.size) + " bytes, SHA-256 " +
                             info.hash + ")";
            response.body.clear();
            OnDownloadFailed(url, response);
            co_return;
        }
        // Multiplying before dividing keeps the steps even: three bundles give 36, 62 and 89.
        LaunchFlow::SetProgressValue(static_cast<int>((i + 1) * 79 / count) + 10, false);
    }
    if (!CommitDownloads()) co_return;
    co_yield engine::kEndOfFrame;
    CompleteUpdate();
}

// Runs only after every bundle has arrived and matched. If a rename fails partway, the bundles
// already moved stay, but the old list and version remain too, so the next check names those
// bundles again.
bool VersionUpdateMgr::CommitDownloads() {
    for (const StagedFile& file : staged_) {
        std::error_code ec;
        fs::rename(file.download, file.target, ec);
        if (ec) {
            // Copied out first, because `file` refers into staged_, which DiscardStaged empties.
            const std::string target = file.target.generic_string();
            DiscardStaged();
            FailStep("Cannot move the download into place at " + target + ": " + ec.message());
            return false;
        }
    }
    // The files now stand under their final names, so a later DiscardStaged has nothing left to
    // remove.
    staged_.clear();
    const bool listWritten =
        !serverFileListBytes_ || engine::Files::WriteAtomic(localFileList_, std::string_view(*serverFileListBytes_));
    // The version is written only once the list is stored. A new version beside an old list would
    // make the next check skip the update.
    const bool versionWritten = listWritten && (!serverVersionBytes_ ||
                                                engine::Files::WriteAtomic(localVersionFile_,
                                                                           std::string_view(*serverVersionBytes_)));
    serverFileListBytes_.reset();
    serverVersionBytes_.reset();
    if (!versionWritten) {
        FailStep("Cannot write the new file list and version to " + localRoot_);
        return false;
    }
    return true;
}

// May be called repeatedly and with nothing staged; files that are already gone are ignored.
void VersionUpdateMgr::DiscardStaged() {
    for (const StagedFile& file : staged_) {
        std::error_code ec;
        fs::remove(file.download, ec);
    }
    staged_.clear();
}

void VersionUpdateMgr::OnDownloadFailed(const std::string& url, const std::string& error, const std::string& text) {
    LaunchFlow::SetProgressText(kFailedText);
    LogUtil::LogError("[VersionUpdateMgr]WWW Failed: " + url + " Error: " + error + " Text: " + Shown(text));
    // The empty reason keeps FailStep from logging a second error.
    FailStep({});
}

void VersionUpdateMgr::OnDownloadFailed(const std::string& url, const engine::HttpResult& result) {
    LaunchFlow::SetProgressText(kFailedText);
    // A request that completed with another status may carry no error text, so the status stands
    // in, as in "status 404".
    const std::string error = result.error.empty() ? "status " + std::to_string(result.status) : result.error;
    LogUtil::LogError("[VersionUpdateMgr]WebRequest Failed: " + url + " Error: " + error +
                      " Code: " + std::to_string(result.status) + " Text: " + Shown(result.Text()));
    FailStep({});
}

// Staged files are removed even if the step has already ended. The flag is set before the action
// runs, so an action that leads back here cannot run it twice.
void VersionUpdateMgr::FailStep(const std::string& reason) {
    if (!reason.empty()) LogUtil::LogError(std::string(kTag) + reason);
    DiscardStaged();
    if (finished_) return;
    finished_ = true;
    if (failed_) failed_();
}

void VersionUpdateMgr::CompleteUpdate() {
    if (finished_) return;
    finished_ = true;
    LogUtil::Log("[VersionUpdateMgr]Hot Update Complete");
    AppSetting::LocalAssetVersion = AppSetting::ServerAssetVersion;
    if (done_) done_();
}

// 1025 bytes give "2K", 1048575 give "1024K", and anything from 1 MiB up drops the fraction, so
// 3.9 MiB shows as "3M".
std::string VersionUpdateMgr::FormatSize(int64_t bytes) {
    constexpr int64_t kKiB = 1024;
    constexpr int64_t kMiB = 1024 * 1024;
    if (bytes < kKiB) return std::to_string(bytes) + "B";
    if (bytes < kMiB) return std::to_string((bytes + kKiB - 1) / kKiB) + "K";
    return std::to_string(bytes / kMiB) + "M";
}

// "v=1.2.3=x" gives "1", "2" and "3", while "v=1.2" gives nothing. Parts beyond the third are
// kept.
std::optional<std::vector<std::string>> VersionUpdateMgr::ParseVersionText(std::string_view text) {
    text = StringUtil::Trim(text);
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view version = text.substr(equals + 1);
    version = version.substr(0, version.find('='));
    std::vector<std::string> parts = SplitAt(version, '.');
    if (parts.size() < 3) return std::nullopt;
    return parts;
}

std::vector<std::string> VersionUpdateMgr::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : SplitAt(StringUtil::Trim(text), '\n')) {
        // Trimming each line removes the carriage return that splitting at '\n' leaves. An empty
        // text arrives as one empty part and is dropped, so the result is then empty.
        const std::string_view trimmed = StringUtil::Trim(line);
        if (!trimmed.empty()) lines.emplace_back(trimmed);
    }
    return lines;
}

// Downloads not yet committed are deleted, since no routine is left to move them into place.
// Neither the done nor the failure action runs here.
void VersionUpdateMgr::OnDestroy() {
    BaseMonoMgr<VersionUpdateMgr>::OnDestroy();
    DiscardStaged();
    downloadList_.clear();
    downloadList_.shrink_to_fit();
}

}  // namespace ZendricCore
