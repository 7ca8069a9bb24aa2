#pragma once
// A developer tool that sends an object's JSON or an error message to web
// tools in the system browser.
//
// Text placed into an address is percent-escaped (only the unreserved
// characters of RFC 3986 stay as they are), so a message cannot change the
// address it is sent to. The addresses are the tool's settings; each search
// address ends where the query text goes.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/json/JsonUtil.h"

namespace ZendricCore::DevSearchUtil {

// The page of an online JSON viewer.
inline std::string JsonViewerUrl = "https://jsonviewer.stack.hu/";
// A programming question-and-answer site, two general web search engines and
// the answers site of the engine's maker, in the order they are opened.
inline std::vector<std::string> ErrorSearchUrls = {
    "https://stackoverflow.com/search?q=",
    "https://www.google.com/search?q=",
    "https://www.bing.com/search?q=",
    "https://answers.engine-maker.example/search?q=",
};

// The text with every byte outside A-Z, a-z, 0-9 and "-._~" written as "%XX".
std::string EscapeQuery(std::string_view text);

// Opens the JSON viewer with the object's compact JSON on the clipboard.
void OpenJsonText(const std::string& json);
template <typename T>
void OpenJsonViewer(const T& obj) {
    OpenJsonText(JsonUtil::ToJson(obj));
}

// Opens one web search per search address for the error's message.
void SearchError(const std::exception& error);
void SearchErrorMessage(std::string_view message);

}  // namespace ZendricCore::DevSearchUtil
