#pragma once
// Runs a test under a device locale whose decimal separator is "," and whose
// digits are grouped by ".", as on a German phone, and puts the old locale
// back afterwards. The C++ global locale always gets such a facet; the C
// locale gets "de_DE.UTF-8" as well where the system has it installed.

#include <clocale>
#include <locale>
#include <string>

namespace qxtest {

class CommaDecimalPoint final : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class CommaLocaleGuard {
public:
    CommaLocaleGuard()
        : saved_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint))),
          savedC_(std::setlocale(LC_ALL, nullptr) ? std::setlocale(LC_ALL, nullptr) : "C") {
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~CommaLocaleGuard() {
        std::setlocale(LC_ALL, savedC_.c_str());
        std::locale::global(saved_);
    }
    CommaLocaleGuard(const CommaLocaleGuard&) = delete;
    CommaLocaleGuard& operator=(const CommaLocaleGuard&) = delete;

private:
    std::locale saved_;
    std::string savedC_;
};

}  // namespace qxtest
