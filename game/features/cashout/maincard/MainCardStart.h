#pragma once
// The start of an idle main card from the e-mail entry screen: the checks of
// the two typed addresses and of the money at the moment of the submit, then
// the card's start and its payment.
//
// Contract of TryStart, in this order:
// - a card that is missing (no stored card or no PpCard row) or no longer
//   idle is left alone (NoCard, NotIdle);
// - either input blank (empty or white space only) is Blank; two inputs that
//   differ in any character (exact comparison) are NotEqual; an address
//   without the form of an e-mail (InputCheckHelper::IsValidEmail) is
//   Invalid;
// - a server that is not ready is NotReady;
// - a card whose cost the balance of its kind no longer covers is NoMoney:
//   the money is read now, not when the screen opened;
// - otherwise the card starts (KVCtrl::StartMainCard: into the queue without
//   a task, else into its task, with the chosen payment kind), the first
//   started card is remembered in `firstRedeemId` and reported once as
//   "redeem_success_first", the whole cost is paid through GpCardCtrl
//   (nothing for a main-cash card without a task), and `isFirstExchange` is
//   lowered: Started.
// Nothing is changed or paid unless the answer is Started. The addresses are
// compared and checked only: they are neither kept, logged nor sent.
//
// Main thread only.

#include <string>
#include <string_view>

namespace ProjectApp::MainCardStart {

enum class Outcome { Started, NoCard, NotIdle, Blank, NotEqual, Invalid, NotReady, NoMoney };

inline constexpr const char* kBlankText = "EMAIL IS BLANK";
inline constexpr const char* kNotEqualText = "EMAIL NOT EQUAL";
inline constexpr const char* kInvalidText = "EMAIL IS INVALID";
inline constexpr const char* kFirstRedeemEvent = "redeem_success_first";

Outcome TryStart(int cardIndex, std::string_view email, std::string_view emailAgain);

// The toast of a refusal (language texts for the money and the network); empty
// for Started, NoCard and NotIdle, which show none.
std::string RefusalText(Outcome outcome);

}  // namespace ProjectApp::MainCardStart
