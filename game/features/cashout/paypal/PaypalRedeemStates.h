#pragma once
// The states of a PayPal redeem request (RedeemData::finishState) and how the
// PayPal screens show them: the card's state page, whether its time text is
// refreshed, the word a player reads on the card and the history's rich text.
// A request leaves state 0 only through the account entry; nothing on the
// device moves it past state 1.

#include <algorithm>
#include <cstdint>
#include <string>

namespace ProjectApp::PaypalRedeemStates {

inline constexpr int32_t NotRedeemed = 0;
inline constexpr int32_t Pending = 1;
inline constexpr int32_t Processing = 2;
inline constexpr int32_t Verify = 3;
inline constexpr int32_t InReview = 4;
inline constexpr int32_t Failed = 5;

// The card's state page: the state clamped to the four pages after "not redeemed".
inline int CardPage(int32_t state) { return std::clamp(state, NotRedeemed, InReview); }
// Whether a request of that state gets a card on the redeem screen.
inline bool HasCard(int32_t state) { return state != Failed; }
// Whether the card's time text follows the request's while it is under way.
inline bool ShowsTime(int32_t state) { return state >= Pending && state <= Verify; }
// The word on a card's button: "REDEEM" for a request not made yet, else its state.
std::string CardWord(int32_t state);
// The history's state text with its colour markup; empty outside 1..5.
std::string HistoryText(int32_t state);

}  // namespace ProjectApp::PaypalRedeemStates
