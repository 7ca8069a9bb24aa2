/*
 * Connects the widgets of the package component to the base screen's members when the view is
 * created, and refreshes the server label at each opening.
 */
#include "game/shell/screens/LoadingUISkin.h"

namespace ProjectApp {

// The empty action means that nothing runs when the bar arrives.
void LoadingUISkin::SetProgress(int percent) { LoadingUI::SetProgress(percent, ProgressSeconds, {}); }

void LoadingUISkin::OnCreate() {
    LoadingUI::OnCreate();
    if (CS608_loading::com_loading* view = binding()) {
        serverLabel = view->txt_server;
        loadingBar = view->pb_loading;
        progressLabel = view->txt_progress;
    }
}

void LoadingUISkin::OnOpen(const std::any& data) {
    LoadingUI::OnOpen(data);
    ShowServerLabel();
}

}  // namespace ProjectApp
