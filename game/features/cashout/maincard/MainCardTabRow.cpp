#include "game/features/cashout/maincard/MainCardTabRow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/net/KVUrlConst.h"

namespace ProjectApp {

namespace {

constexpr int kUnselectedPage = 0;
constexpr int kSelectedPage = 1;

}  // namespace

MainCardTabRow::MainCardTabRow(engine::GuiObject* component, KindHandler onPress)
    : BaseListRow(component), onPress_(std::move(onPress)) {}

KV512_MainCardRedeem::btn_topItem* MainCardTabRow::Tab(size_t tab) const {
    if (!view) return nullptr;
    return tab == 0 ? view->btn_payment0.get() : view->btn_payment1.get();
}

void MainCardTabRow::OnCreate() {
    for (size_t tab = 0; tab < kinds_.size(); ++tab) {
        clicks_[tab] = engine::GuiHandler([this, tab] {
            if (onPress_ && kinds_[tab] != kNoKind) onPress_(kinds_[tab]);
        });
        if (auto* button = Tab(tab)) button->onClick().Add(clicks_[tab]);
    }
}

void MainCardTabRow::RemoveListener() {
    for (size_t tab = 0; tab < clicks_.size(); ++tab)
        if (auto* button = Tab(tab)) button->onClick().Remove(clicks_[tab]);
}

void MainCardTabRow::Show(int firstKind, int secondKind) {
    kinds_ = {std::clamp(firstKind, kFirstKind, kLastKind), std::clamp(secondKind, kFirstKind, kLastKind)};
    for (size_t tab = 0; tab < kinds_.size(); ++tab) {
        auto* button = Tab(tab);
        if (!button) continue;
        button->txt_cardTypeNumber->SetText(std::to_string(kinds_[tab]));
        button->ldr_cardType->SetURL(KVUrlConst::GetSortUrl(kinds_[tab]));
        button->ctrl_selected->SetSelectedIndex(kUnselectedPage);
    }
}

bool MainCardTabRow::Select(int chosenKind) {
    bool any = false;
    for (size_t tab = 0; tab < kinds_.size(); ++tab) {
        auto* button = Tab(tab);
        if (!button) continue;
        const bool chosen = kinds_[tab] == chosenKind;
        button->ctrl_selected->SetSelectedIndex(chosen ? kSelectedPage : kUnselectedPage);
        any = any || chosen;
    }
    return any;
}

}  // namespace ProjectApp
