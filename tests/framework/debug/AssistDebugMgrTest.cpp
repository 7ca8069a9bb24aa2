/*
 * Runs the debug tool manager through its switches, its device report and its teardown. A
 * parameterized test sets three AppSetting flags, calls Init, runs one frame and then looks for
 * the profiler and console children under the manager's owner. The remaining tests call Init again
 * to see what repeats, and destroy the whole group to see that the log listener count returns to
 * its starting value. The flags are static, so each test sets the ones it is about before Init
 * reads them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/debug/AssistAppConsole.h"
#include "framework/debug/AssistAppProfiler.h"
#include "framework/debug/AssistDebugMgr.h"
#include "framework/ui/UIDefine.h"
#include "support/FrameworkTest.h"

namespace {

using ZendricCore::AppSetting;
using ZendricCore::AssistAppConsole;
using ZendricCore::AssistAppProfiler;
using ZendricCore::AssistDebugMgr;

struct SwitchCase {
    bool debugTools, profiler, console;
    bool expectProfiler, expectConsole;
};

// WithParamInterface is used in place of TestWithParam because FrameworkTest already brings the
// gtest Test base, and a second one would be ambiguous.
class AssistDebugMgrSwitchTest : public qxtest::FrameworkTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AssistDebugMgrSwitchTest, TheToolsAreCreatedOnlyWhenTheirSwitchAndTheDebugToolsSwitchAreOn) {
    const SwitchCase& c = GetParam();
    AppSetting::IsDebugTools = c.debugTools;
    AppSetting::IsProfiler = c.profiler;
    AppSetting::IsDebugConsole = c.console;
    AssistDebugMgr* mgr = AssistDebugMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    mgr->Init();
    Frame();

    engine::SceneObject* overlay = mgr->owner()->FindChild(AssistDebugMgr::ProfilerObjectName);
    engine::SceneObject* console = mgr->owner()->FindChild(AssistDebugMgr::ConsoleObjectName);
    EXPECT_EQ(overlay != nullptr, c.expectProfiler);
    EXPECT_EQ(console != nullptr, c.expectConsole);
    // EXPECT_EQ above does not stop the test, so the guard keeps a missing child from being
    // dereferenced in the rows that expect none.
    if (overlay) {
        EXPECT_NE(overlay->GetComponent<AssistAppProfiler>(), nullptr);
        EXPECT_EQ(overlay->layer(), ZendricCore::LayerDefine::UILayerId());
        EXPECT_TRUE(log.Contains("[AssistDebugMgr]Init AssistAppProfiler"));
    }
    if (console) {
        EXPECT_TRUE(console->GetComponent<AssistAppConsole>()->hooked());
    }
    EXPECT_EQ(log.Contains("[AssistDebugMgr]Init AssistConsole"), c.expectConsole);
}

// The last row is the master switch case: both tools are asked for, but with IsDebugTools false
// neither may appear.
INSTANTIATE_TEST_SUITE_P(Switches, AssistDebugMgrSwitchTest,
                         ::testing::Values(SwitchCase{true, false, false, false, false},
                                           SwitchCase{true, true, false, true, false},
                                           SwitchCase{true, false, true, false, true},
                                           SwitchCase{true, true, true, true, true},
                                           SwitchCase{false, true, true, false, false}));

class AssistDebugMgrTest : public qxtest::FrameworkTest {};

TEST_F(AssistDebugMgrTest, InitWritesOneDeviceReportAndAppliesTheLogSwitch) {
    AppSetting::IsDebugToolsLog = false;
    AssistDebugMgr::Instance()->Init();
    EXPECT_FALSE(ZendricCore::LogUtil::IsEnableLog());
    AppSetting::IsDebugToolsLog = true;
    AssistDebugMgr::Instance()->Init();
    EXPECT_TRUE(ZendricCore::LogUtil::IsEnableLog());

    // Init has run twice by now, yet the report may stand in the log only once, while the log
    // switch was applied both times.
    ASSERT_EQ(log.Count(engine::LogType::Info, "[AssistDebugMgr]DeviceInfo"), 1);
    const std::string report = AssistDebugMgr::DeviceReport();
    EXPECT_TRUE(report.starts_with("[AssistDebugMgr]DeviceInfo\nCPU硬件:")) << report;
    // The newlines on both sides pin a whole line, so a longer value such as 1720x1280 would not
    // match.
    EXPECT_NE(report.find("\n屏幕分辨率:720x1280\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nGPU硬件:Null Device\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\n是否是小端字节序:True\n"), std::string::npos) << report;
    EXPECT_FALSE(report.ends_with("\n"));
    EXPECT_EQ(report.find(host->device().uniqueIdentifier), std::string::npos) << "no device id in the log";
}

TEST_F(AssistDebugMgrTest, DestroyingTheManagerGroupLeavesNoLogHook) {
    // The count is compared with this starting value because other code may already be listening.
    const size_t before = engine::EngineLog::ListenerCount();
    AppSetting::IsProfiler = true;
    AppSetting::IsDebugConsole = true;
    AssistDebugMgr* mgr = AssistDebugMgr::Instance();
    mgr->Init();
    Frame();
    ASSERT_EQ(engine::EngineLog::ListenerCount(), before + 2);

    // The climb ends at the topmost ancestor, so destroying it takes the manager along; mgr must
    // not be used after that.
    engine::SceneObject* group = mgr->owner();
    while (group->parent()) group = group->parent();
    host->Destroy(group);
    Frame();
    EXPECT_EQ(engine::EngineLog::ListenerCount(), before);
    // A hook left behind would be called here for a tool that no longer exists; the line passes by
    // returning normally.
    engine::EngineLog::Error("[Test]after the tools are gone");
}

}  // namespace
