#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "engine/native/NativeTextCipher.h"
#include "framework/core/PrefsKeys.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/util/bytes/Base64Util.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/json/FirebaseUserInfo.h"
#include "framework/util/json/JsonUtil.h"
#include "platform/AndroidChannel.h"
#include "platform/Channel.h"
#include "platform/CoreSDK.h"
#include "platform/SDKLauncher.h"

namespace {

using engine::LogType;
using engine::NativeLayer;
using ZendricCore::ChannelDispatcher;
using ZendricCore::ChannelRawMsg;
using ZendricCore::FirebaseUserInfo;
using ZendricCore::JsonEncryptUtil;
using ZendricCore::Payload;
using ZendricPlugin::AndroidChannel;
using ZendricPlugin::BaseChannel;
namespace Channel = ZendricPlugin::Channel;

class ChannelDeviceDataTest : public qxtest::ChannelFixture {
protected:
    ChannelDeviceDataTest() { std::filesystem::create_directories(host->app().persistentDataPath); }
    std::filesystem::path DataFile(const std::string& name) const { return host->app().persistentDataPath / name; }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path KeyFile() const { return DataFile(engine::NativeTextCipher::KeyFileName); }
    void SetNowSeconds(int64_t seconds) { host->SetWallClock(std::make_unique<engine::ManualWallClock>(seconds * 1000)); }
};

FirebaseUserInfo SampleRecord() {
    FirebaseUserInfo info;
    info.isSuccess = true;
    info.type = "google";
    info.email = "player@example.com";
    info.firebase_token = "tok-3f9a1c77e2b04d5aa9c1";
    return info;
}

TEST_F(ChannelDeviceDataTest, EncipheredRecordReadsBackOnBothPlatformLevels) {
    NativeLayer& layer = StartNative();
    const struct {
        int32_t sdkInt;
        bool nativeCipher;
    } levels[] = {{22, false}, {26, true}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.sdkInt);
        layer.Script("quorlantix_sdk_int", level.sdkInt);
        layer.ClearCalls();
        Channel::Init(std::make_unique<AndroidChannel>());
        const std::filesystem::path path = DataFile("login_" + std::to_string(level.sdkInt) + ".bytes");
        ASSERT_TRUE(JsonEncryptUtil::WriteObjectToFile(path, SampleRecord()));
        const std::optional<FirebaseUserInfo> back = JsonEncryptUtil::ReadObjectFromFile<FirebaseUserInfo>(path);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->email, "player@example.com");
        EXPECT_EQ(back->firebase_token, "tok-3f9a1c77e2b04d5aa9c1");

        const std::string content = ReadFile(path);
        const std::string json = ZendricCore::JsonUtil::ToJson(SampleRecord());
        EXPECT_EQ(content.find("player@example.com"), std::string::npos);
        EXPECT_EQ(layer.CallCount("quorlantix_encryptedString"), level.nativeCipher ? 1 : 0);
        EXPECT_EQ(layer.CallCount("quorlantix_decryptedString"), level.nativeCipher ? 1 : 0);
        // Below 23 the file is the application's cipher text; from 23 on it is the native one's.
        const std::optional<std::string> appCipher = JsonEncryptUtil::EncryptText(path.string(), json, "");
        EXPECT_EQ(content == *appCipher, !level.nativeCipher);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ChannelDeviceDataTest, NativeCipherKeepsItsKeyAcrossStartsAndRefusesChangedTexts) {
    StartNative();
    Channel::Init(std::make_unique<AndroidChannel>());
    const std::optional<std::string> sealed = Channel::Current()->encryptedString("a.json", "{\"coin\":5}", "");
    ASSERT_TRUE(sealed.has_value());
    EXPECT_NE(Channel::Current()->encryptedString("a.json", "{\"coin\":5}", ""), sealed);  // a fresh nonce each time

    ASSERT_TRUE(std::filesystem::exists(KeyFile()));
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), engine::NativeTextCipher::kKeySize);
    const auto perms = std::filesystem::status(KeyFile()).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // The next start of the application reads what the last one wrote.
    Restart();
    Channel::Init(std::make_unique<AndroidChannel>());
    EXPECT_EQ(Channel::Current()->decryptedString("a.json", *sealed, "").value_or(""), "{\"coin\":5}");

    std::string changed = *sealed;
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    log.Clear();
    for (const std::string& text : {changed, std::string("not base64!"), std::string("AAAA")}) {
        EXPECT_FALSE(Channel::Current()->decryptedString("a.json", text, "").has_value()) << text;
    }
    EXPECT_EQ(Exactly(LogType::Error, "[AndroidChannel]CallReturnApi Exception: decryptedString: the text does not authenticate"), 1);
    EXPECT_EQ(Exactly(LogType::Error, "[AndroidChannel]CallReturnApi Exception: decryptedString: the text is not Base64"), 1);
    EXPECT_EQ(Exactly(LogType::Error, "[AndroidChannel]CallReturnApi Exception: decryptedString: the text is too short"), 1);

    // Another installation's key reads nothing of it.
    Restart();
    std::filesystem::remove(KeyFile());
    Channel::Init(std::make_unique<AndroidChannel>());
    EXPECT_FALSE(Channel::Current()->decryptedString("a.json", *sealed, "").has_value());
}

TEST_F(ChannelDeviceDataTest, PlainDeviceKeepsOneDeviceIdAcrossStarts) {
    SetNowSeconds(1'700'000'000);
    Channel::Init(std::make_unique<BaseChannel>());
    EXPECT_EQ(Channel::Current()->aid(), "1700000000");
    SetNowSeconds(1'700'000'100);
    EXPECT_EQ(Channel::Current()->aid(), "1700000000");
    EXPECT_EQ(Channel::Current()->umid(), "1700000000");

    Restart();
    SetNowSeconds(1'800'000'000);
    Channel::Init(std::make_unique<BaseChannel>());
    EXPECT_EQ(Channel::Current()->aid(), "1700000000");
    EXPECT_EQ(ZendricCore::PrefsUtil::ReadString(ZendricCore::PrefsKeys::NewAidTest), "1700000000");
}

TEST_F(ChannelDeviceDataTest, PlainDeviceCallbacksArriveOnTheNextDelivery) {
    struct Received {
        uint32_t id;
        Payload payload;
    };
    std::vector<Received> received;
    ChannelDispatcher* dispatcher = ChannelDispatcher::Instance();
    for (uint32_t id : {ChannelRawMsg::AccountKitMobile, ChannelRawMsg::LoginBindToken, ChannelRawMsg::ShareSuccess,
                        ChannelRawMsg::InterstitialAdClose, ChannelRawMsg::VideoAdRewarded}) {
        dispatcher->AddListener(id, ChannelDispatcher::Callback([&received, id](const Payload& p) {
                                    received.push_back({id, p});
                                }));
    }
    Channel::Init(std::make_unique<BaseChannel>());
    BaseChannel& channel = *Channel::Current();
    channel.verifyPhone("+1 555 0100");
    channel.loginFacebook();
    channel.loginGoogle();
    channel.share("{\"more\":\"m\"}");
    channel.showInterstitialAd("inter");
    channel.showVideoAd("video", 1);
    EXPECT_TRUE(received.empty());

    Frame();
    ASSERT_EQ(received.size(), 6u);
    EXPECT_EQ(received[0].id, ChannelRawMsg::AccountKitMobile);
    EXPECT_EQ(std::any_cast<std::string>(received[0].payload), BaseChannel::kTestPhoneNumber);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(received[i].id, ChannelRawMsg::LoginBindToken);
        const auto info = ZendricCore::JsonUtil::FromJson<FirebaseUserInfo>(std::any_cast<std::string>(received[i].payload));
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->isSuccess);
        EXPECT_EQ(info->type, i == 1 ? "facebook" : "google");
        EXPECT_EQ(info->sex, "2");
    }
    EXPECT_EQ(received[3].id, ChannelRawMsg::ShareSuccess);
    EXPECT_TRUE(std::any_cast<bool>(received[3].payload));
    EXPECT_EQ(received[4].id, ChannelRawMsg::InterstitialAdClose);
    EXPECT_EQ(std::any_cast<std::string>(received[4].payload), "inter");
    EXPECT_EQ(received[5].id, ChannelRawMsg::VideoAdRewarded);
    EXPECT_EQ(std::any_cast<std::string>(received[5].payload), "video");

    Frame();
    EXPECT_EQ(received.size(), 6u);
}

TEST_F(ChannelDeviceDataTest, NoPersonalValueReachesALogLine) {
    NativeLayer& layer = StartNative();
    const std::string uid = "u-98765";
    const std::string email = "player@example.com";
    const std::string phone = "+1 555 0100";
    const std::string token = "tok-3f9a1c77e2b04d5aa9c1";
    const std::string inviteCode = "INV77QX";
    layer.Script("quorlantix_aid", std::string("a1b2c3d4e5f60718"));
    layer.ScriptFailure("quorlantix_onProfileSignIn", "rejected id " + uid);

    ZendricPlugin::SDKLauncher::Init(std::make_unique<AndroidChannel>());
    for (int round = 0; round < 2; ++round) {
        BaseChannel& channel = *Channel::Current();
        channel.sendUID(uid);
        channel.onProfileSignIn(uid);
        channel.feedback(email);
        channel.verifyPhone(phone);
        channel.loginFacebook();
        channel.copy(inviteCode, "invite code");
        channel.share("{\"more\":\"join with " + inviteCode + "\"}");
        channel.openWebPage("https://example.com/invite?code=" + inviteCode);
        channel.reportError("login failed for " + email);
        channel.onEventParam("contact", phone);
        channel.aid();
        channel.getFirebaseToken();
        ASSERT_TRUE(JsonEncryptUtil::WriteObjectToFile(DataFile("login.bytes"), SampleRecord()));
        ASSERT_TRUE(JsonEncryptUtil::ReadObjectFromFile<FirebaseUserInfo>(DataFile("login.bytes")).has_value());
        ZendricPlugin::CoreSDK::Current()->onLoginSuccess(uid, "https://example.com/u/" + uid);
        ZendricPlugin::CoreSDK::Current()->logUserStatus("email", email);
        Frame();
        // The plain device, with its own test sign-in record and phone number.
        ZendricPlugin::SDKLauncher::Init(std::make_unique<BaseChannel>());
    }
    EXPECT_EQ(Exactly(LogType::Error, "[AndroidChannel]CallVoidApi Exception: *** (19 chars)"), 1);

    const std::string key = ReadFile(KeyFile());
    ASSERT_EQ(key.size(), engine::NativeTextCipher::kKeySize);
    const std::vector<std::string> secrets = {
        uid, email, phone, "15550100", token, inviteCode, "a1b2c3d4e5f60718",
        BaseChannel::kTestPhoneNumber, BaseChannel::kPlaceholderToken, "editor@example.com",
        ZendricCore::PrefsUtil::ReadString(ZendricCore::PrefsKeys::NewAidTest),
        ZendricCore::Base64Util::Encode(std::vector<uint8_t>(key.begin(), key.end())),
    };
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    for (const std::string& message : messages) {
        for (const std::string& secret : secrets) {
            ASSERT_FALSE(secret.empty());
            EXPECT_EQ(message.find(secret), std::string::npos) << "'" << secret << "' in: " << message;
        }
    }
}

}  // namespace
