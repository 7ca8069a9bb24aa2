#pragma once
// The counts of the three board props and the screen positions of their
// buttons; a module model registered as "PropModel".
//
// The counts live in the local save data's prop count table
// (KVLocalDataCtrl::PropCountDict, keyed by PropTypes::NameOf), so they last
// across games and runs; every change saves the table at once. A count is
// never below 0: a write stores max(0, value) and a damaged negative entry
// reads as 0. Without the local save data every count reads 0 and every
// write is logged and dropped.
//
// Once the player record has been taken in (CtrlMsg 6, heard between the
// module's Init and Dispose) a table that lacks any of the three props gets
// 1 of each missing one, so a first start gives one of each; a table that
// holds all three is left as it is.
//
// The button positions are UI-root points the prop bar records when it is
// built (z is 0); an unknown prop reads the zero point. Main thread only.

#include <map>

#include "engine/scene/Math.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/board/PropType.h"

namespace ProjectApp {

class PropModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "PropModel";
    static constexpr const char* TAG = "PropModel";
    // What a missing prop gets once the player record has arrived.
    static constexpr int DefaultCount = 1;

    int GetCount(PropType type) const;
    bool HasProp(PropType type) const;
    void AddCount(PropType type, int delta);
    void SetCount(PropType type, int value);

    void SetButtonPosition(PropType type, const engine::Vec3& position);
    engine::Vec3 GetButtonPosition(PropType type) const;

    // Gives each prop the count table lacks DefaultCount and saves the table.
    void InitDefaultCounts();

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnPreferencesReady(const ZendricCore::Payload& payload);

    std::map<PropType, engine::Vec3> buttonPositions_;
};

}  // namespace ProjectApp
