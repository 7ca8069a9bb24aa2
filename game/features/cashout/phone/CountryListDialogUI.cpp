#include "game/features/cashout/phone/CountryListDialogUI.h"

#include <algorithm>
#include <optional>

#include "game/features/cashout/phone/GetVerifyCodeUICtrl.h"

namespace ProjectApp {

void CountryListDialogUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "CS612_amazon_sns";
    info.componentName = "com_list_dialog";
    // In front of the number screen that opens it, which is on the Highest layer too.
    info.layer = ZendricCore::UILayer::Highest;
    info.isMask = true;
    info.isMaskClickClose = true;
}

void CountryListDialogUI::OnSetData(const std::any&) {
    countries_ = GetVerifyCodeUICtrl::GetCountries();
    InitList();
    Refresh();
    ScrollToSelected();
}

void CountryListDialogUI::OnClose() {
    rows_.Drop();
}

std::unique_ptr<CountryCodeRow> CountryListDialogUI::CreateRow(engine::GuiObject* item) {
    return CountryCodeRow::New<CountryCodeRow>(item);
}

void CountryListDialogUI::InitList() {
    rows_.MakeWith(&CountryListDialogUI::CreateRow);
    auto* v = binding();
    if (!v) return;
    engine::GuiList& list = *v->list_countries;
    // The package gives the list no size; without one it would show a single row.
    if (list.height() <= 0) list.SetSize(ListWidth, RowHeight * ShownRows);
    list.SetDefaultItem(CS612_amazon_sns::com_country_item::URL);
    list.SetItemRenderer([this](int index, engine::GuiObject* item) { RenderRow(index, item); });
    list.SetVirtual();
}

void CountryListDialogUI::Refresh() {
    if (auto* v = binding()) v->list_countries->SetNumItems(static_cast<int>(countries_.size()));
}

void CountryListDialogUI::ScrollToSelected() {
    const std::optional<VerifyCodeRequestArgs>& selected = GetVerifyCodeUICtrl::SelectedCountry();
    if (!selected) return;
    const auto first = std::find_if(countries_.begin(), countries_.end(), [&](const VerifyCodeRequestArgs& c) {
        return c.dialCode == selected->dialCode;
    });
    if (first == countries_.end()) return;
    const int index = static_cast<int>(first - countries_.begin());
    scrollPosition_ = RowHeight * static_cast<float>(index);
    auto* v = binding();
    if (!v) return;
    // From the end back, so that the row comes into view at the top.
    v->list_countries->ScrollToView(static_cast<int>(countries_.size()) - 1);
    v->list_countries->ScrollToView(index);
}

void CountryListDialogUI::RenderRow(int index, engine::GuiObject* item) {
    if (index < 0 || index >= static_cast<int>(countries_.size()) || !item) return;
    if (CountryCodeRow* row = rows_.Get(item)) row->SetData(countries_[static_cast<size_t>(index)]);
}

}  // namespace ProjectApp
