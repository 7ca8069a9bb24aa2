#pragma once
// One row of the activity list, over "com_sprintActivityList": the entry's
// blurb, its icon ("icon_" and the entry name in lower case, from the common
// packages; empty when they have none) and a go button. Its members are
// filled by its skin (SprintActivityListSkin). Data that is not an
// ActivityModel entry leaves the row as it was.
//
// The go button of a social network entry opens the entry's web address in
// the system browser, and only an http or https address: a configuration
// value of any other kind opens nothing, is logged (without the value) and
// draws the button unavailable. The check-in and invite entries ask for
// screens this client does not have (UICtrlMsg OpenCheckIn, OpenInviteFriends),
// so their button is drawn unavailable; so is the button of any other entry
// name. Main thread only.

#include <string>
#include <string_view>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/features/engagement/activity/ActivityModel.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/CS606_sprintActivity.h"

namespace ProjectApp {

class ActivityRow : public BaseListRow<CS606_sprintActivity::com_sprintActivityList> {
public:
    static constexpr const char* tag = "[ActivityRow]";
    static constexpr const char* kGoTitle = "GO";

    // An address that starts with "http://" or "https://" (either case) and
    // holds no space or control character.
    static bool IsWebAddress(std::string_view address);

    void AddListener() override;
    void RemoveListener() override;
    void OnActivityClick();
    // The entry the row shows; null before its first one.
    const ShareConfigVO* entry() const;

    engine::Ref<engine::GuiTextField> titleText;
    engine::Ref<engine::GuiLoader> iconLoader;
    engine::Ref<engine::GuiButton> goButton;

protected:
    // Made only as its skin, the one class that knows the row component.
    explicit ActivityRow(engine::GuiObject* component) : BaseListRow(component) {}

    void OnRefresh() override;

private:
    // Whether a click on the entry's button does something.
    static bool IsServed(const ShareConfigVO& shown);
};

}  // namespace ProjectApp
