#pragma once
// One button of a dialog: its title, icon, style and what a click does with
// the controller T that shows the dialog (usually a screen controller).
//
// A record made without a callback gets the shared default one, which asks
// the controller to close its screen (T::CloseUI with no data). A video button
// first asks for a rewarded video (BtnDataServices) and runs its callback only
// when the video reports success; a failed or skipped video changes nothing.
//
// ApplyTo adds a new click listener each time: applying a record twice to one
// button makes one click run it twice, and callers rely on this (a dialog
// that reuses its button across openings adds a listener per opening). The
// controller must outlive the button, as a controller outlives its screens.
// Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/gui/GuiWidgets.h"
#include "game/data/LanguageVOSKey.h"
#include "game/ui/BtnDataServices.h"

namespace ProjectApp {

template <typename T>
class BtnData {
public:
    using Callback = std::function<void(T& ctrl)>;

    static constexpr int32_t PlainStyle = 0;
    static constexpr int32_t VideoStyle = 1;
    static constexpr const char* VideoIcon = "ui://A000_common/icon_ad";

    // A null callback becomes the shared default callback.
    BtnData(std::optional<std::string> title, Callback callback)
        : title(std::move(title)), cb(callback ? std::move(callback) : DefaultCallback()) {}

    // A plain button; the title "COLLECT" shows that key's text in the current language.
    static BtnData NormalBtn(Callback callback, std::optional<std::string> title) {
        if (title && *title == LanguageVOSKey::COLLECT) title = BtnDataServices::TextOf(*title);
        return BtnData(std::move(title), std::move(callback));
    }

    // A button that plays a rewarded video for the placement first and runs
    // the callback (when there is one) only after a successful video.
    static BtnData VideoBtn(Callback callback, std::optional<std::string> title, std::string placement) {
        BtnData data(std::move(title), [callback = std::move(callback), placement = std::move(placement)](T& ctrl) {
            T* target = &ctrl;
            BtnDataServices::RequestRewardVideo(placement, [callback, target](bool success) {
                if (success && callback) callback(*target);
            });
        });
        data.icon = VideoIcon;
        data.style = VideoStyle;
        return data;
    }

    // Nothing for a null button. With showIcon false the button's icon becomes
    // the record's (none clears it); with showIcon true the button keeps the
    // icon of its package. A title replaces the button's text. Then a click
    // listener that runs the callback (when there is one) is added.
    void ApplyTo(T& ctrl, engine::GuiButton* button, bool showIcon) const {
        if (!button) return;
        if (!showIcon) button->SetIcon(icon.value_or(std::string{}));
        if (title) button->SetTitle(*title);
        T* target = &ctrl;
        button->onClick().Add([callback = cb, target] {
            if (callback) callback(*target);
        });
    }

    // Asks the controller to close its screen.
    static const Callback& DefaultCallback() {
        static const Callback closeScreen = [](T& ctrl) { ctrl.CloseUI(std::any{}); };
        return closeScreen;
    }

    std::optional<std::string> title;  // none: the button keeps its own text
    std::optional<std::string> icon;   // a toolkit resource URL
    int32_t style = PlainStyle;
    Callback cb;
};

}  // namespace ProjectApp
