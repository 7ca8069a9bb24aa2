/*
 * Finds the shown form of a start-up text by trying three tables in turn: step names, whole texts,
 * then texts with a value between a fixed start and end. The first match wins, and a text without
 * one is returned unchanged. The tables hold views of string literals, which live as long as the
 * program.
 */
#include "game/shell/screens/LaunchTexts.h"

#include "framework/app/LaunchFlow.h"

namespace ProjectApp::LaunchTexts {

namespace {

struct Fixed {
    std::string_view text;
    std::string_view shown;
};

using ZendricCore::LaunchStep;

// The start-up reports each step under its name; the player reads what it does.
struct StepWords {
    LaunchStep step;
    std::string_view shown;
};

constexpr StepWords kSteps[] = {
    {LaunchStep::VersionUpdate, "Checking the content..."},
    {LaunchStep::AssetsInit, "Loading..."},
    {LaunchStep::PermanentAssetsInit, "Loading..."},
    {LaunchStep::ConnectLogin, "Connecting to the server..."},
    {LaunchStep::PreferencesInit, "Loading your progress..."},
    {LaunchStep::ConfigInit, "Loading the game settings..."},
    {LaunchStep::PreloadStart, "Loading the game..."},
    {LaunchStep::ShowScene, "Starting the game..."},
};

constexpr Fixed kFixed[] = {
    {"载入资源包...", "Loading the content package..."},
    {"解压资源包...", "Unpacking the content package..."},
    {"检测资源...", "Checking for a content update..."},
    {"资源更新中...", "Updating the content..."},
    {"下载失败，请检查网络状态。", "The download failed. Please check your network."},
    {"更新", "UPDATE"},
    {"退出", "QUIT"},
};

// A text made of a fixed start, a value and a fixed end.
struct Framed {
    std::string_view start;
    std::string_view end;
    std::string_view shownStart;
    std::string_view shownEnd;
};

constexpr Framed kFramed[] = {
    {"检测到有", "资源更新，是否更新？", "A content update of ", " is ready. Update now?"},
    {"更新资源", "", "Updating ", ""},
};

}  // namespace

std::string ForPlayer(std::string_view text) {
    // Names are taken from LaunchStepName instead of being spelled out here, so the table follows
    // the framework's naming.
    for (const StepWords& words : kSteps) {
        if (text == ZendricCore::LaunchStepName(words.step)) return std::string(words.shown);
    }
    for (const Fixed& fixed : kFixed) {
        if (text == fixed.text) return std::string(fixed.shown);
    }
    for (const Framed& framed : kFramed) {
        // The strict comparison demands at least one byte of value and keeps start and end from
        // overlapping: "更新资源" alone matches neither frame and is returned as it is.
        if (text.size() > framed.start.size() + framed.end.size() && text.starts_with(framed.start) &&
            text.ends_with(framed.end)) {
            // For "更新资源2K" the end is empty, so the value is all that follows the start, "2K", and
            // the result is "Updating 2K".
            const std::string_view value =
                text.substr(framed.start.size(), text.size() - framed.start.size() - framed.end.size());
            return std::string(framed.shownStart) + std::string(value) + std::string(framed.shownEnd);
        }
    }
    return std::string(text);
}

}  // namespace ProjectApp::LaunchTexts
