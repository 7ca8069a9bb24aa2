#pragma once

namespace ProjectApp {

class RewardCollect {};

}  // namespace ProjectApp
