/*
 * Runs one extraction through ZipUtil::Extract and keeps its outcome in an atomic flag that starts
 * as false.
 */
#include "framework/assets/update/ExtractJob.h"

#include <utility>

#include "framework/assets/update/ZipUtil.h"

namespace ZendricCore {

ExtractJob::ExtractJob(std::string archivePath, std::string folder)
    : archivePath_(std::move(archivePath)), folder_(std::move(folder)) {}

void ExtractJob::Run() { result_.store(ZipUtil::Extract(archivePath_, folder_)); }

}  // namespace ZendricCore
