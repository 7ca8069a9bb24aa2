#pragma once
// The controller of the tutorial: UICtrlMsg OpenTutorial opens it once (an
// open while it shows changes nothing), CloseTutorial closes it, and a new
// login day (CtrlMsg LoginDaysChanged) makes it due again at the next game
// start by clearing the local "shown today" flag.
//
// The open data may be the action to run when the tutorial closes (the game
// flow's continue step); the opening that creates the screen keeps it, and it
// runs once, right after the screen has closed, whichever button or message
// closed it. Main thread only.

#include <any>
#include <cstdint>
#include <functional>

#include "framework/module/ModuleBases.h"
#include "game/board/screens/TutorialUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class TutorialUICtrl : public ZendricCore::BaseUICtrl {
public:
    using CloseAction = std::function<void()>;

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    void OnLoginDaysChanged(const std::any& data);

    // The open screen, or null.
    TutorialUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    HeldScreen<TutorialUI> screen_;
    CloseAction closeAction_;
};

}  // namespace ProjectApp
