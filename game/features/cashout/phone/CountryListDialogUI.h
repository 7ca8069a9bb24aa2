#pragma once
// The country picker ("CS612_amazon_sns/com_list_dialog", on the Highest
// layer in front of the number screen, over a background mask that closes it
// when touched): a virtual list of the 236
// built-in countries, one CountryCodeRow per list item (made on first use),
// scrolled so that the first country sharing the selected country's dial
// code is at the top (its position, 50 per row, is scrollPosition()). Made
// and owned by CountryListDialogUICtrl. Main thread only.

#include <any>
#include <memory>
#include <vector>

#include "framework/ui/BindingUI.h"
#include "game/features/cashout/phone/CountryCodeRow.h"
#include "game/features/cashout/phone/VerifyCodeRequestArgs.h"
#include "game/ui/ListRows.h"
#include "game/ui/bindings/CS612_amazon_sns.h"

namespace ProjectApp {

class CountryListDialogUI : public ZendricCore::BindingUI<CS612_amazon_sns::com_list_dialog> {
public:
    static constexpr float RowHeight = 50;
    static constexpr float ListWidth = 600;
    static constexpr float ShownRows = 10;

    const std::vector<VerifyCodeRequestArgs>& countries() const { return countries_; }
    float scrollPosition() const { return scrollPosition_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnClose() override;

private:
    void InitList();
    void Refresh();
    void ScrollToSelected();
    // The row cache's factory: a country row over the list item.
    static std::unique_ptr<CountryCodeRow> CreateRow(engine::GuiObject* item);
    void RenderRow(int index, engine::GuiObject* item);

    std::vector<VerifyCodeRequestArgs> countries_;
    ListRows<CountryCodeRow> rows_;
    float scrollPosition_ = 0;
};

}  // namespace ProjectApp
