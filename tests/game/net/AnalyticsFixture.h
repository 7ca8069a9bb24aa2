#pragma once
// A host with a channel and a core analytics SDK that record every analytics
// report they get, in one list in the order made: "onEvent key",
// "onEventParam key value", "onEventValue key value log", "logFbEvent key
// value params", "logUserEvent e times", "logUserStatus name value",
// "logNormalForJson name json". Channel, core SDK and the framework root are
// let go when the case ends.

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/AppRoots.h"
#include "platform/BaseChannel.h"
#include "platform/BaseCoreSDK.h"
#include "platform/Channel.h"
#include "platform/CoreSDK.h"
#include "support/FrameworkTest.h"

namespace analyticstest {

using Reports = std::vector<std::string>;

inline std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

class RecordingChannel : public ZendricPlugin::BaseChannel {
public:
    explicit RecordingChannel(Reports* reports) : reports_(reports) {}
    void onEvent(const std::string& key) override { reports_->push_back("onEvent " + key); }
    void onEventParam(const std::string& key, const std::string& value) override {
        reports_->push_back("onEventParam " + key + " " + value);
    }
    void onEventValue(const std::string& key, int32_t value, bool log) override {
        reports_->push_back("onEventValue " + key + " " + std::to_string(value) + (log ? " 1" : " 0"));
    }
    void logFbEvent(const std::string& key) override { reports_->push_back("logFbEvent " + key); }
    void logFbEvent(const std::string& key, const std::string& parametersJson) override {
        reports_->push_back("logFbEvent " + key + " " + parametersJson);
    }
    void logFbEvent(const std::string& key, double valueToSum, const std::string& parametersJson) override {
        reports_->push_back("logFbEvent " + key + " " + NumberText(valueToSum) + " " + parametersJson);
    }

private:
    Reports* reports_;
};

class RecordingCoreSDK : public ZendricPlugin::BaseCoreSDK {
public:
    explicit RecordingCoreSDK(Reports* reports) : reports_(reports) {}
    void logUserEvent(const std::string& e, int32_t times) override {
        reports_->push_back("logUserEvent " + e + " " + std::to_string(times));
    }
    void logUserStatus(const std::string& name, const std::string& value) override {
        reports_->push_back("logUserStatus " + name + " " + value);
    }
    void logNormalForJson(const std::string& name, const std::string& mapJsonStr) override {
        reports_->push_back("logNormalForJson " + name + " " + mapJsonStr);
    }

private:
    Reports* reports_;
};

class AnalyticsTest : public qxtest::FrameworkTest {
protected:
    AnalyticsTest() {
        engine::SceneObject* frame = host->CreateObject(ZendricCore::AppRoots::ZendricFrameName);
        ZendricCore::AppRoots::Set(ZendricCore::AppRoots::ZendricFrameName, frame);
        ZendricPlugin::Channel::Init(std::make_unique<RecordingChannel>(&reports));
        ZendricPlugin::CoreSDK::Init(std::make_unique<RecordingCoreSDK>(&reports));
    }
    ~AnalyticsTest() override {
        ZendricPlugin::CoreSDK::Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    // The reports so far, which are then forgotten.
    Reports Take() { return std::exchange(reports, {}); }

    Reports reports;
};

}  // namespace analyticstest
