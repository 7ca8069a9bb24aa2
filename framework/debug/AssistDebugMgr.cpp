/*
 * Prepares logging, logs a description of the machine and then attaches the optional debug
 * components to child objects of this manager's owner. Each component does its own work from
 * there; the manager keeps no pointer to either.
 */
#include "framework/debug/AssistDebugMgr.h"

#include "engine/runtime/MachineFacts.h"
#include "engine/scene/Host.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/core/NetConst.h"
#include "framework/core/SystemInfoUtil.h"
#include "framework/debug/AssistAppConsole.h"
#include "framework/debug/AssistAppProfiler.h"
#include "framework/ui/UIDefine.h"
#include "framework/util/json/ObjectSerializer.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

void AssistDebugMgr::Init() {
    // Has to come before the first Log call, so that the report below is already subject to this
    // switch and serialiser.
    LogUtil::EnableLog(AppSetting::IsDebugToolsLog, &ObjectSerializer::ToText);
    LogUtil::Log(DeviceReport());
    if (AppSetting::IsDebugTools && AppSetting::IsProfiler) CreateProfiler();
    if (AppSetting::IsDebugTools && AppSetting::IsDebugConsole) CreateConsole();
}

// Works without a host: the sizes stay 0, so the resolution reads "0x0", and the two graphics
// fields are empty.
std::string AssistDebugMgr::DeviceReport() {
    const engine::MachineFacts machine = engine::ReadMachineFacts();
    int width = 0;
    int height = 0;
    if (engine::Host* host = engine::Host::TryCurrent()) {
        width = host->device().screenWidth;
        height = host->device().screenHeight;
    }
    // The headless screen has no notch or rounded corners: the safe area is the whole screen.
    const std::string safeArea = StringFormat("(x:0, y:0, width:{0}, height:{1})", width, height);
    // Arguments are matched by position, so a new field must be added at the same index in both
    // the text and the list: {6} and {7} are width and height, {8} is the safe area built above.
    return StringFormat(
        "[AssistDebugMgr]DeviceInfo\nCPU硬件:{0}\nCPU核心数量:{1}\nCPU频率:{2}MHz\nGPU硬件:{3}\nGPU渲染模式:{4}\n"
        "系统内存:{5}MB\n屏幕分辨率:{6}x{7}\n屏幕分辨率安全区域:{8}\n是否是小端字节序:{9}\n电池电量:{10}\n电池状态:{11}",
        machine.processorType, machine.processorCount, machine.processorFrequencyMHz,
        SystemInfoUtil::GraphicsDeviceName(), SystemInfoUtil::GraphicsDeviceType(), machine.systemMemoryMB, width,
        height, safeArea, NetConst::IsLittleEndian() ? "True" : "False", machine.batteryLevel,
        machine.batteryStatus);
}

void AssistDebugMgr::CreateProfiler() {
    LogUtil::Log("[AssistDebugMgr]Init AssistAppProfiler");
    engine::SceneObject* object = owner()->host().CreateObject(ProfilerObjectName, owner());
    // The layer is set before the component is added, so the overlay never sits on the object
    // under another layer. The console's object keeps the layer it was created with.
    object->SetLayer(LayerDefine::UILayerId());
    object->AddComponent<AssistAppProfiler>();
}

void AssistDebugMgr::CreateConsole() {
    LogUtil::Log("[AssistDebugMgr]Init AssistConsole");
    engine::SceneObject* object = owner()->host().CreateObject(ConsoleObjectName, owner());
    object->AddComponent<AssistAppConsole>();
}

}  // namespace ZendricCore
