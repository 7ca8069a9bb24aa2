/*
 * Puts the HUD under the game-play root once, in the constructor, and keeps weak references to its
 * parts. Later calls go to the local save data first and then refresh whatever parts still exist,
 * so health and score stay correct even when the HUD failed to load. No number is cached here, so
 * each read asks the save data again.
 */
#include "game/board/GameUiSystem.h"

#include <algorithm>
#include <string>

#include "engine/media/Canvas.h"
#include "engine/media/CanvasGroup.h"
#include "engine/media/Text.h"
#include "framework/core/AppRoots.h"
#include "framework/core/LogUtil.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GamePlayWorld.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/ui/CameraMgr.h"

namespace ProjectApp {

namespace {

constexpr const char* kTag = "GameUiSystem";

// For writes only: the reads fetch the instance themselves and fall back to 0 without logging.
KVLocalDataCtrl* LocalData(const char* action) {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (!data) ZendricCore::LogUtil::LogErrorFormat("[{0}]no local save data: {1} dropped", kTag, action);
    return data;
}

// A null root gives null silently; only a missing child is logged.
engine::SceneObject* FindPart(engine::SceneObject* root, const char* path) {
    engine::SceneObject* part = root ? root->Find(path) : nullptr;
    if (root && !part) ZendricCore::LogUtil::LogErrorFormat("[{0}]HUD part missing: {1}", kTag, path);
    return part;
}

// One fault gives one log line: FindPart has already reported a missing part, so only a part
// without a text is reported here.
engine::Ref<engine::Text> FindText(engine::SceneObject* root, const char* path) {
    engine::SceneObject* part = FindPart(root, path);
    engine::Text* text = part ? part->GetComponent<engine::Text>() : nullptr;
    if (part && !text) ZendricCore::LogUtil::LogErrorFormat("[{0}]HUD part has no text: {1}", kTag, path);
    return text ? text->refAs<engine::Text>() : engine::Ref<engine::Text>{};
}

}  // namespace

GameUiSystem::GameUiSystem(GamePlayWorld& world) : BaseECSSystem(&world) {
    // The world sits on the game-play root; its object stands in while the root is not recorded.
    engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
    if (!root) root = world.owner();
    engine::SceneObject* hud = BoardTemplates::Instantiate(world.assetLoader, HudTemplatePath, root, kTag);
    // All references stay empty from here on, and the methods below check them before use.
    if (!hud) return;
    hudObject = hud->ref();
    scoreText = FindText(hud, ScoreTextPath);
    highestText = FindText(hud, HighestTextPath);
    if (engine::SceneObject* title = FindPart(hud, ScoreTitlePath)) scoreTitleImage = title->ref();
    if (engine::SceneObject* bar = FindPart(hud, HealthBarPath)) healthBar = bar->ref();

    // The canvas starts hidden and lets touches through to the board until the game shows it.
    if (auto* group = hud->GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (auto* canvas = hud->GetComponent<engine::Canvas>()) {
        // Asked first so that Instance() is called only when a manager exists. The camera is
        // assigned just this once.
        if (CameraMgr::HasInstance()) {
            if (engine::Camera* camera = CameraMgr::Instance().mainCamera()) {
                canvas->worldCamera = camera->refAs<engine::Camera>();
            }
        }
    }
}

int GameUiSystem::Health() const {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    return data ? data->Health() : 0;
}

void GameUiSystem::SetHealth(int health) {
    // With MaxHealth 5, 7 is stored as 5 and -1 as 0. The bar is not redrawn here, so callers
    // follow up with RedrawHealthBar.
    if (KVLocalDataCtrl* data = LocalData("health")) data->SetHealth(std::clamp(health, 0, MaxHealth));
}

bool GameUiSystem::HasHealth() const {
    return Health() > 0;
}

int GameUiSystem::Score() const {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    return data ? data->Exp() : 0;
}

void GameUiSystem::SetScore(int score) {
    KVLocalDataCtrl* data = LocalData("score");
    if (!data) return;
    score = std::max(0, score);
    data->SetExp(score);
    // The best score only rises: with a best of 80, a score of 50 leaves it and 90 replaces it.
    if (data->Max_score() < score) data->SetMax_score(score);
    if (engine::Text* text = scoreText.get()) text->text = std::to_string(score);
    // Shows the stored highest number, not the best score, so a new highest number must be saved
    // before this call to appear.
    if (engine::Text* text = highestText.get()) text->text = std::to_string(data->HighestNumber());
}

void GameUiSystem::ResetHealth() {
    SetHealth(MaxHealth);
    RedrawHealthBar();
}

void GameUiSystem::RedrawHealthBar() {
    engine::SceneObject* bar = healthBar.get();
    if (!bar) return;
    const int health = Health();
    const int points = bar->childCount();
    // Child order decides the point: at health 3 with five children, indexes 0 to 2 are shown and
    // 3 and 4 hidden.
    for (int i = 0; i < points; ++i) bar->GetChild(i)->SetActive(health >= i + 1);
}

}  // namespace ProjectApp
