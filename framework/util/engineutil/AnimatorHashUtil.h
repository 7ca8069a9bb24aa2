#pragma once
// Name-to-id conversions of the engine (material properties, animator
// states) and playing an animator state by its hash. Main thread only.

#include <string_view>

#include "engine/anim/StateAnimator.h"

namespace ZendricCore::AnimatorHashUtil {

// The engine's id of a material property name.
int PropertyId(std::string_view propertyName);
int StateHash(std::string_view stateName);
// The engine's default layer and start time, as AnimatorUtil::PlayAnimation by hash.
void PlayAnimation(engine::StateAnimator* animator, int stateHash);

}  // namespace ZendricCore::AnimatorHashUtil
