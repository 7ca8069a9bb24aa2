#pragma once
// The character redeem screen: the character cards of one outside game at a
// time (three game tabs), each with its picture, name, description, a bar of
// its claims and a button by its state ("Claim", the wait's countdown,
// "Redeem", "In Review"), the player's gift-card and gold balances, and the
// buttons to the description and the history. Full-screen on the Top layer
// over the background mask, updated every frame, no tweens; made and owned by
// CharactorRedeemUICtrl.
//
// A claimable card's button opens the reward screen with the card's record, a
// redeemable one the game-ID entry; both first write the card's place (raised
// by kFlightOffset) as the character flight target. Waiting and in-review
// cards take no touch, and so does the current game's tab. Every frame the buttons of waiting cards copy their
// record's countdown text, which the character tick keeps. A tab click
// switches the game unless it is the current one or a tab's selection
// animation still runs. The screen reads the stored records by card id, so a
// record list replaced under it is read afresh. Main thread only.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Math.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV511_CharactorRedeem.h"

namespace ProjectApp {

class CharactorRedeemUI : public ZendricCore::BindingUI<KV511_CharactorRedeem::com_characterRedeem> {
public:
    static constexpr const char* kTabUrl = "ui://KV511_CharactorRedeem/com_characterSelect";
    static constexpr const char* kCardUrl = "ui://KV511_CharactorRedeem/com_characterItem";
    static constexpr int kTabCount = 3;
    static constexpr int kLastGamePage = 8;
    static constexpr float kSelectedTabScale = 1.1f;
    static constexpr float kFirstSelectSeconds = 0.01f;
    static constexpr float kTabSwitchSeconds = 0.15f;
    static constexpr engine::Vec2 kFlightOffset{0, -100};

    // Shows the game of tab `tab` (0-based: game tab + 1) without rebuilding the view.
    void SelectTab(int tab);
    // Balances, tabs and cards again; the first refresh makes the tabs anew.
    void Refresh(bool firstTime);

    int currentTab() const { return currentTab_; }
    bool tabSwitchAllowed() const { return tabSwitchAllowed_; }
    // The card ids shown, in order.
    const std::vector<int32_t>& shownCards() const { return shownCards_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnUpdate() override;
    void OnClose() override;

private:
    void FillBalances();
    void FillTabs(bool firstTime);
    void FillCards();
    void OnTabClick(int tab);
    void PlayTabSelection(int tab, float seconds);
    void OnCardClick(int32_t idByVo, engine::GuiObject* card);

    int currentTab_ = 0;
    bool tabSwitchAllowed_ = true;
    std::vector<int32_t> shownCards_;
    std::vector<engine::Tween> tabTweens_;
};

}  // namespace ProjectApp
