#pragma once
// The board's HUD: the world-space canvas with the health bar, the score and
// the highest number, and the one way the board's systems read and write
// health and score. Both live in the local save data (KVLocalDataCtrl), so
// they persist between runs; the canvas only shows them.
//
// Building the system instantiates HudTemplatePath under the "[GamePlay]"
// root (the world's own object while none is recorded), hides it (alpha 0, no input) and
// gives it the camera manager's board camera. Missing parts of the template
// are logged once and then skipped. Health is clamped to 0..MaxHealth and a
// negative score stored as 0; setting the score also raises the best score
// and rewrites the score and highest-number texts. Without the local save
// data every read gives 0 and every write is logged and dropped. The canvas
// belongs to "[GamePlay]"; the system holds it weakly. Main thread only.

#include "engine/media/Text.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ecs/BaseECSSystem.h"

namespace ProjectApp {

class GamePlayWorld;

class GameUiSystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr const char* HudTemplatePath = "Prefab/GameUI/HealthAndScoresCanvas";
    static constexpr const char* ScoreTextPath = "score/Score";
    static constexpr const char* HighestTextPath = "score/level/ScoreHighst";
    static constexpr const char* ScoreTitlePath = "score/titleImg";
    static constexpr const char* HealthBarPath = "HealthBar/Progress";
    static constexpr int MaxHealth = 5;

    explicit GameUiSystem(GamePlayWorld& world);

    int Health() const;
    void SetHealth(int health);
    bool HasHealth() const;
    int Score() const;
    void SetScore(int score);
    // Health back to MaxHealth, then the bar redrawn.
    void ResetHealth();
    // The i-th point of the bar (i = 1, 2, ...) is shown exactly when health >= i.
    void RedrawHealthBar();

    engine::Ref<engine::SceneObject> hudObject;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> highestText;
    engine::Ref<engine::SceneObject> scoreTitleImage;
    engine::Ref<engine::SceneObject> healthBar;
};

}  // namespace ProjectApp
