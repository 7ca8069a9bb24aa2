#include "game/board/PropSystem.h"

namespace ProjectApp {

PropSystem::PropSystem(GamePlayWorld&, Board&) {}

void PropSystem::RefreshCounts() {}

}  // namespace ProjectApp
