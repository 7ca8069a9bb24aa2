#pragma once
// The raffle's amounts as a player reads them: diamonds (the credit balance)
// with their currency word, tickets with theirs ("1 TICKET", "5 TICKETS").

#include <cstdint>
#include <string>

namespace ProjectApp::RaffleTexts {

// "450 diamonds".
std::string Diamonds(int64_t amount);
// "1 TICKET", "2 TICKETS".
std::string Tickets(int64_t count);

}  // namespace ProjectApp::RaffleTexts
