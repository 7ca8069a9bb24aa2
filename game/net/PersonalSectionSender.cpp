/*
 * Works with two slots: kept_ holds a section the connection refused, resent_ one that SendKept
 * got through and that the coming login reply will replace. A section passes from the first slot
 * to the second in SendKept and leaves in TakeResentOver, while a direct Send empties resent_.
 */
#include "game/net/PersonalSectionSender.h"

#include "framework/core/LogUtil.h"
#include "game/net/protocol/PlayerRecordMessages.h"

namespace ProjectApp {

bool PersonalSectionSender::Send(const Protocol::Personal& personal) {
    // A section sent now is newer than one sent at the last login.
    resent_.reset();
    Protocol::C2S_set_personal message;
    message.SetData(personal);
    if (message.Send()) {
        kept_.reset();
        return true;
    }
    kept_ = personal;
    ZendricCore::LogUtil::LogWarningFormat(
        "[{0}]the connection refused the personal section; it is sent again at the next login", tag);
    return false;
}

std::optional<Protocol::Personal> PersonalSectionSender::SendKept(const Protocol::Personal* held) {
    if (!kept_) return std::nullopt;
    // Built as a separate copy, since Send resets or replaces kept_.
    Protocol::Personal personal = WithClientMembers(held, *kept_);
    // Set after Send, because Send clears resent_. On a refusal Send has put the merged section
    // into kept_, so a later SendKept tries it again.
    if (Send(personal)) resent_ = personal;
    return personal;
}

std::optional<Protocol::Personal> PersonalSectionSender::TakeResentOver(const Protocol::Personal* held) {
    if (!resent_) return std::nullopt;
    Protocol::Personal personal = WithClientMembers(held, *resent_);
    resent_.reset();
    return personal;
}

Protocol::Personal PersonalSectionSender::WithClientMembers(const Protocol::Personal* held,
                                                            const Protocol::Personal& from) {
    // The members only the server writes (invitation, redeem records) stay as held.
    Protocol::Personal personal = held ? *held : Protocol::Personal{};
    personal.nick = from.nick;
    personal.icon = from.icon;
    personal.sex = from.sex;
    personal.mobile = from.mobile;
    personal.email = from.email;
    personal.firebase_token = from.firebase_token;
    return personal;
}

}  // namespace ProjectApp
