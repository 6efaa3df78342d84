#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class DynamicDifficultyManager;
class LevelInfoManager;
class LevelSelected;

// Runs the level-select map: unlocks platforms from the saved flags and plays the newest unlock, draws each
// level's stars and the cube balance, moves the camera to a level and opens its mission panel with a
// difficulty choice, and starts the level through the loading screen a second after the player confirms.
class NewLevelSelectManager : public engine::Behaviour {
public:
    static constexpr int kLevels = 6;
    static constexpr int kStars = 3;

    std::vector<engine::Ref<engine::BoxCollider>> platformsCollider;
    engine::Ref<LevelInfoManager> levelInfoManager;
    engine::Ref<engine::Animator> cameraAnimator;       // int "selectedLevel": 0 overview, 1-6 a level
    engine::Ref<engine::Animator> missionInfoAnimator;  // triggers "showInfo", "hideInfo", "finishInfo"
    float timeToStartNewAnimation = 0.5f;
    engine::Ref<engine::Light> sceneLight;
    std::vector<engine::Ref<LevelSelected>> levelsInScene;  // index = level - 1
    std::vector<engine::Ref<engine::GameObject>> unlockedAnimations;
    std::vector<engine::Ref<engine::Text>> UIScores, UIRanks;
    std::vector<engine::Ref<engine::Image>> rankTrophyImgs;
    std::vector<engine::Ref<engine::GameObject>> standardMedal;
    std::shared_ptr<engine::Sprite> goldenTrophy, silverTrophy, bronzeTrophy;
    std::vector<std::shared_ptr<engine::Sprite>> starsSprites;  // [0] empty, [1] earned
    std::vector<engine::Ref<engine::Image>> starsLevel1, starsLevel2, starsLevel3, starsLevel4, starsLevel5,
        starsLevel6;
    std::vector<engine::Ref<engine::Image>> difficultyButtons;  // easy, medium, hard
    engine::Color difficultyBtnSelectedColor{1.f, 0.75f, 0.1f, 1.f};
    engine::Color difficultyBtnNormalColor = engine::Color::white();
    engine::Ref<engine::Text> earnedCubes;

    int level = 1;
    bool alreadyPlayShowInfo = false;
    std::string levelUnlockKey;
    int selectedDifficulty = 1;

    static NewLevelSelectManager* instance();

    static void Reflect(engine::Reflection<NewLevelSelectManager>& r);

    void SetLevel(int level);
    void NextLevel();
    void PreviousLevel();
    void CloseInfoCanvas();
    void SelectEasyMode() { SelectMode(0); }
    void SelectMediumMode() { SelectMode(1); }
    void SelectHardMode() { SelectMode(2); }
    void StartLevel();
    void BackToMenu();
    void GetLeaderboardData();
    void ShowCubes();

    void Awake() override;
    void Start() override;

private:
    void CreateMissingKeys() const;
    void UnlockPlatforms();
    void PlayUnlockAnimation(int highest);
    void DrawStars();
    void SelectMode(int difficulty);
    void SetPlatformsEnabled(bool value);
    void ShowInfo();
    bool Locked(int level) const;
    std::array<std::vector<engine::Ref<engine::Image>>*, kLevels> StarRows();
    engine::Routine StartNewAnimation();
    engine::Routine WaitAndStartLevel();

    engine::Ref<DynamicDifficultyManager> dynamicDifficultyManager;
};

}  // namespace game
