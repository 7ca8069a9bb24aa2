#pragma once
// The game's entry into scene management: the main scene at start or after a
// restart, pause and resume of the game (time scale and audio), restart and quit.
// Init adds its message listeners and Dispose removes them; it has none today,
// the hooks are where they go.

#include "framework/core/Singleton.h"

namespace ZendricCore {

class GameMgr : public BaseMgr<GameMgr> {
public:
    bool IsPaused() const { return isPaused_; }
    void SetIsPaused(bool v) { isPaused_ = v; }

    void InitialMain();
    void EnterMain();
    void Restart();
    void Quit();
    // Saves the time scale and sets it to 0; pauses all sound.
    void Pause();
    // Restores the saved time scale; a resume without a pause keeps the current one.
    void Resume();

    void Init() override { AddListener(); }
    void Dispose() override {
        RemoveListener();
        BaseMgr<GameMgr>::Dispose();
    }

private:
    void AddListener() {}
    void RemoveListener() {}

    bool isPaused_ = false;
    float savedTimeScale_ = 1;
    bool hasSavedTimeScale_ = false;
};

}  // namespace ZendricCore
