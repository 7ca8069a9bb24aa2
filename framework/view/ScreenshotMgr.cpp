/*
 * Both public calls only start a coroutine that waits for the end of the frame; one then leaves
 * the capture to the engine, while the other reads the pixels, stops if it got none, and writes
 * them to a path built from the data path.
 */
#include "framework/view/ScreenshotMgr.h"

#include "engine/media/PngWriter.h"
#include "engine/media/ScreenCapture.h"
#include "engine/scene/Host.h"
#include "framework/core/AppSetting.h"

namespace ZendricCore {

ScreenshotMgr::ScreenshotMgr()
    : captureWidth(AppSetting::DesignResolution.first), captureHeight(AppSetting::DesignResolution.second) {}

void ScreenshotMgr::CaptureScreenshot() { StartRoutine(CaptureRoutine()); }

void ScreenshotMgr::CustomCaptureScreenshot() { StartRoutine(CustomCaptureRoutine()); }

std::string ScreenshotMgr::CustomCapturePath() const {
    std::string folder = owner()->host().app().dataPath.string();
    const std::string word = "Assets";
    // The search resumes at the cut, so "/a/Assets/b" becomes "/a//b"; a word newly formed across
    // the cut stays.
    for (size_t at = folder.find(word); at != std::string::npos; at = folder.find(word, at)) folder.erase(at, word.size());
    return folder + "/" + fileName;
}

engine::Routine ScreenshotMgr::CaptureRoutine() {
    co_yield engine::kEndOfFrame;
    engine::ScreenCapture::CaptureToFile(fileName);
}

engine::Routine ScreenshotMgr::CustomCaptureRoutine() {
    co_yield engine::kEndOfFrame;
    auto image = engine::ScreenCapture::ReadPixelsRgb(captureX, captureY, captureWidth, captureHeight);
    if (!image) co_return;
    engine::PngWriter::WriteFile(*image, CustomCapturePath());
}

}  // namespace ZendricCore
