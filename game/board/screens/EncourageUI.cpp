/*
 * Picks the picture for the word it is opened with, and lets the end of the show transition ask
 * for the close.
 */
#include "game/board/screens/EncourageUI.h"

#include <memory>
#include <string>

#include "framework/audio/AudioMgr.h"

namespace ProjectApp {

void EncourageUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "G501_encourage";
    info.componentName = "com_encourage";
    info.layer = ZendricCore::UILayer::Animation;
}

void EncourageUI::OnOpen(const std::any& data) {
    // The pointer form gives null instead of throwing. The type must match exactly: a const char*
    // is not taken as a word.
    const auto* given = std::any_cast<std::string>(&data);
    std::string word;
    if (given) {
        word = *given;
    } else {
        word = ReadyGoWord;
        if (auto* audio = ZendricCore::AudioMgr::Instance()) audio->PlayDynamicEffect(ReadyGoSound, 0, false);
    }
    auto* v = binding();
    if (!v) return;
    if (auto* loader = v->ldr_word.get()) loader->SetURL(UrlPrefix + word);
    // Without the transition no close is requested here, so the banner stays until its close
    // message.
    if (!v->trans_show) return;
    // The banner may be closed earlier by its close message.
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->trans_show->Play(1, 0, [self] {
        // The screen may be gone or already closed by now, and a second close request must not
        // follow.
        if (auto ui = self.lock(); ui && !ui->isClose) ui->RequestClose();
    });
}

}  // namespace ProjectApp
