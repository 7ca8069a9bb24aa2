#pragma once
// The player information sections (balances, personal data, invitations,
// wake-up counts, redeem records) as the login reply and later S2C_info and
// S2C_invited replies bring them. Every section is none until a reply carries
// it, and a reply replaces only the sections it carries.
//
// The `basic` section is merged member by member. Its numbers (USD, IDP,
// gifts_switch, SPEC_COIN) are taken only when the reply's raw JSON names them
// under "data"."basic": the record reads an absent number as 0, and that must
// never overwrite a held balance. A reply whose raw JSON cannot be read
// therefore leaves those numbers as they are.
//
// The merges say what changed (MergeReport); the information controller turns
// that into its messages. Registered as "InfoModel"; nothing is saved (every
// run starts empty). Main thread only.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"

namespace ProjectApp {

class InfoModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "InfoModel";

    // What one merge changed, for the messages that announce it.
    struct MergeReport {
        // False when the reply was ignored (it carried an error); nothing changed then.
        bool applied = false;
        // The invitation count of a reply that carried `invite`.
        std::optional<int32_t> inviteCount;
        bool giftsSwitchChanged = false;
        bool specCoinChanged = false;
        // The friends' commission list of a reply that carried it.
        std::optional<std::vector<Protocol::WakeUpCommission>> rankCommission;
    };

    // The login's sections: `basic` and `personal` of the reply replace the
    // held ones (none when the reply has none), then every section present in
    // the reply's `extra_fields` replaces its held one.
    MergeReport ApplyLogin(const Protocol::S2C_reg_login_data& data);
    // An S2C_info reply, section by section; ignored when it carries an error.
    MergeReport ApplyInfo(const Protocol::S2C_info& message);
    // An S2C_invited reply: the personal record's `invited` (when one is
    // held); ignored when it carries an error.
    MergeReport ApplyInvited(const Protocol::S2C_invited& message);

    // The personal section as this client changed it (a social sign-in, a
    // verified phone number); the next reply that carries the section
    // replaces it again.
    void SetPersonal(Protocol::Personal personal) { infoData_.personal = std::move(personal); }
    // The balances as the player record last heard them from the server
    // (`basic.USD`, `basic.SPEC_COIN.PP`), so that readers of this section
    // never see an older one; the section is started when none is held yet,
    // as an S2C_info's `basic` would start it.
    void StoreUsd(double usd);
    void StoreSpecCoin(float specCoin);

    const Protocol::S2C_info_data& infoData() const { return infoData_; }
    // Null while the section is none.
    const Protocol::Invite* Invite() const { return infoData_.invite ? &*infoData_.invite : nullptr; }
    const Protocol::Basic* Basic() const { return infoData_.basic ? &*infoData_.basic : nullptr; }
    const Protocol::Personal* Personal() const { return infoData_.personal ? &*infoData_.personal : nullptr; }
    const Protocol::InviteWakeup* InviteWakeup() const {
        return infoData_.invite_wakeup ? &*infoData_.invite_wakeup : nullptr;
    }

protected:
    void OnInit() override { infoData_ = {}; }
    void OnReset() override {}
    void OnDispose() override {}

private:
    void MergeBasic(const Protocol::Basic& reply, const std::string& rawJson, MergeReport& report);

    Protocol::S2C_info_data infoData_;
};

}  // namespace ProjectApp
