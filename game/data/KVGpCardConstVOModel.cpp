/*
 * Forwards the static-field hook to KVGpCardConstVOStatic, which reads the rows back through
 * Instance().
 */
#include "game/data/KVGpCardConstVOModel.h"

#include "game/data/KVGpCardConstVOStatic.h"

namespace ProjectApp {

void KVGpCardConstVOModel::InitVOStaticField() {
    KVGpCardConstVOStatic::InitStaticField();
}

}  // namespace ProjectApp
