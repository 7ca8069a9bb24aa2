#pragma once
// The game-ID entry of a redeemable character card: the card's page, the
// game ID typed twice, a submit button, a help button (the game-ID help
// screen) and a close button. On the Top layer over the background mask,
// full-screen, with the screen manager's open and close tweens; made and
// owned by CharacterGameIDUICtrl and opened with the card's CharacterData.
//
// Submit refuses an empty entry (spaces only count as empty) with the toast
// "GAMEID IS BLANK" and two different entries with "GAMEID NOT EQUAL",
// leaving the record as it was. Two equal entries put the card in review
// (CharacterRecords::SubmitForReview); the review page shows and the submit
// button stays untouchable, so a card goes into review once. The entries are
// emptied then: the ID is neither kept nor logged nor sent. A card that is
// not redeemable (already in review) opens on the review page with the
// submit button untouchable. Main thread only.

#include <any>
#include <cstdint>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV511_CharactorRedeem.h"

namespace ProjectApp {

class CharacterGameIDUI : public ZendricCore::BindingUI<KV511_CharactorRedeem::com_characterGameID> {
public:
    static constexpr const char* ScreenName = "CharacterGameIDUI";
    static constexpr const char* kBlankToast = "GAMEID IS BLANK";
    static constexpr const char* kNotEqualToast = "GAMEID NOT EQUAL";
    static constexpr int kLastCardPage = 14;

    void Submit();
    int32_t cardId() const { return cardId_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;

private:
    int32_t cardId_ = 0;
};

}  // namespace ProjectApp
