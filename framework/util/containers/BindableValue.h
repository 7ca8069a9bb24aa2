#pragma once
// One value that reports every real change to its change callback with the old
// and the new value.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/core/Callback.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

template <typename T>
class BindableValue {
public:
    using ValueChangedHandler = Action<const T&, const T&>;

    BindableValue() = default;
    explicit BindableValue(T value) : value_(std::move(value)) {}
    BindableValue(T value, ValueChangedHandler onChanged)
        : onValueChanged(std::move(onChanged)), value_(std::move(value)) {}

    const T& GetValue() const { return value_; }

    // Stores the value first, so the callback reads the new one.
    void SetValue(T v) {
        if (Equal(v, value_)) return;
        T old = std::move(value_);
        value_ = std::move(v);
        RaiseChanged(old, value_);
    }
    void SetValueSilently(T v) { value_ = std::move(v); }
    void Notify() { RaiseChanged(value_, value_); }
    void RaiseChanged(const T& oldValue, const T& newValue) {
        if (onValueChanged) onValueChanged(oldValue, newValue);
    }

    // The value's own text; "null" for an empty reference-like value.
    std::string ToString() const {
        if constexpr (IsOptional<T>::value) {
            return value_ ? ToText(*value_) : std::string("null");
        } else if constexpr (IsSharedPtr<T>::value) {
            return value_ ? ToText(*value_) : std::string("null");
        } else {
            return ToText(value_);
        }
    }

    ValueChangedHandler onValueChanged;

private:
    template <typename U>
    struct IsOptional : std::false_type {};
    template <typename U>
    struct IsOptional<std::optional<U>> : std::true_type {};
    template <typename U>
    struct IsSharedPtr : std::false_type {};
    template <typename U>
    struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

    static bool Equal(const T& a, const T& b) {
        if constexpr (IsSharedPtr<T>::value) {
            if (!a || !b) return !a && !b;
            return *a == *b;
        } else {
            return a == b;
        }
    }

    T value_{};
};

}  // namespace ZendricCore
