#include "framework/core/DeviceChannel.h"

#include <algorithm>

namespace ZendricCore {

namespace {
DeviceChannel* g_installed = nullptr;
}

DeviceChannel::~DeviceChannel() {
    if (g_installed == this) g_installed = nullptr;
}

const std::string& DeviceChannel::Language() {
    // An empty answer is not kept: the device may not know its language yet.
    if (!language_ || language_->empty()) language_ = ShortLanguageCode(lang());
    return *language_;
}

void DeviceChannel::Install(DeviceChannel* channel) { g_installed = channel; }

DeviceChannel* DeviceChannel::Installed() { return g_installed; }

std::string DeviceChannel::NormalizeLanguageCode(std::string_view code) {
    std::string out(code);
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

std::string DeviceChannel::ShortLanguageCode(std::string_view code) {
    std::string out = NormalizeLanguageCode(code);
    if (const size_t cut = out.find('_'); cut != std::string::npos) out.resize(cut);
    return out;
}

}  // namespace ZendricCore
