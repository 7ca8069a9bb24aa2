#pragma once
// Sends the player's personal section to the game server (C2S_set_personal
// with its nick, icon, sex, mobile, e-mail and push token: the members this
// client sets) and keeps the one a refused send left, so that a change the
// player made while the connection was down is not lost. Only the latest
// refused section is kept: each holds every member, so an older one says
// nothing the latest does not. A send that goes through drops what was kept,
// so it is never sent twice.
//
// At a new login the kept section goes out (SendKept). The login reply that
// follows carries what the server held before it, and replaces the held
// section with that; TakeResentOver then gives the section with the sent
// members put back, once.
//
// A lazy singleton, so what is kept outlives a restart of the game's modules;
// it does not outlive the process (nothing personal is written to disk).
// Nothing it holds is logged. Main thread only.

#include <optional>

#include "framework/core/Singleton.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp {

class PersonalSectionSender : public ZendricCore::Singleton<PersonalSectionSender> {
public:
    static constexpr const char* tag = "PersonalSectionSender";

    // Sends the section; true when the connection took it. A refused send
    // keeps the section in place of anything kept before.
    bool Send(const Protocol::Personal& personal);
    bool HasKept() const { return kept_.has_value(); }
    // For a new login: the kept section's members put over `held` (the
    // section held now, or none) and sent as Send does. The result is the
    // section to hold from now on; none when nothing was kept.
    std::optional<Protocol::Personal> SendKept(const Protocol::Personal* held);
    // After the login reply replaced the section: `held` with the members
    // SendKept sent put back; none when SendKept sent nothing since the last
    // Send or the last call.
    std::optional<Protocol::Personal> TakeResentOver(const Protocol::Personal* held);

private:
    // `held` (or an empty section) with the members this client sets taken from `from`.
    static Protocol::Personal WithClientMembers(const Protocol::Personal* held, const Protocol::Personal& from);

    std::optional<Protocol::Personal> kept_;
    std::optional<Protocol::Personal> resent_;
};

}  // namespace ProjectApp
