/*
 * Looks up screen texts and shows them as toasts, falling back to the bare key or to silence when
 * a service is absent.
 */
#include "game/board/screens/ScreenText.h"

#include "game/net/LanguageCtrl.h"
#include "platform/Channel.h"

namespace ProjectApp::ScreenText {

std::string Get(const std::string& key) {
    const LanguageCtrl* language = LanguageCtrl::Instance();
    return language ? language->GetText(key) : key;
}

void ToastKey(const std::string& key) {
    if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current()) channel->toast(Get(key));
}

}  // namespace ProjectApp::ScreenText
