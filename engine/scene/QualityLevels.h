#pragma once
// The graphics quality levels the host offers, lowest first, and the one in
// use. The list is never empty: a list set empty keeps a single "Default"
// level. Stepping past either end keeps the level where it is; a level set
// out of range is refused with an error line and changes nothing.

#include <string>
#include <vector>

namespace engine {

class QualityLevels {
public:
    QualityLevels();

    const std::vector<std::string>& names() const { return names_; }
    int current() const { return current_; }
    const std::string& currentName() const { return names_[static_cast<size_t>(current_)]; }
    bool atLowest() const { return current_ == 0; }
    bool atHighest() const { return current_ == static_cast<int>(names_.size()) - 1; }

    // Replaces the list; the level in use becomes the highest.
    void SetNames(std::vector<std::string> names);
    void SetCurrent(int level);
    void StepDown();
    void StepUp();

private:
    std::vector<std::string> names_;
    int current_ = 0;
};

}  // namespace engine
