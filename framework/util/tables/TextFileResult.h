#pragma once
// The outcome of reading, parsing or writing one of the line-based text files
// of this folder: success, or the failure's text for the caller to show or log.

#include <string>
#include <utility>

namespace ZendricCore {

class TextFileResult {
public:
    static TextFileResult Success() { return TextFileResult(); }
    static TextFileResult Failure(std::string error) { return TextFileResult(std::move(error)); }

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    // Empty on success.
    const std::string& Error() const { return error_; }

private:
    TextFileResult() = default;
    explicit TextFileResult(std::string error) : error_(std::move(error)), failed_(true) {}

    std::string error_;
    bool failed_ = false;
};

}  // namespace ZendricCore
