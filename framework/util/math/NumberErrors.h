#pragma once
// Errors raised by the number types (BigInteger, BigDecimal) for arguments
// they cannot work with. Each is a standard exception, so a caller may catch
// the standard base; the argument errors also name the offending argument.

#include <stdexcept>
#include <string>

namespace ZendricCore {

// An argument outside the values the operation accepts ("digits", "radix", "power").
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

// A division or remainder by zero.
class DivideByZeroError : public std::domain_error {
public:
    explicit DivideByZeroError(const std::string& message) : std::domain_error(message) {}
};

// A text that does not have the form of the number asked for.
class NumberFormatError : public std::invalid_argument {
public:
    explicit NumberFormatError(const std::string& message) : std::invalid_argument(message) {}
};

// A value too large or too small for the number type asked for.
class NumberOverflowError : public std::overflow_error {
public:
    explicit NumberOverflowError(const std::string& message) : std::overflow_error(message) {}
};

}  // namespace ZendricCore
