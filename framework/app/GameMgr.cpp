/*
 * Turns game-level requests into calls on the scene manager, the launch flow, the audio manager
 * and the host clock. Pause and Resume work in the same order: flags, message, sound, time scale.
 * Listeners therefore see the new flags while sound and time scale still have their previous
 * state.
 */
#include "framework/app/GameMgr.h"

#include "engine/scene/Host.h"
#include "framework/core/AppRunFlags.h"
#include "framework/audio/AudioMgr.h"
#include "framework/app/LaunchFlow.h"
#include "framework/core/LogUtil.h"
#include "framework/scene/SceneMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"

namespace ZendricCore {

void GameMgr::InitialMain() {
    LogUtil::Log("[GameMgr]InitialMain");
    SceneMgr::Instance().InitialMain();
}

void GameMgr::EnterMain() {
    LogUtil::Log("[GameMgr]EnterMain");
    SceneMgr::Instance().SwitchScene(SceneMgr::MainSceneId);
}

void GameMgr::Restart() {
    LogUtil::Log("[GameMgr]Restart");
    LaunchFlow::Restart();
}

void GameMgr::Quit() {
    LogUtil::Log("[GameMgr]Quit");
    LaunchFlow::Quit();
}

void GameMgr::Pause() {
    LogUtil::Log("[GameMgr]Pause");
    isPaused_ = true;
    AppRunFlags::IsGamePaused = true;
    AppDispatcher::Instance().Dispatch(AppMsg::GamePause, {});
    if (auto* audio = AudioMgr::Instance()) audio->PauseAllSource();
    // With no current host nothing is saved, and the next Resume then has no scale to restore from
    // this call.
    if (auto* host = engine::Host::TryCurrent()) {
        savedTimeScale_ = host->timeScale();
        hasSavedTimeScale_ = true;
        host->SetTimeScale(0);
    }
}

void GameMgr::Resume() {
    LogUtil::Log("[GameMgr]Resume");
    isPaused_ = false;
    AppRunFlags::IsGamePaused = false;
    AppDispatcher::Instance().Dispatch(AppMsg::GameResume, {});
    if (auto* audio = AudioMgr::Instance()) audio->UnPauseAllSource();
    if (auto* host = engine::Host::TryCurrent(); host && hasSavedTimeScale_) {
        host->SetTimeScale(savedTimeScale_);
        // Each saved scale is used once. If 1.5 was saved, Resume restores 1.5; should the game
        // then choose 2, another Resume leaves it at 2.
        hasSavedTimeScale_ = false;
    }
}

}  // namespace ZendricCore
