#pragma once
// The unfinished game in the local save data: score, health and every block.
//
// SaveGame runs on every GameWorldMsg 6883 (after the gold marking, whose
// listener is older) and when the world calls it; it writes LastGameScore,
// LastGameHealth and one BlockInfo per block in the board's column-major
// order, then stores the list. LoadGame sets the HUD score and health from
// the save and creates one block per entry in list order (number 0 gives an
// Almighty block), then gives it its saved type; it does not clear the board
// first, so cells absent from the save keep their blocks. A saved entry
// outside the board or with a negative number is logged and skipped; a type
// outside BlockType is logged and loaded as Normal. Without the local save
// data, the board or the HUD both calls log and do nothing. Main thread only.

#include "engine/scene/Ref.h"
#include "framework/dispatch/Payload.h"
#include "framework/ecs/BaseECSSystem.h"

namespace ProjectApp {

class GamePlayWorld;

class SaveSystem : public ZendricCore::BaseECSSystem {
public:
    explicit SaveSystem(GamePlayWorld& world);
    ~SaveSystem() override;
    void Dispose() override;

    void SaveGame();
    void LoadGame();

private:
    void OnSequenceEndMsg(const ZendricCore::Payload& payload);
    void RemoveListeners();

    engine::Ref<GamePlayWorld> gameWorld_;
    bool listening_ = false;
};

}  // namespace ProjectApp
