#pragma once
// The base of the game's scene controllers (main 0, lobby 1, game 2). The client
// never loads engine scenes after the launch scene: a scene controller builds and
// tears down its own content when the scene manager switches to it and away.

#include <any>

namespace ZendricCore {

class AssetLoader;

class BaseScene {
public:
    virtual ~BaseScene() = default;

    virtual int SceneId() const = 0;
    virtual int GetPreloadGroup() const = 0;
    virtual AssetLoader* GetAssetLoader() = 0;

    // Opens the loading screen, then OnEnter.
    void Enter();
    void Leave() { OnLeave(); }
    // Announces AppMsg.SceneReady with the scene id, then OnSceneReady.
    void SceneReady(const std::any& data);
    void CloseLoading(bool delayed);

    virtual void Dispose() {}

protected:
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnSceneReady(const std::any& data) = 0;
};

}  // namespace ZendricCore
