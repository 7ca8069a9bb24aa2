#pragma once
// The player's progress towards the current main card, as the reward popups
// show it under their reward: the main cash balance against the card's
// reward on a progress bar, both in the redeem money form, the card's reward
// with its money sign, and a button that opens the main card redeem screen.
// Without a current card (or without the cash-out service) the bar is hidden.

namespace engine {
class GuiButton;
class GuiProgressBar;
class GuiTextField;
}  // namespace engine

namespace ProjectApp::CardProgressDisplay {

// Null widgets are skipped.
void Show(engine::GuiProgressBar* bar, engine::GuiTextField* progressText, engine::GuiTextField* cardRewardText,
          engine::GuiButton* redeemButton);

}  // namespace ProjectApp::CardProgressDisplay
