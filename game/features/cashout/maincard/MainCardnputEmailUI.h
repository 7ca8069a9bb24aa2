#pragma once
// The e-mail entry screen of one main card, on the Tips layer over a dark
// mask, blocking the board, with the open tween and a refresh every frame.
// Made and owned by MainCardnputEmailUICtrl and opened with the card's
// MainCardData; the screen then follows the stored card at that position, so
// that what it shows and what its submit starts is the card as it is now.
//
// An idle card asks for the address twice; its submit button is enabled
// exactly while the server is ready, and a press runs MainCardStart::TryStart:
// a refusal is a toast with its text, a card no longer idle (or missing) just
// closes the screen, and a started card turns the screen to its new page and
// opens the game-loading overlay with a step that closes the overlay, asks
// the redeem screen to rebuild its list and closes this screen. A running card shows its target and the time left
// of its task, a queued one its place in the queue; their submit only
// closes. A card without a PpCard row closes the screen as it opens. The
// privacy link opens the privacy screen. The typed addresses never leave the
// inputs. Main thread only.

#include <any>
#include <string>

#include "framework/ui/BindingUI.h"
#include "game/features/cashout/maincard/MainCardStart.h"
#include "game/ui/bindings/KV512_MainCardRedeem.h"

namespace ProjectApp {

class MainCardnputEmailUI : public ZendricCore::BindingUI<KV512_MainCardRedeem::com_mainCardnputEmail> {
public:
    static constexpr const char* ScreenName = "MainCardnputEmailUI";
    static constexpr const char* tag = "[MainCardnputEmailUI] ";
    static constexpr const char* kEmailPrompt = "E-MAIL";
    static constexpr const char* kEmailAgainPrompt = "E-MAIL AGAIN";
    // The delay handed to the game-loading overlay after a start.
    static constexpr float kLoadingSeconds = 1.0f;

    // The position of the card shown; -1 before the data.
    int cardIndex() const { return cardIndex_; }
    // The press on the submit button; the outcome of the start, or NotIdle for a started card.
    MainCardStart::Outcome Submit();

    void OnUpdate() override;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;

private:
    int cardIndex_ = -1;
    bool hasRow_ = false;
    std::string taskTemplate_;
    std::string queueTemplate_;
};

}  // namespace ProjectApp
