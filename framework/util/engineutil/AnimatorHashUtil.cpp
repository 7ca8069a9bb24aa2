/*
 * Forwards name look-ups and playing by hash to the engine and AnimatorUtil, so a hash taken here
 * equals the one AnimatorUtil computes for the same state name.
 */
#include "framework/util/engineutil/AnimatorHashUtil.h"

#include "engine/media/Render.h"
#include "framework/util/engineutil/AnimatorUtil.h"

namespace ZendricCore::AnimatorHashUtil {

int PropertyId(std::string_view propertyName) { return engine::ShaderProperty::ToId(std::string(propertyName)); }
int StateHash(std::string_view stateName) { return AnimatorUtil::StateHash(stateName); }
void PlayAnimation(engine::StateAnimator* animator, int stateHash) { AnimatorUtil::PlayAnimation(animator, stateHash); }

}  // namespace ZendricCore::AnimatorHashUtil
