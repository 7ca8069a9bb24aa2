#pragma once
// A device channel for the feature tests that keeps the analytics events it
// is given (their keys, in order) in a list the fixture owns; everything else
// is the base channel's. A fixture that also wants the events with a value,
// or another build type, derives from it.

#include <string>
#include <utility>
#include <vector>

#include "platform/BaseChannel.h"

namespace featuretest {

class EventChannel : public ZendricPlugin::BaseChannel {
public:
    explicit EventChannel(std::vector<std::string>& events) : events_(events) {}
    void onEvent(const std::string& key) override { Keep(key); }

protected:
    void Keep(std::string event) { events_.push_back(std::move(event)); }

private:
    std::vector<std::string>& events_;
};

}  // namespace featuretest
