/*
 * Fills the revival offer's view and gives the controller null-checked access to its bar, texts
 * and buttons. Setting the data writes the experience, then calls the controller's BindView, which
 * calls back into the setters here. The screen keeps no countdown state of its own.
 */
#include "game/board/screens/RevivalUI.h"

#include <utility>

#include "framework/core/LogUtil.h"
#include "game/board/screens/RevivalUICtrl.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp {

void RevivalUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = PackageName;
    info.componentName = ComponentName;
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void RevivalUI::OnSetData(const std::any&) {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (auto* v = binding(); v && v->txt_experience)
        v->txt_experience->SetText(std::to_string(data ? data->Exp() : 0));
    // BindView finds the screen through the controller's holder, so the holder must already have
    // it here; otherwise no countdown starts and the buttons get no handlers.
    if (auto* ctrl = dynamic_cast<RevivalUICtrl*>(uiCtrl)) {
        ctrl->BindView();
    } else {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]no revival controller: the offer does not count down",
                                             ScreenName);
    }
}

void RevivalUI::SetCountdownText(const std::string& text) {
    if (auto* v = binding(); v && v->pb_countdown && v->pb_countdown->txt_seconds)
        v->pb_countdown->txt_seconds->SetText(text);
}

// Takes the bar's 0 to 100 scale, not seconds: with 7.5 of 10 seconds left the controller passes
// 75, while the text reads 7.
void RevivalUI::SetProgress(double value) {
    if (auto* v = binding(); v && v->pb_countdown) v->pb_countdown->SetValue(value);
}

double RevivalUI::GetProgress() const {
    auto* v = binding();
    return v && v->pb_countdown ? v->pb_countdown->value() : 0;
}

std::string RevivalUI::GetCountdownText() const {
    auto* v = binding();
    return v && v->pb_countdown && v->pb_countdown->txt_seconds ? v->pb_countdown->txt_seconds->text()
                                                                : std::string{};
}

std::string RevivalUI::GetExperienceText() const {
    auto* v = binding();
    return v && v->txt_experience ? v->txt_experience->text() : std::string{};
}

// Set, not Add: BindView may run again on the same screen, and a stacked handler would end the
// offer twice for one click.
void RevivalUI::OnDeclineClick(std::function<void()> callback) {
    if (auto* v = binding(); v && v->btn_giveUp) v->btn_giveUp->onClick().Set(std::move(callback));
}

void RevivalUI::OnVideoClick(std::function<void()> callback) {
    if (auto* v = binding(); v && v->btn_revive) v->btn_revive->onClick().Set(std::move(callback));
}

}  // namespace ProjectApp
