#pragma once
// The CharacterCard table: the character redeem offers, each a character of
// an outside game that takes a number of purchases and a review wait. Client
// table, read after the client configuration is ready; rows are read-only and
// shared. The player's character records keep a row's id.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct CharacterCardVO : ZendricCore::BaseVO {
    CharacterCardVO() = default;
    explicit CharacterCardVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    std::string characterName;   // shown as it is
    std::string characterDesc;   // a language key
    std::string characterLevel;  // grade "B", "A" or "S"
    int characterType = 0;       // the outside game (group) of the character
    int redeemCount = 0;         // purchases needed
    int waitTime = 0;            // review wait in minutes
    ZC_JSON_DERIVED_RECORD(CharacterCardVO, ZendricCore::BaseVO, characterName, characterDesc, characterLevel,
                           characterType, redeemCount, waitTime);

    static constexpr const char* IconUrlPrefix = "ui://KV511_CharactorRedeem/icon_";
    static constexpr const char* GameIdUrlPrefix = "ui://KV511_CharactorRedeem/gameID_";
    static constexpr int GradeB = 0;
    static constexpr int GradeA = 1;
    static constexpr int GradeS = 2;

    // The grade as a level: "B" 0, "A" 1, "S" 2, any other text 0.
    int GradeLevel() const;
    // Grade "S" plays the special presentation.
    bool IsSpecialGrade() const { return GradeLevel() == GradeS; }
    // The review wait in seconds.
    int64_t WaitSeconds() const { return static_cast<int64_t>(waitTime) * 60; }
    // Whether a record with that many purchases is finished.
    bool IsFinishedAt(int purchaseCount) const { return purchaseCount >= redeemCount; }
    // The card's icon and its game-id picture.
    std::string IconUrl() const { return IconUrlPrefix + std::to_string(id); }
    std::string GameIdUrl() const { return GameIdUrlPrefix + std::to_string(id); }
};

struct CharacterCardVOField {
    static constexpr const char* id = "id";
    static constexpr const char* characterName = "characterName";
    static constexpr const char* characterDesc = "characterDesc";
    static constexpr const char* characterLevel = "characterLevel";
    static constexpr const char* characterType = "characterType";
    static constexpr const char* redeemCount = "redeemCount";
    static constexpr const char* waitTime = "waitTime";
};

class CharacterCardVOModel : public ZendricCore::BaseVOModel<CharacterCardVOModel, CharacterCardVO> {
public:
    std::string DescName() const override { return "_Excel/通用PP/J_角色卡兑换条件表_A.xlsx"; }
    std::string VOName() const override { return "CharacterCard"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::All;
    }
    std::vector<std::string> HeadFields() const override {
        return {CharacterCardVOField::id,
                CharacterCardVOField::characterName,
                CharacterCardVOField::characterDesc,
                CharacterCardVOField::characterLevel,
                CharacterCardVOField::characterType,
                CharacterCardVOField::redeemCount,
                CharacterCardVOField::waitTime};
    }

    // The first row with that id; null when none.
    VOPtr GetCharacterById(int id) const;
    // The rows of one group, in file order.
    std::vector<VOPtr> GetCharactersByType(int characterType) const;
};

}  // namespace ProjectApp
