#pragma once
// One extraction of the shipped archive into the local root, run on a worker
// thread while the main thread keeps running frames. The job touches nothing
// but the archive, the folder and its own result; the main thread reads the
// result only after the thread has ended.

#include <atomic>
#include <string>

namespace ZendricCore {

class ExtractJob {
public:
    ExtractJob(std::string archivePath, std::string folder);

    // On the worker thread: the extraction, its outcome kept in result().
    void Run();
    bool result() const { return result_.load(); }
    const std::string& archivePath() const { return archivePath_; }

private:
    std::string archivePath_;
    std::string folder_;
    std::atomic<bool> result_{false};
};

}  // namespace ZendricCore
