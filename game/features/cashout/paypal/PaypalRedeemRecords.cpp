#include "game/features/cashout/paypal/PaypalRedeemRecords.h"

#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/paypal/PaypalRedeemStates.h"

namespace ProjectApp::PaypalRedeemRecords {

std::vector<PpCardVOModel::VOPtr> CardRows(int sortNumber) {
    std::vector<PpCardVOModel::VOPtr> rows;
    if (sortNumber < FirstSort || sortNumber > LastSort) return rows;
    for (const PpCardVOModel::VOPtr& row : PpCardVOModel::Instance().GetVOList()) {
        if (row && row->consumeType == PpCardVO::ConsumeGiftCard) rows.push_back(row);
    }
    return rows;
}

void EnsureRecords(KVLocalDataCtrl& local) {
    std::vector<RedeemData>& records = local.RedeemDataList();
    bool added = false;
    for (const PpCardVOModel::VOPtr& row : CardRows(FirstSort)) {
        if (FindRecord(records, row->id)) continue;
        RedeemData record;
        record.idByVo = row->id;
        record.giftNameByVo = GiftName(*row);
        record.gameRewardByVo = row->reward;
        record.finishState = PaypalRedeemStates::NotRedeemed;
        records.push_back(std::move(record));
        added = true;
    }
    if (added) local.SaveRedeemDataList();
}

RedeemData* FindRecord(std::vector<RedeemData>& records, int32_t cardId) {
    for (RedeemData& record : records) {
        if (record.idByVo == cardId) return &record;
    }
    return nullptr;
}

std::vector<RedeemData> RecordsOfCard(const std::vector<RedeemData>& records, int32_t cardId) {
    std::vector<RedeemData> found;
    for (const RedeemData& record : records) {
        if (record.idByVo == cardId) found.push_back(record);
    }
    return found;
}

std::string GiftName(const PpCardVO& row) { return "PayPal $" + std::to_string(row.reward); }

}  // namespace ProjectApp::PaypalRedeemRecords
