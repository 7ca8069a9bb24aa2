/*
 * Walks the particle systems found under an object and either replays them from the start or
 * empties and stops them.
 */
#include "framework/util/engineutil/ParticleUtil.h"

#include "engine/media/Render.h"

namespace ZendricCore::ParticleUtil {

void Restart(engine::SceneObject* object) {
    if (!object) return;
    for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>()) {
        // Rewound before Play, so that playback begins at 0.
        system->time = 0;
        system->Play();
    }
}

void Clear(engine::SceneObject* object) {
    if (!object) return;
    for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>()) {
        system->Clear();
        system->Stop();
    }
}

}  // namespace ZendricCore::ParticleUtil
