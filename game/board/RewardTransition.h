#pragma once

namespace ProjectApp {

class RewardTransition {};

}  // namespace ProjectApp
