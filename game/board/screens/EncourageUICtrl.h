#pragma once
// The controller of the encouragement banner. UICtrlMsg 1240001 opens it
// (with a word, or none for the ready-go banner), 1240002 closes it; a merge
// step (GameWorldMsg 6881) whose combo is exactly 5, 10, 15 or 20 opens the
// banner "combo<n>" and plays that combo's sound. One banner at a time: a
// request while one shows is dropped, but its combo sound still plays. Its
// own open and close ids are 0, so these three are all it hears.
// Main thread only.

#include <any>
#include <optional>
#include <string_view>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/board/screens/EncourageUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class EncourageUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* kCtrlName = "EncourageUICtrl";

    // The banner word and sound of a combo count; none for counts that show nothing.
    struct ComboBanner {
        const char* word;
        const char* sound;
    };
    static std::optional<ComboBanner> BannerOf(int combo);

    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    void OnMergeStepDone(const ZendricCore::Payload& payload);

    // The banner showing, or null.
    EncourageUI* view() const { return view_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override { view_.CloseAndDrop(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    HeldScreen<EncourageUI> view_;
};

}  // namespace ProjectApp
