#pragma once
// Reads the UI package source file (docs/ui-packages.md, "The package source
// and its generator") into a UIPackageSource and checks it whole.
//
// Parsing does not stop at the first fault: every line that cannot be read
// and every rule the file breaks (an unknown keyword, a bad or repeated
// index, a member name that is no C++ identifier or is a keyword, a nested
// component that is not declared, two packages with one id, an `order` or
// `common` line naming an undeclared package, ...) is one error with the line
// it belongs to, in line order. The source is meant for the generators only
// when there is no error.

#include <string>
#include <string_view>
#include <vector>

#include "tools/ui-bindgen/UIPackageSource.h"

namespace ProjectTools::UIBindgen::UIPackageParser {

struct SourceError {
    int line = 0;
    std::string message;
};

struct ParseResult {
    UIPackageSource source;
    std::vector<SourceError> errors;
    bool ok() const { return errors.empty(); }
};

ParseResult Parse(std::string_view text);

// "<file>:<line>: <message>", the form compilers use, so editors can jump to it.
std::string FormatError(std::string_view fileName, const SourceError& error);

}  // namespace ProjectTools::UIBindgen::UIPackageParser
