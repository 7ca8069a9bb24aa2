#pragma once
// One row of the country list ("CS612_amazon_sns/com_country_item"): the
// country's name with its dial code, "China(+86)", and its flag. A click
// picks the country: UICtrlMsg 10071 with its VerifyCodeRequestArgs, then
// 10070 closes the list; RemoveListener takes the click off the item. Made
// over a list item by CountryListDialogUI and given its country with SetData.
// Main thread only.

#include <string>

#include "game/features/cashout/phone/VerifyCodeRequestArgs.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/CS612_amazon_sns.h"

namespace ProjectApp {

class CountryCodeRow : public BaseListRow<CS612_amazon_sns::com_country_item> {
public:
    explicit CountryCodeRow(engine::GuiObject* component) : BaseListRow(component) {}

    // "China(+86)".
    static std::string LabelOf(const VerifyCodeRequestArgs& country);
    const VerifyCodeRequestArgs& country() const { return country_; }
    void OnClick();
    void RemoveListener() override;

protected:
    void OnRefresh() override;

private:
    VerifyCodeRequestArgs country_;
    engine::GuiHandler click_{[this] { OnClick(); }};
};

}  // namespace ProjectApp
