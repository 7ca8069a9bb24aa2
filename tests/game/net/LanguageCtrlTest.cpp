/*
 * Checks how LanguageCtrl picks a language and finds texts in it. The fixture starts the
 * controller first; Start then sets a device locale and loads the text table, and the message at
 * the end of that load makes the controller choose. This order matters, as a controller that is
 * not listening during the load chooses nothing. Tests read back the language, the language list
 * and single texts, and count logged errors to see how many lookups missed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <filesystem>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "game/data/LanguageVOModel.h"
#include "game/net/LanguageCtrl.h"
#include "platform/Channel.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace {

using engine::LogType;
using ProjectApp::LanguageCtrl;
using ProjectApp::LanguageVOModel;

// The error text of a failed lookup, without the key; counting it tells how often GetText tried
// and found nothing.
constexpr const char* kMissLine = "[Config]GetValueByFieldKey Error: Language Without this key: ";

// The gaps are deliberate test data: OK has an empty French text, while TIPS has no English one,
// which separates a text that is present but empty from one that is missing.
constexpr const char* kTexts = R"({"Language":[
    {"id":1,"key":"COLLECT","keyDesc":"button","en":"COLLECT","fr":"RÉCUPÉRER"},
    {"id":2,"key":"OK","en":"OK","fr":""},
    {"id":3,"key":"TIPS","fr":"CONSEILS"}
]})";

// A device reporting a fixed locale.
class LocaleChannel : public ZendricPlugin::BaseChannel {
public:
    explicit LocaleChannel(std::string locale) : locale_(std::move(locale)) {}
    std::string lang() override { return locale_; }

private:
    std::string locale_;
};

class LanguageCtrlTest : public qxtest::FrameworkTest {
protected:
    LanguageCtrlTest() {
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
        ctrl.Init();
    }
    ~LanguageCtrlTest() override {
        // The controller stops first, while the channel and the framework still exist; the base
        // class is torn down after this body.
        ctrl.Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    // The device locale, then the table load, whose end message runs the choice.
    void Start(const std::string& locale) {
        ZendricPlugin::Channel::Dispose();
        ZendricPlugin::Channel::Init(std::make_unique<LocaleChannel>(locale));
        qxtest::WriteLocalConfig(packaged, kTexts);
        ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
        configs.RegisterConfig(LanguageVOModel::Instance().VOName(), LanguageVOModel::InstancePtr());
        configs.Init();
        // A failed ASSERT returns from Start only, and the calling test goes on.
        ASSERT_EQ(configs.LocalConfigState(), ZendricCore::ConfigGroupState::Parsed);
    }
    // A fresh framework for the next case of a table.
    void Restart() {
        ZendricPlugin::Channel::Dispose();
        // The reset puts the framework back to a fresh state, so the data path and the
        // controller's Init have to follow it, or the next Start would load without them.
        qxtest::ResetFrameworkState();
        log.Clear();
        host->app().packagedDataPath = packaged;
        ctrl.Init();  // onto the fresh dispatchers
    }

    std::filesystem::path packaged;
    LanguageCtrl ctrl;
};

TEST_F(LanguageCtrlTest, TheChoiceTakesTheLanguageColumnsAndTheDeviceLocale) {
    EXPECT_EQ(LanguageCtrl::Instance(), &ctrl);
    EXPECT_FALSE(ctrl.GetLanguage());
    struct Case {
        const char* locale;
        const char* language;
    };
    // The locale fr-FR finds the column fr by its language part. There is no column for de, so
    // de-DE ends at the default, en.
    for (const Case& c : {Case{"fr-FR", "fr"}, Case{"fr", "fr"}, Case{"de-DE", "en"}, Case{"", "en"}}) {
        SCOPED_TRACE(c.locale);
        Restart();
        Start(c.locale);
        // The list comes from the table's columns; id, key and keyDesc are not taken for
        // languages.
        EXPECT_EQ(ctrl.GetLanguageList(), (std::vector<std::string>{"en", "fr"}));
        ASSERT_TRUE(ctrl.GetLanguage());
        EXPECT_EQ(*ctrl.GetLanguage(), c.language);
    }
}

TEST_F(LanguageCtrlTest, LookupsFallBackOnlyForAMissingText) {
    Start("fr-FR");
    struct Case {
        const char* key;
        const char* text;
        int misses;
    };
    const Case cases[] = {
        {"COLLECT", "RÉCUPÉRER", 0},
        {"OK", "", 0},  // present but empty: the empty text
        {"TIPS", "CONSEILS", 0},
        {"Missing key", "Missing key", 2},  // current, then default language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Clears the misses of the case before, so the count belongs to this lookup alone.
        log.Clear();
        EXPECT_EQ(ctrl.GetText(c.key), c.text);
        EXPECT_EQ(log.Count(LogType::Error, kMissLine), c.misses);
    }
    EXPECT_EQ(ctrl.GetText("Missing key", "Fallback"), "Fallback");
    // A language without a column can still be set; lookups then go on to English and, failing
    // that, to the caller's fallback or the key.
    ctrl.SetLanguage("de");
    EXPECT_EQ(ctrl.GetText("COLLECT"), "COLLECT");      // no German column: English
    EXPECT_EQ(ctrl.GetText("TIPS", "Tips!"), "Tips!");  // neither German nor English
}

TEST_F(LanguageCtrlTest, WithTheSwitchOffTheFallbackIsGivenWithoutALookup) {
    // Has to be set before Start, because the choice is made while the table loads.
    ZendricCore::AppSetting::IsMultiLanguage = false;
    Start("fr-FR");
    ASSERT_TRUE(ctrl.GetLanguage());
    EXPECT_EQ(*ctrl.GetLanguage(), "en");
    EXPECT_TRUE(ctrl.GetLanguageList().empty());
    log.Clear();
    EXPECT_EQ(ctrl.GetText("Missing key", "Fallback"), "Fallback");
    EXPECT_EQ(log.Count(LogType::Error, kMissLine), 0);
    EXPECT_EQ(ctrl.GetText("COLLECT"), "COLLECT");  // still looked up, in English
    EXPECT_EQ(ctrl.GetText("Missing key"), "Missing key");
    // The count is for the one missing key, asked for without a fallback. Current and default
    // language are both en here, yet both steps are tried, which makes two misses.
    EXPECT_EQ(log.Count(LogType::Error, kMissLine), 2);
}

TEST_F(LanguageCtrlTest, BeforeTheChoiceLookupsUseTheDefaultLanguage) {
    Start("fr-FR");
    // A second controller without Init, so it holds no language while ctrl has chosen French. TIPS
    // has no English text, so the key comes back instead of CONSEILS.
    LanguageCtrl fresh;  // never chose
    EXPECT_EQ(fresh.GetText("COLLECT"), "COLLECT");
    EXPECT_EQ(fresh.GetText("TIPS"), "TIPS");
}

TEST_F(LanguageCtrlTest, DisposeStopsTheChoice) {
    ctrl.Dispose();
    EXPECT_EQ(LanguageCtrl::Instance(), nullptr);
    // The table still loads, but its end message no longer reaches the controller, so no language
    // is set.
    Start("fr-FR");
    EXPECT_FALSE(ctrl.GetLanguage());
    // Starts the controller again, to pair with the Dispose in the fixture's destructor.
    ctrl.Init();
}

}  // namespace
