#pragma once
// The dispatcher kinds of the framework. Each is its own singleton with its own
// listener tables, reached through Instance().

#include <cstdint>
#include <string>

#include "framework/dispatch/BaseDispatcher.h"

namespace ZendricCore {

// AppMsg ids: application life cycle, start-up progress, connection and screen events.
class AppDispatcher : public BaseDispatcher<AppDispatcher, uint32_t, Payload> {};
// CtrlMsg ids: messages between module controllers.
class CtrlDispatcher : public BaseDispatcher<CtrlDispatcher, uint32_t, Payload> {};
// UICtrlMsg ids: screen open and close requests and screen-controller messages.
class UICtrlDispatcher : public BaseDispatcher<UICtrlDispatcher, uint32_t, Payload> {};
class ModelDispatcher : public BaseDispatcher<ModelDispatcher, uint32_t, Payload> {};
// GameMsg ids and the board game's GameWorldMsg ids.
class GameDispatcher : public BaseDispatcher<GameDispatcher, uint32_t, Payload> {};
// Held by every module base; no traffic in the present game.
class IntKeyDispatcher : public BaseDispatcher<IntKeyDispatcher, int32_t, Payload> {};
// Record field change keys such as "Preferences_coin", always with an empty payload.
class DataFieldDispatcher : public BaseDispatcher<DataFieldDispatcher, std::string, Payload> {};
// Server timer tags; the payload is the finished timer's callback data.
class NetTimerDispatcher : public BaseDispatcher<NetTimerDispatcher, std::string, Payload> {};

// The (old value, new value) pair of a field change.
template <typename T>
struct ValueChange {
    T oldValue{};
    T newValue{};
    ValueChange() = default;
    ValueChange(T oldV, T newV) : oldValue(std::move(oldV)), newValue(std::move(newV)) {}
};

// "Preferences_" + field name, per value type. The one `change` object is filled
// anew and sent with every change of a field of that type.
template <typename T>
class PreferencesDispatcher : public BaseDispatcher<PreferencesDispatcher<T>, std::string, ValueChange<T>> {
public:
    ValueChange<T> change;
};

// "GameData_" + field name, per value type.
template <typename T>
class GameDataDispatcher : public BaseDispatcher<GameDataDispatcher<T>, std::string, ValueChange<T>> {
public:
    ValueChange<T> change;
};

// Announces a field change in the fixed order: nothing when the value is the
// same; else the typed dispatcher's change object gets old and new, `store`
// writes the field (and queues the upload), the typed dispatcher sends the
// change, then DataFieldDispatcher sends the same key with an empty payload.
template <typename Dispatcher, typename T, typename Store>
bool AnnounceFieldChange(const std::string& key, const T& oldValue, const T& newValue, Store&& store) {
    if (newValue == oldValue) return false;
    auto& typed = Dispatcher::Instance();
    typed.change.oldValue = oldValue;
    typed.change.newValue = newValue;
    store(newValue);
    typed.Dispatch(key, typed.change);
    DataFieldDispatcher::Instance().Dispatch(key, Payload{});
    return true;
}

// The payload of the event node.
class EventArgs {
public:
    explicit EventArgs(std::string eventName) : eventName_(std::move(eventName)) {}
    virtual ~EventArgs() = default;
    bool isHandled() const { return isHandled_; }
    const std::string& eventName() const { return eventName_; }
    void MarkHandled() { isHandled_ = true; }

private:
    bool isHandled_ = false;
    std::string eventName_;
};

template <typename T>
class EventArgsOf : public EventArgs {
public:
    EventArgsOf(std::string eventName, T v) : EventArgs(std::move(eventName)), value(std::move(v)) {}
    T value;
};

}  // namespace ZendricCore
