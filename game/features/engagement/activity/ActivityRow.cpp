/*
 * Draws one activity entry and carries out its go button. The entry is read from the row's data
 * each time it is needed, so a click acts on what the row holds at that moment. IsServed decides
 * whether the button is enabled, while OnActivityClick picks the action by entry name.
 */
#include "game/features/engagement/activity/ActivityRow.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/IconUrlHelper.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string LowerCase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool ActivityRow::IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithIgnoringCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithIgnoringCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    if (rest.empty()) return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Refuses 0x00 to 0x20, which covers control characters and the space, and 0x7f, delete.
        // Bytes from 0x80 up pass, since the cast keeps them from turning negative.
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool ActivityRow::IsServed(const ShareConfigVO& shown) {
    return ActivityModel::IsSocialEntry(shown.jump) && IsWebAddress(shown.androidLink);
}

const ShareConfigVO* ActivityRow::entry() const {
    // The pointer form of any_cast gives null for empty data or another type, where the value form
    // would throw.
    const auto* held = std::any_cast<ActivityModel::Entry>(&data);
    return held ? held->get() : nullptr;
}

void ActivityRow::AddListener() {
    // Rows are reused by the list: the handler is replaced, never added twice.
    if (goButton) goButton->onClick().Set([this] { OnActivityClick(); });
}

void ActivityRow::RemoveListener() {
    if (goButton) goButton->onClick().Clear();
}

void ActivityRow::OnRefresh() {
    const ShareConfigVO* shown = entry();
    if (!shown) return;
    const auto model =
        ZendricCore::ModuleMgr::Instance().GetModel<ActivityModel>(ActivityModel::kModelName);
    // Without a model the title is emptied, so a reused row does not keep the previous entry's
    // text.
    if (titleText) titleText->SetText(model ? model->BlurbOf(shown->jump) : std::string());
    if (iconLoader) {
        // An entry named "Facebook" asks for "icon_facebook". When no address is found, the empty
        // one replaces the icon of the row's previous entry.
        const std::optional<std::string> icon =
            IconUrlHelper::Instance().GetCommonIconUrl("icon_" + LowerCase(shown->jump));
        iconLoader->SetURL(icon.value_or(std::string()));
    }
    if (goButton) {
        goButton->SetTitle(kGoTitle);
        goButton->SetEnabled(IsServed(*shown));
    }
}

void ActivityRow::OnActivityClick() {
    const ShareConfigVO* shown = entry();
    if (!shown) return;
    if (shown->jump == ActivityModel::kCheckIn) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::OpenCheckIn, ZendricCore::Payload{});
    } else if (shown->jump == ActivityModel::kInvite) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::OpenInviteFriends, ZendricCore::Payload{});
    } else if (ActivityModel::IsSocialEntry(shown->jump)) {
        // The address is tested here as well as in IsServed, because this public method can be
        // called without going through the button's enabled state.
        if (!IsWebAddress(shown->androidLink)) {
            LogUtil::LogWarningFormat("{0}the link of {1} is not a web address: not opened", tag, shown->jump);
            return;
        }
        if (engine::Host* host = engine::Host::TryCurrent()) host->OpenURL(shown->androidLink);
    }
}

}  // namespace ProjectApp
