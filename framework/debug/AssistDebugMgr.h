#pragma once
// The manager that sets up the developer tools of a running client. Its Init
// applies the debug tools' log switch (with the JSON serialiser for logged
// objects), writes one device report to the log and, when the settings allow,
// creates the performance overlay and the on-device console under its own
// object, so both go when the manager group is destroyed (quit or restart).
// With the debug-tools switch off neither is created, whatever the other two say.

#include <string>

#include "framework/core/Singleton.h"

namespace ZendricCore {

class AssistDebugMgr : public BaseMonoMgr<AssistDebugMgr> {
public:
    static constexpr const char* ProfilerObjectName = "AssistAppProfiler";
    static constexpr const char* ConsoleObjectName = "AssistConsole";

    void Init() override;

    // The device report's text (its lines joined by line breaks).
    static std::string DeviceReport();

private:
    void CreateProfiler();
    void CreateConsole();
};

}  // namespace ZendricCore
