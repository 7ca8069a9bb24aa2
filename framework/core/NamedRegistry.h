#pragma once
// A map from names to values that keeps registration order: iteration walks the
// entries in the order their names were first registered, and registering a
// name again replaces its value in place.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZendricCore {

template <typename T>
class NamedRegistry {
public:
    void Set(const std::string& name, T value) {
        auto it = index_.find(name);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(name, entries_.size());
        entries_.emplace_back(name, std::move(value));
    }
    const T* Find(const std::string& name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // A copy of the values in registration order, safe against changes while walking.
    std::vector<T> Values() const {
        std::vector<T> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.second);
        return out;
    }
    const std::vector<std::pair<std::string, T>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, T>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace ZendricCore
