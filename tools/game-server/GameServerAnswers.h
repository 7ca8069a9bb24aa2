#pragma once
// What the development peer answers: each client message of the protocol
// catalogue is read into its record and answered with its server counterpart
// (the message of the same name with "S2C_"), kept simple: the login makes or
// finds the device's account and returns its stored player record, game data,
// balances, the development configuration and the game settings (their hash,
// and the settings themselves as Base64 of a zlib stream unless the request
// names that hash already); uploads, balance changes and
// timers change the account; the phone verification accepts kVerifyCode for
// the number a code was last asked for on the connection, once; the special
// coins (SpecialCoins.h: the login's configuration, the records of
// "SPEC_COIN_records" and the redeem of one switch) are kept per account
// while the peer runs; the PayPal trial's state, video reductions and invited
// friends follow PayPalTrialLedger; the wake-up summary, the commission
// ranking ("rank_commision") and the wake-up and collect requests follow
// WakeUpLedger, each request answered with its counterpart and then an
// "S2C_info" with the changed sections; every login is followed by one
// "S2C_broadcast" per text of AnswerSwitches::loginBroadcasts; the raffle (its
// state, history, ticket purchases charged in credits, free and video tickets,
// prize claims) follows RaffleLedger; the rest get their counterpart with an
// empty payload. "C2S_game_finish" is answered with "S2C_game_award_times";
// other messages without a counterpart get no answer. Before a login only the
// login and the heartbeat are answered, the others with "S2C_unlogined".
//
// Each text is parsed once. A text that is no JSON object, names no catalogue
// message or does not fit its record is answered with "S2C_except" and the
// error "BAD REQUEST"; a
// request that fits its record but cannot be done gets its counterpart with
// an error text ("BAD REQUEST", "NOT ENOUGH CREDIT", "TIMER LIMIT",
// "WRONG CODE", "NOT ENOUGH FRIENDS", "DAY LIMIT", ...). The status of the
// two phone replies that succeed is a switch (AnswerSwitches), so that the
// replies the client must survive without an error text can be asked for.
//
// Balances are kept in 64 bits (credit) and doubles (dollars, coins) and each
// within a bound that the field the client reads it from holds exactly: a
// change that would take a balance past its bound is refused with
// "BALANCE LIMIT", a non-finite change with "BAD REQUEST", and the balance
// stays as it was.
//
// The store's reads and writes for one message are one transaction: a request
// whose write fails leaves none of its changes (its reply carries an error).
// Runs on the server's network thread, one session per connection.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/game-server/AnswerSwitches.h"
#include "tools/game-server/GameServerStore.h"
#include "tools/game-server/SpecialCoins.h"
#include "tools/game-server/PayPalTrialLedger.h"
#include "tools/game-server/WakeUpLedger.h"
#include "tools/game-server/RaffleLedger.h"

namespace ProjectTools {

class GameServerAnswers {
public:
    // What one connection has told the server so far.
    struct Session {
        std::string uid;  // empty until a login succeeded
        // The number the last code was sent to; none once it was verified.
        std::optional<std::string> codeSentTo;
    };
    struct Reply {
        std::string type;
        std::string json;
    };
    // The code every phone verification of the development peer accepts.
    static constexpr std::string_view kVerifyCode = "123456";

    // The largest balances: credit is read by the client as 32 bits, the coins
    // as floats (whole to 2^24), the dollars as a double of float changes.
    static constexpr int64_t kMaxCredit = std::numeric_limits<int32_t>::max();
    static constexpr double kMaxUsd = 1'000'000;
    static constexpr double kMaxSpecCoins = 10'000'000;

    // Whether the player's basic section says the reward economy (the
    // gifts: reward popups, combo rewards, cash-out cards) is offered.
    enum class GiftsSwitch { Off, On };

    // `now` gives Unix seconds; `gameSettings` is the JSON text of the game
    // settings logins hand over (none when empty).
    GameServerAnswers(GameServerStore& store, std::function<int64_t()> now, const std::string& gameSettings = {},
                      GiftsSwitch gifts = GiftsSwitch::Off, AnswerSwitches switches = {});
    ~GameServerAnswers();
    GameServerAnswers(const GameServerAnswers&) = delete;
    GameServerAnswers& operator=(const GameServerAnswers&) = delete;

    // What a message was found to be, for the log: nothing of it is the
    // client's own text, so no value of the client reaches a log line.
    struct Heard {
        std::string_view type;     // its catalogue name, "" when it names none
        std::string_view refusal;  // why it was answered "BAD REQUEST", "" when it was not
    };
    // The peer's own "scheme://host:port", under which the avatars of its
    // raffle winners and friends are named (tools/game-server/AvatarPictures.h);
    // without it they have none. Set before the first message.
    void SetPictureAddress(std::string base) { pictureAddress_ = std::move(base); }

    // The replies to one message; `heard`, when given, tells what it was.
    std::vector<Reply> Answer(Session& session, std::string_view text, Heard* heard = nullptr);
    // The "S2C_timer_out" notices of the session's timers that have ended;
    // they are removed from the store.
    std::vector<Reply> DueTimers(const Session& session);

    struct Handlers;
    // The game settings as a login reply carries them.
    struct GameSettingsOffer {
        std::string hash;  // MD5 of the text, the client's content check
        std::string zip;   // Base64 of the zlib stream
    };

private:
    GameServerStore& store_;
    std::function<int64_t()> now_;
    std::unique_ptr<Handlers> handlers_;
    std::optional<GameSettingsOffer> gameSettings_;
    GiftsSwitch gifts_;
    AnswerSwitches switches_;
    SpecialCoins specialCoins_;
    PayPalTrialLedger trial_;
    WakeUpLedger wakeUps_;
    RaffleLedger raffle_;
    std::string pictureAddress_;
};

}  // namespace ProjectTools
