/*
 * Joins amounts with their unit; only a count of exactly 1 is singular, so 0 gives "0 TICKETS".
 */
#include "game/features/engagement/raffle/RaffleTexts.h"

namespace ProjectApp::RaffleTexts {

std::string Diamonds(int64_t amount) { return std::to_string(amount) + " diamonds"; }

std::string Tickets(int64_t count) { return std::to_string(count) + (count == 1 ? " TICKET" : " TICKETS"); }

}  // namespace ProjectApp::RaffleTexts
