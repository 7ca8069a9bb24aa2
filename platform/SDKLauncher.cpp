/*
 * Maps configured class names to factories and starts the platform holders with what those make.
 * Three constant tables, one for each kind, pair a name with a function pointer. Init first walks
 * the configured entries and remembers only factories, then makes the objects as it calls each
 * holder's Init. Dispose takes the holders down in the reverse order.
 */
#include "platform/SDKLauncher.h"

#include <array>
#include <string_view>

#include "framework/core/AppConst.h"
#include "framework/core/LogUtil.h"
#include "platform/AndroidChannel.h"
#include "platform/AndroidCoreSDK.h"
#include "platform/Channel.h"
#include "platform/CoreSDK.h"
#include "platform/PlatformOS.h"
#include "platform/iOSChannel.h"
#include "platform/iOSCoreSDK.h"

namespace ZendricPlugin::SDKLauncher {

namespace {

template <typename Base>
using Factory = std::unique_ptr<Base> (*)();

template <typename Base>
struct SdkClass {
    std::string_view name;
    Factory<Base> make;
};

// Gives every class a plain function of the same type, so classes of one kind fit in one constant
// table and nothing is constructed until the pointer is called.
template <typename Base, typename T>
std::unique_ptr<Base> Make() {
    return std::make_unique<T>();
}

constexpr std::array<SdkClass<BasePlatformOS>, 4> kPlatformOSClasses{{
    {"BasePlatformOS", &Make<BasePlatformOS, BasePlatformOS>},
    {"PlatformOSKind1", &Make<BasePlatformOS, PlatformOSKind1>},
    {"DefaultPlatformOS", &Make<BasePlatformOS, DefaultPlatformOS>},
    {"PlatformOSKind3", &Make<BasePlatformOS, PlatformOSKind3>},
}};
constexpr std::array<SdkClass<BaseCoreSDK>, 3> kCoreSDKClasses{{
    {"BaseCoreSDK", &Make<BaseCoreSDK, BaseCoreSDK>},
    {"AndroidCoreSDK", &Make<BaseCoreSDK, AndroidCoreSDK>},
    {"iOSCoreSDK", &Make<BaseCoreSDK, iOSCoreSDK>},
}};
constexpr std::array<SdkClass<BaseChannel>, 3> kChannelClasses{{
    {"BaseChannel", &Make<BaseChannel, BaseChannel>},
    {"AndroidChannel", &Make<BaseChannel, AndroidChannel>},
    {"iOSChannel", &Make<BaseChannel, iOSChannel>},
}};

// Names must match exactly, including case. Null means the name is not of this kind, which lets
// Init try the next table.
template <typename Base, size_t N>
Factory<Base> FindClass(const std::array<SdkClass<Base>, N>& classes, std::string_view name) {
    for (const SdkClass<Base>& c : classes) {
        if (c.name == name) return c.make;
    }
    return nullptr;
}

// A null factory becomes a null object, which PlatformOS::Init and CoreSDK::Init replace with
// their default.
template <typename Base>
std::unique_ptr<Base> MakeChosen(Factory<Base> make) {
    return make ? make() : nullptr;
}

}  // namespace

void PreInit() {
    PlatformOS::PreInit();
    Channel::PreInit();
    CoreSDK::PreInit();
}

void Init(std::unique_ptr<BaseChannel> channel) {
    // The last configured class of each kind; only those are made.
    Factory<BasePlatformOS> platformOS = nullptr;
    Factory<BaseCoreSDK> coreSDK = nullptr;
    Factory<BaseChannel> configuredChannel = nullptr;
    // With the entries "AndroidCoreSDK", "", "iOSCoreSDK" and "Other", coreSDK ends as the
    // iOSCoreSDK factory, the empty entry is skipped, "Other" is logged, and the other two choices
    // stay null. No AndroidCoreSDK is constructed on the way.
    for (const std::string& entry : ZendricCore::AppConst::SdkEntries) {
        if (entry.empty()) continue;
        if (auto make = FindClass(kPlatformOSClasses, entry)) {
            platformOS = make;
        } else if (auto makeSdk = FindClass(kCoreSDKClasses, entry)) {
            coreSDK = makeSdk;
        } else if (auto makeChannel = FindClass(kChannelClasses, entry)) {
            configuredChannel = makeChannel;
        } else {
            ZendricCore::LogUtil::LogWarning("[SDKLauncher]Init: not an SDK object, ignored: " + entry);
        }
    }
    PlatformOS::Init(MakeChosen(platformOS));
    CoreSDK::Init(MakeChosen(coreSDK));
    // When a channel is passed in, the configured factory is not called at all, so no second
    // channel is constructed and thrown away.
    Channel::Init(channel ? std::move(channel) : MakeChosen(configuredChannel));
}

void Dispose() {
    Channel::Dispose();
    CoreSDK::Dispose();
    PlatformOS::Dispose();
}

}  // namespace ZendricPlugin::SDKLauncher
