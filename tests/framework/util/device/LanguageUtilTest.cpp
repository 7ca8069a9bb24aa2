#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/native/NativeBridge.h"
#include "framework/core/AppSetting.h"
#include "framework/core/DeviceChannel.h"
#include "framework/core/LogUtil.h"
#include "framework/util/device/AssemblyUtil.h"
#include "framework/util/device/LanguageUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::LogType;
using engine::NativeLayer;

namespace {

// A channel that asks the scripted native layer for the language, as the
// phone's channel does.
class NativeLanguageChannel : public DeviceChannel {
public:
    void Vibrate(int64_t, int32_t) override {}
    std::string lang() override {
        ++langCalls;
        return NativeLayer::Current()->CallText(NativeLayer::FullName("lang"));
    }
    int langCalls = 0;
};

class LanguageUtilTest : public qxtest::FrameworkTest {
protected:
    void DeviceLanguage(const std::string& code) { native.Script(NativeLayer::FullName("lang"), code); }
    int Lines(const std::string& text) const { return log.Count(LogType::Info, text); }

    NativeLayer native{*host};
    NativeLanguageChannel channel;
};

TEST_F(LanguageUtilTest, TryMatchNormalizesTheCodeAndAcceptsTheMarkedEntry) {
    struct Case {
        std::string code;
        std::vector<std::string> supported;
        std::optional<std::string> match;
    };
    const Case cases[] = {
        {"en-US", {"en_US"}, "en_US"},
        {"en-US", {"fr", "@en_US"}, "@en_US"},
        {"en-US", {"@en_US", "en_US"}, "en_US"},  // the plain entry first
        {"en_US", {"en_US"}, "en_US"},
        {"zh-Hans-CN", {"zh_Hans_CN"}, "zh_Hans_CN"},
        {"en-US", {"en", "fr"}, std::nullopt},
        {"en-US", {"EN_US"}, std::nullopt},  // entries are compared exactly
        {"en-US", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        log.Clear();
        EXPECT_EQ(LanguageUtil::TryMatch(c.code, c.supported), c.match);
        if (c.match) {
            EXPECT_EQ(Lines("[LanguageUtil]GetLanguage Success: " + *c.match), 1);
        } else {
            EXPECT_EQ(Lines("[LanguageUtil]GetLanguage Failed: " + DeviceChannel::NormalizeLanguageCode(c.code)), 1);
        }
    }
    LogUtil::EnableLog(false, nullptr);
    log.Clear();
    LanguageUtil::TryMatch("en-US", {"en_US"});
    LanguageUtil::TryMatch("en-US", {});
    EXPECT_EQ(Lines("[LanguageUtil]"), 0) << "the lines are information lines";
}

TEST_F(LanguageUtilTest, GetLanguageTriesTheDeviceCodesThenTheDefault) {
    struct Case {
        std::string device;
        std::vector<std::string> supported;
        std::string expected;
    };
    const Case cases[] = {
        {"en-US", {"fr", "en_US"}, "en_US"},
        {"zh_Hans_CN", {"zh", "zh_Hans"}, "zh_Hans"},          // its first two parts
        {"zh-Hans-CN", {"zh", "zh_Hans"}, "zh"},               // split as reported: "-" parts are not cut to two
        {"zh-Hans-CN", {"zh_Hans_CN"}, "zh_Hans_CN"},          // the whole code still matches with "-"
        {"zh_Hans-CN", {"zh", "zh_Hans"}, "zh"},               // two "_"-parts as reported: not shortened
        {"zh_Hans_CN", {"zh", "@zh_Hans"}, "@zh_Hans"},
        {"pt_BR", {"pt", "en"}, "pt"},                         // a two-part code is not shortened to two parts
        {"de-DE", {"@de", "en"}, "@de"},                       // the short code
        {"ja_JP", {"fr", "en"}, "en"},                         // the default language
        {"ja_JP", {"fr", "es"}, "en"},                         // the default even when not listed
        {"", {"", "fr"}, "en"},                                // an empty code names no language
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        DeviceLanguage(c.device);
        NativeLanguageChannel fresh;  // the short code is kept once asked
        DeviceChannel::Install(&fresh);
        EXPECT_EQ(LanguageUtil::GetLanguage(c.supported), c.expected);
    }
}

TEST_F(LanguageUtilTest, WithoutAChannelTheDeviceLanguageIsTheDefault) {
    DeviceChannel::Install(nullptr);
    AppSetting::DefaultLanguage = "pt_BR";
    EXPECT_EQ(LanguageUtil::GetLanguage({"pt_BR", "en"}), "pt_BR");
    EXPECT_EQ(LanguageUtil::GetLanguage({"@pt", "en"}), "@pt");
    EXPECT_EQ(LanguageUtil::GetLanguage({"en"}), "pt_BR");
}

TEST_F(LanguageUtilTest, TheChannelKeepsItsShortCodeAndUninstallsItselfWhenDestroyed) {
    DeviceLanguage("");
    EXPECT_EQ(channel.Language(), "");  // not known yet: asked again next time
    DeviceLanguage("es-MX");
    EXPECT_EQ(channel.Language(), "es");
    DeviceLanguage("fr-FR");
    EXPECT_EQ(channel.Language(), "es");
    EXPECT_EQ(channel.langCalls, 2);
    EXPECT_EQ(DeviceChannel::ShortLanguageCode("zh-Hans_CN"), "zh");
    EXPECT_EQ(DeviceChannel::ShortLanguageCode("en"), "en");
    EXPECT_EQ(DeviceChannel::ShortLanguageCode(""), "");
    {
        NativeLanguageChannel shortLived;
        DeviceChannel::Install(&shortLived);
        EXPECT_EQ(DeviceChannel::Installed(), &shortLived);
    }
    EXPECT_EQ(DeviceChannel::Installed(), nullptr);
}

struct Marker {};
struct OtherMarker {};
struct Marked {};
struct DerivedFromMarked : Marked {};
struct AlsoMarked {};

TEST(AssemblyUtilTest, FindsTheTypesThatCarryTheMarker) {
    AssemblyUtil::RegisterModule("Game.Features", {AssemblyUtil::TypeWithMarkers<Marked, Marker>(),
                                                   AssemblyUtil::TypeWithMarkers<DerivedFromMarked>(),
                                                   AssemblyUtil::TypeWithMarkers<AlsoMarked, OtherMarker, Marker>()});
    const auto found = AssemblyUtil::FindTypesWithAttribute<Marker>("Game.Features");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (std::vector<std::type_index>{typeid(Marked), typeid(AlsoMarked)}));
    EXPECT_FALSE(AssemblyUtil::FindTypesWithAttribute<Marker>("Game.NotLoaded").has_value());
    EXPECT_FALSE(AssemblyUtil::FindTypesWithAttribute<DerivedFromMarked>("Game.Features").has_value())
        << "no type carries it: nothing rather than an empty list";
}

}  // namespace
