/*
 * Drives the level-select map: it restores saved progress onto platforms, stars and cube count,
 * then steers the camera, the info panel and the difficulty choice until a level loads. Start does
 * the restoring. After that a platform click arrives through SetLevel, which opens the panel and
 * turns the platform colliders off; paging changes the level while the panel stays open, and
 * closing it turns the colliders on again. The members level and selectedDifficulty carry the
 * player's choice to StartLevel.
 */
#include "game/frontend/new_level_select_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/services/player_prefs.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/level_selected.h"
#include "game/frontend/ui_manager.h"
#include "game/level/dynamic_difficulty_manager.h"
#include "game/level/level_info_manager.h"

namespace game {

namespace {
engine::Ref<NewLevelSelectManager>& TheInstance() {
    // A function-local static is built on first use, so the reset registered below can run
    // whatever the order of static initialisation.
    static engine::Ref<NewLevelSelectManager> instance;
    return instance;
}
// The constant exists for the side effect of its initialiser, which registers the reset that
// empties the reference.
const bool kReset = engine::Runtime::RegisterStaticReset([] { TheInstance().reset(); });

constexpr int kLightLayerBit = 1 << 2;
constexpr float kSelectedScale = 1.3f;
constexpr float kStartDelay = 1.f;

std::string Key(const char* prefix, int level) { return prefix + std::to_string(level); }

// A level's entry of a per-level table; a table too short for it logs once per call and gives null.
template <class T>
T* Entry(std::vector<engine::Ref<T>>& table, int index, const char* name, engine::Object* owner) {
    // An index inside the table whose entry is empty gives null without a warning, so callers
    // still have to check the result.
    if (index >= 0 && index < static_cast<int>(table.size())) return table[index].get();
    engine::Debug::LogWarning(std::string("NewLevelSelectManager: ") + name + " has no entry " +
                                  std::to_string(index),
                              owner);
    return nullptr;
}

void SetActive(engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}

// The level after or before, wrapping over the six.
int Wrap(int level) { return (level + NewLevelSelectManager::kLevels - 1) % NewLevelSelectManager::kLevels + 1; }
}  // namespace

NewLevelSelectManager* NewLevelSelectManager::instance() { return TheInstance().get(); }

void NewLevelSelectManager::Reflect(engine::Reflection<NewLevelSelectManager>& r) {
    // The quoted names are matched at run time, so renaming one here also means changing the
    // content that uses it.
    r.Field("platformsCollider", &NewLevelSelectManager::platformsCollider)
        .Field("levelInfoManager", &NewLevelSelectManager::levelInfoManager)
        .Field("cameraAnimator", &NewLevelSelectManager::cameraAnimator)
        .Field("missionInfoAnimator", &NewLevelSelectManager::missionInfoAnimator)
        .Field("timeToStartNewAnimation", &NewLevelSelectManager::timeToStartNewAnimation)
        .Field("sceneLight", &NewLevelSelectManager::sceneLight)
        .Field("levelsInScene", &NewLevelSelectManager::levelsInScene)
        .Field("unlockedAnimations", &NewLevelSelectManager::unlockedAnimations)
        .Field("UIScores", &NewLevelSelectManager::UIScores)
        .Field("UIRanks", &NewLevelSelectManager::UIRanks)
        .Field("rankTrophyImgs", &NewLevelSelectManager::rankTrophyImgs)
        .Field("standardMedal", &NewLevelSelectManager::standardMedal)
        .Field("goldenTrophy", &NewLevelSelectManager::goldenTrophy)
        .Field("silverTrophy", &NewLevelSelectManager::silverTrophy)
        .Field("bronzeTrophy", &NewLevelSelectManager::bronzeTrophy)
        .Field("starsSprites", &NewLevelSelectManager::starsSprites)
        .Field("starsLevel1", &NewLevelSelectManager::starsLevel1)
        .Field("starsLevel2", &NewLevelSelectManager::starsLevel2)
        .Field("starsLevel3", &NewLevelSelectManager::starsLevel3)
        .Field("starsLevel4", &NewLevelSelectManager::starsLevel4)
        .Field("starsLevel5", &NewLevelSelectManager::starsLevel5)
        .Field("starsLevel6", &NewLevelSelectManager::starsLevel6)
        .Field("difficultyButtons", &NewLevelSelectManager::difficultyButtons)
        .Field("difficultyBtnSelectedColor", &NewLevelSelectManager::difficultyBtnSelectedColor)
        .Field("earnedCubes", &NewLevelSelectManager::earnedCubes)
        .Method("NextLevel", &NewLevelSelectManager::NextLevel)
        .Method("PreviousLevel", &NewLevelSelectManager::PreviousLevel)
        .Method("CloseInfoCanvas", &NewLevelSelectManager::CloseInfoCanvas)
        .Method("SelectEasyMode", &NewLevelSelectManager::SelectEasyMode)
        .Method("SelectMediumMode", &NewLevelSelectManager::SelectMediumMode)
        .Method("SelectHardMode", &NewLevelSelectManager::SelectHardMode)
        .Method("StartLevel", &NewLevelSelectManager::StartLevel)
        .Method("BackToMenu", &NewLevelSelectManager::BackToMenu)
        .Method("GetLeaderboardData", &NewLevelSelectManager::GetLeaderboardData)
        .Method("ShowCubes", &NewLevelSelectManager::ShowCubes);
}

void NewLevelSelectManager::Awake() {
    // The first manager to wake keeps the place; a second one leaves it alone, and platform clicks
    // go on reaching the first.
    if (!instance()) TheInstance() = engine::Ref<NewLevelSelectManager>(this);
}

void NewLevelSelectManager::Start() {
    CreateMissingKeys();
    UnlockPlatforms();
    DrawStars();
    // Has to be read before SelectMediumMode, which writes this colour to the buttons that are not
    // chosen.
    if (!difficultyButtons.empty() && difficultyButtons[0]) difficultyBtnNormalColor = difficultyButtons[0]->color;
    SelectMediumMode();
    ShowCubes();
    dynamicDifficultyManager = engine::Ref<DynamicDifficultyManager>(Locator::Get<DynamicDifficultyManager>());
}

void NewLevelSelectManager::CreateMissingKeys() const {
    // Writes just the absent keys, so progress saved earlier survives. Level 1 gets no key.
    for (int n = 2; n <= kLevels; ++n)
        if (!engine::PlayerPrefs::HasKey(Key("UnlockedLevel", n))) engine::PlayerPrefs::SetInt(Key("UnlockedLevel", n), 0);
    if (!engine::PlayerPrefs::HasKey("GameFinished")) engine::PlayerPrefs::SetInt("GameFinished", 0);
}

// Level 1's own lock comes from the scene: nothing saves its unlock key.
void NewLevelSelectManager::UnlockPlatforms() {
    // Holds the highest unlocked number, not a count: with levels 2 and 4 unlocked it ends at 4.
    // It stays 0 when no key is set.
    int highest = 0;
    for (int n = 1; n <= kLevels; ++n) {
        levelUnlockKey = Key("levelUnlocked", n);
        if (engine::PlayerPrefs::GetInt(levelUnlockKey) != 1) continue;
        if (LevelSelected* platform = Entry(levelsInScene, n - 1, "levelsInScene", this)) platform->UnlockLevel();
        highest = n;
    }
    // OR adds the bit and keeps the layers already lit: a mask of 1 becomes 1 | 4 = 5.
    if (sceneLight) sceneLight->cullingMask |= kLightLayerBit;
    PlayUnlockAnimation(highest);
}

// Only the newest unlock plays; the last one only until the game has been finished.
void NewLevelSelectManager::PlayUnlockAnimation(int highest) {
    // Elements count from 0, so highest 3 plays element 2, and highest 0 plays element 0 for the
    // first level. Highest 1 matches no branch and plays nothing, as does 6 once the game is
    // finished.
    int element = -1;
    if (highest == 0) element = 0;
    else if (highest >= 2 && highest <= kLevels - 1) element = highest - 1;
    else if (highest == kLevels && engine::PlayerPrefs::GetInt("GameFinished") == 0) element = kLevels - 1;
    if (element >= 0) SetActive(Entry(unlockedAnimations, element, "unlockedAnimations", this), true);
}

std::array<std::vector<engine::Ref<engine::Image>>*, NewLevelSelectManager::kLevels>
NewLevelSelectManager::StarRows() {
    // Pointers into this object's own lists, in level order, so row n - 1 belongs to level n and
    // writes reach the scene's images.
    return {&starsLevel1, &starsLevel2, &starsLevel3, &starsLevel4, &starsLevel5, &starsLevel6};
}

void NewLevelSelectManager::DrawStars() {
    if (starsSprites.size() < 2) {
        engine::Debug::LogWarning("NewLevelSelectManager: starsSprites needs an empty and an earned star", this);
        return;
    }
    const auto rows = StarRows();
    // Clears the rows first, so the loop below has to draw just the earned stars.
    for (auto* row : rows)
        for (std::size_t i = 0; i < row->size(); ++i)
            if ((*row)[i]) (*row)[i]->sprite = starsSprites[0];
    for (int n = 1; n <= kLevels; ++n) {
        const int stars = engine::PlayerPrefs::GetInt(Key("levelStars", n));
        // A count outside 1 to kStars is ignored and the row stays empty.
        if (stars < 1 || stars > kStars) continue;
        // A saved count of 2 fills images 0 and 1; a row with fewer images logs a warning for each
        // one it lacks.
        for (int i = 0; i < stars; ++i)
            if (engine::Image* star = Entry(*rows[n - 1], i, "a level's stars", this)) star->sprite = starsSprites[1];
    }
}

bool NewLevelSelectManager::Locked(int levelNumber) const {
    const int slot = levelNumber - 1;
    // A level without a platform counts as locked, so the info panel never offers it as open.
    if (slot < 0 || slot >= static_cast<int>(levelsInScene.size()) || !levelsInScene[slot]) return true;
    return levelsInScene[slot]->GetState();
}

void NewLevelSelectManager::SetLevel(int selected) {
    level = selected;
    if (cameraAnimator) cameraAnimator->SetInteger("selectedLevel", level);
    if (levelInfoManager) levelInfoManager->SetInfo(level, Locked(level));
    // The panel opens on the first choice alone; until CloseInfoCanvas clears the flag, later
    // calls just move the camera and refresh the information.
    if (!alreadyPlayShowInfo) ShowInfo();
}

void NewLevelSelectManager::ShowInfo() {
    alreadyPlayShowInfo = true;
    if (missionInfoAnimator) missionInfoAnimator->SetTrigger("showInfo");
    // With the colliders off, clicks on the open panel do not also select a platform behind it.
    SetPlatformsEnabled(false);
}

void NewLevelSelectManager::SetPlatformsEnabled(bool value) {
    for (const auto& collider : platformsCollider)
        if (collider) collider->SetEnabled(value);
}

void NewLevelSelectManager::NextLevel() {
    // Sets the camera's parameter to 0, the value used when the panel closes; StartNewAnimation
    // sets the new level after its delay.
    if (cameraAnimator) cameraAnimator->SetInteger("selectedLevel", 0);
    // From level 6 this wraps 7 to (7 + 5) % 6 + 1 = 1. The member changes at once, while camera
    // and information follow later.
    level = Wrap(level + 1);
    StartRoutine("StartNewAnimation", StartNewAnimation());
}

void NewLevelSelectManager::PreviousLevel() {
    if (cameraAnimator) cameraAnimator->SetInteger("selectedLevel", 0);
    // From level 1 this wraps 0 to (0 + 5) % 6 + 1 = 6. Adding kLevels - 1 keeps the left side of
    // the remainder from going negative.
    level = Wrap(level - 1);
    StartRoutine("StartNewAnimation", StartNewAnimation());
}

// Each page change reads the level current when it resumes, so quick paging lands on the last one.
engine::Routine NewLevelSelectManager::StartNewAnimation() {
    co_await engine::WaitForSeconds{timeToStartNewAnimation};
    if (cameraAnimator) cameraAnimator->SetInteger("selectedLevel", level);
    if (levelInfoManager) levelInfoManager->SetInfo(level, Locked(level));
    // A difficulty picked for the previous level does not carry over to the new page.
    SelectMediumMode();
}

void NewLevelSelectManager::CloseInfoCanvas() {
    if (missionInfoAnimator) missionInfoAnimator->SetTrigger("hideInfo");
    if (cameraAnimator) cameraAnimator->SetInteger("selectedLevel", 0);
    SetPlatformsEnabled(true);
    // Lets the next SetLevel open the panel again; without it the panel would stay hidden.
    alreadyPlayShowInfo = false;
    SelectMediumMode();
}

void NewLevelSelectManager::SelectMode(int difficulty) {
    for (std::size_t i = 0; i < difficultyButtons.size(); ++i) {
        engine::Image* button = difficultyButtons[i].get();
        if (!button) continue;
        // A button's position in the list is its difficulty value, so reordering the list in the
        // scene changes what each button selects.
        const bool chosen = static_cast<int>(i) == difficulty;
        button->transform()->SetLocalScale(engine::Vector3(chosen ? kSelectedScale : 1.f));
        button->color = chosen ? difficultyBtnSelectedColor : difficultyBtnNormalColor;
    }
    // Stored even when no button matches; nothing reaches the difficulty manager before
    // StartLevel.
    selectedDifficulty = difficulty;
}

void NewLevelSelectManager::StartLevel() {
    if (missionInfoAnimator) missionInfoAnimator->SetTrigger("finishInfo");
    // Passed on before the wait, so the difficulty is set by the time the scene load is requested.
    if (dynamicDifficultyManager) dynamicDifficultyManager->DifficultySelected(selectedDifficulty);
    StartRoutine("WaitAndStartLevel", WaitAndStartLevel());
}

engine::Routine NewLevelSelectManager::WaitAndStartLevel() {
    co_await engine::WaitForSeconds{kStartDelay};
    // The level is read after the wait, not when the button was pressed; level 3 loads "Level3".
    UIManager::LoadScene("Level" + std::to_string(level));
}

void NewLevelSelectManager::BackToMenu() { SceneManagement::Load(scenes::kMenu); }

void NewLevelSelectManager::GetLeaderboardData() {
    // The four lists are walked in parallel, so the shortest sets the limit and no index runs past
    // an end. UIScores contributes just its length.
    const std::size_t count =
        std::min({UIScores.size(), UIRanks.size(), rankTrophyImgs.size(), standardMedal.size()});
    const std::pair<const char*, std::shared_ptr<engine::Sprite>*> trophies[] = {
        {"1", &goldenTrophy}, {"2", &silverTrophy}, {"3", &bronzeTrophy}};
    for (std::size_t i = 0; i < count; ++i) {
        if (!UIRanks[i] || !rankTrophyImgs[i]) continue;
        for (const auto& [rank, sprite] : trophies) {
            // Compares the text on show, so the ranks must be filled in before this runs. Other
            // ranks keep their present medal and trophy.
            if (UIRanks[i]->text != rank) continue;
            rankTrophyImgs[i]->sprite = *sprite;
            SetActive(standardMedal[i].get(), false);
            rankTrophyImgs[i]->gameObject()->SetActive(true);
        }
    }
}

void NewLevelSelectManager::ShowCubes() {
    // Copies the saved count once per call, so a later change shows after the next call.
    if (earnedCubes) earnedCubes->text = std::to_string(engine::PlayerPrefs::GetInt("CubesPickup"));
}

ENGINE_REGISTER_COMPONENT(NewLevelSelectManager);

}  // namespace game
