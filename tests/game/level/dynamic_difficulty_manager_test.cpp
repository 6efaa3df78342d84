/*
 * Drives the difficulty ladder through choices, wins and deaths and checks the step it lands on,
 * the multipliers it reports and the messages it sends to enemies. The nine steps form three
 * ranges of three, and the index is range * 3 + sub-step. A fake enemy and a fake enemy manager,
 * reached through names and reflection, record what a death sends out. The fixture's first ladder
 * becomes the shared instance; tests that need other settings build later copies and drive those
 * through their own pointer. The remaining tests cover the star and button widgets and the ladder
 * carried by the shipped boot object.
 */
#include "game/level/dynamic_difficulty_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "game/core/locator.h"
#include "game/level/launch_controller.h"
#include "game/level/star_handle_script.h"
#include "game/level/ui_difficulty_button.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::DynamicDifficultyManager;
using game::Locator;

// Rescales its health the way the enemy health component does when the ladder moves.
struct LadderTestEnemy : engine::Behaviour {
    float health = 50.f;
    int messages = 0;
    void RecalculateDifficulty() {
        ++messages;
        // This reads the shared instance, not the fixture's pointer, so a test that checks health
        // has to drive the first ladder that was made.
        auto* ladder = DynamicDifficultyManager::Instance();
        // Dividing by the previous multiplier recovers the base health before the new one is
        // applied: 50 / 1.0 * 0.9 gives 45. If previous and current are equal, the health is
        // unchanged however often the message arrives.
        health = health / ladder->GetPreviousDifficulty() * ladder->GetDifficulty();
    }
    static void Reflect(engine::Reflection<LadderTestEnemy>& r) {
        // Registering the method under its name lets it be called without knowledge of this type;
        // the string has to match the message that the ladder sends.
        r.Method("RecalculateDifficulty", &LadderTestEnemy::RecalculateDifficulty);
    }
};
ENGINE_REGISTER_COMPONENT(LadderTestEnemy);

// Stands in for the level's enemy manager: registered, with its list of enemies.
struct LadderTestEnemyManager : engine::Behaviour {
    std::vector<Ref<engine::Behaviour>> enemies;
    static void Reflect(engine::Reflection<LadderTestEnemyManager>& r) {
        r.Field("enemies", &LadderTestEnemyManager::enemies);
    }
    void Awake() override { Locator::Add(this, true); }
};
ENGINE_REGISTER_COMPONENT(LadderTestEnemyManager);

class DynamicDifficultyTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    DynamicDifficultyManager* ladder = nullptr;

    void SetUp() override {
        // The fake takes the name EnemyManager, under which the ladder looks for the level's
        // enemies.
        game_test::NameAs<LadderTestEnemyManager>("EnemyManager");
        game_test::MakeRegistry();
        ladder = MakeLadder(0.1f);
    }

    // The object is inactive while the component is added, so both settings are in place before
    // activation wakes the ladder and it builds its steps from them. The new ladder does not
    // replace an existing shared instance.
    static DynamicDifficultyManager* MakeLadder(float increment, int timesToDie = 3) {
        auto* go = GameObject::Create("Ladder");
        go->SetActive(false);
        auto* made = go->AddComponent<DynamicDifficultyManager>();
        made->m_Increment = increment;
        made->m_TimesToDieToLower = timesToDie;
        go->SetActive(true);
        return made;
    }

    // Runs one step of a script: "easy", "medium", "hard", a number for DifficultySelected, "win" or "death".
    void Do(const std::string& step) {
        // Steps act on whatever ladder currently points to, which may be a later copy. A word not
        // listed here reaches std::stoi, which throws and so fails the test.
        if (step == "easy") ladder->DifficultySelected(0);
        else if (step == "medium") ladder->DifficultySelected(1);
        else if (step == "hard") ladder->DifficultySelected(2);
        else if (step == "win") ladder->IncrementDifficulty();
        else if (step == "death") ladder->IncrementDeath();
        else ladder->DifficultySelected(std::stoi(step));
    }
};

TEST_F(DynamicDifficultyTest, TheLadderRunsFromPointSixToOnePointFourAndANewProcessStartsInTheMiddle) {
    const float expected[] = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f};
    // Step k is 1 + (k - 4) * increment, so k = 0 gives 1 - 0.4 = 0.6 and the middle step is
    // exactly 1.
    for (int k = 0; k < DynamicDifficultyManager::kSteps; ++k) EXPECT_FLOAT_EQ(ladder->DifficultyLevels()[k], expected[k]);
    EXPECT_EQ(ladder->DifficultyIndex(), 4);
    EXPECT_EQ(ladder->GetDifficultyHighlight(), 1);
    EXPECT_FLOAT_EQ(ladder->GetDifficulty(), 1.f);
    EXPECT_FLOAT_EQ(ladder->GetPreviousDifficulty(), 1.f);
}

TEST_F(DynamicDifficultyTest, ChoicesAndWinsMoveTheIndex) {
    // Each range keeps its own sub-step, starting in its middle: easy is 1, medium 4, hard 7. A
    // win raises it by one up to the top of the range, so medium goes 4, 5, 5. Coming back to a
    // range restores its sub-step, which is why easy returns to 2 in the third case. Ranges
    // outside 0 to 2 change nothing.
    const struct {
        std::vector<std::string> steps;
        std::vector<int> indices;  // after each step
    } cases[] = {
        {{"hard", "win", "win"}, {7, 8, 8}},
        {{"3", "-1"}, {4, 4}},
        {{"easy", "win", "medium", "easy"}, {1, 2, 4, 2}},
        {{"win", "win", "hard", "medium"}, {5, 5, 7, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.steps));
        // A new ladder for each case keeps remembered sub-steps from carrying over.
        ladder = MakeLadder(0.1f);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Do(c.steps[i]);
            EXPECT_EQ(ladder->DifficultyIndex(), c.indices[i]) << "after " << c.steps[i];
            // A choice or a win is what the enemies are then built with.
            EXPECT_FLOAT_EQ(ladder->GetPreviousDifficulty(), ladder->GetDifficulty());
        }
    }
}

TEST_F(DynamicDifficultyTest, ThreeDeathsLowerTheSubStepOnceAndEveryDeathTellsTheEnemies) {
    auto* enemyObject = GameObject::Create("Soldier");
    auto* enemy = enemyObject->AddComponent<LadderTestEnemy>();
    auto* manager = GameObject::Create("Enemies")->AddComponent<LadderTestEnemyManager>();
    manager->enemies = {Ref<engine::Behaviour>(enemy)};

    // The third death moves the index from 4 to 3, and 50 becomes 45. Later deaths stay at 3, the
    // bottom of the middle range, and must report equal previous and current multipliers;
    // otherwise their messages would shrink the health again.
    const struct {
        int index;
        float health;
    } afterDeath[] = {{4, 50.f}, {4, 50.f}, {3, 45.f}, {3, 45.f}, {3, 45.f}, {3, 45.f}};
    for (int death = 0; death < 6; ++death) {
        SCOPED_TRACE(death + 1);
        ladder->IncrementDeath();
        EXPECT_EQ(ladder->DifficultyIndex(), afterDeath[death].index);
        EXPECT_EQ(enemy->messages, death + 1);
        EXPECT_NEAR(enemy->health, afterDeath[death].health, 1e-4f);
    }
}

TEST_F(DynamicDifficultyTest, DeathsAtTheLowestStepStayInsideTheLadder) {
    ladder = MakeLadder(0.1f, 1);
    Do("easy");
    // With one death per lowering, the first goes from 1 to 0 and the other three find nothing
    // lower. The previous multiplier must then be 0.6 as well.
    for (int death = 0; death < 4; ++death) ladder->IncrementDeath();
    EXPECT_EQ(ladder->DifficultyIndex(), 0);
    EXPECT_FLOAT_EQ(ladder->GetPreviousDifficulty(), 0.6f);
    Do("hard");
    for (int win = 0; win < 2; ++win) Do("win");
    ladder->IncrementDeath();  // high lowers to middle: the enemies were built with the top step
    EXPECT_EQ(ladder->DifficultyIndex(), 7);
    EXPECT_FLOAT_EQ(ladder->GetPreviousDifficulty(), 1.4f);
    EXPECT_FLOAT_EQ(ladder->GetDifficulty(), 1.3f);
}

TEST_F(DynamicDifficultyTest, DestroyedEnemiesAndAMissingManagerAreSkipped) {
    ladder->IncrementDeath();  // no enemy manager at all
    auto* gone = GameObject::Create("Gone")->AddComponent<LadderTestEnemy>();
    auto* kept = GameObject::Create("Kept")->AddComponent<LadderTestEnemy>();
    auto* manager = GameObject::Create("Enemies")->AddComponent<LadderTestEnemyManager>();
    // The live enemy comes last, so the loop has to get past a destroyed reference and an empty
    // one to reach it. It receives one message because the first death came before the manager
    // existed.
    manager->enemies = {Ref<engine::Behaviour>(gone), Ref<engine::Behaviour>(), Ref<engine::Behaviour>(kept)};
    engine::Object::DestroyImmediate(gone->gameObject());
    ladder->IncrementDeath();
    EXPECT_EQ(kept->messages, 1);
}

TEST_F(DynamicDifficultyTest, AnIncrementThatWouldReachZeroIsRefusedWithOneLogLine) {
    // The lowest step is 1 - 4 * increment: 0.25 gives 0 and 0.3 gives -0.2. NAN needs care
    // because ordered comparisons with it are false. A refused value falls back to the steps of
    // 0.1.
    for (float increment : {0.25f, 0.3f, -0.1f, NAN, INFINITY}) {
        SCOPED_TRACE(increment);
        engine::LogCapture log;
        ladder = MakeLadder(increment);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(log.Contains("m_Increment"));
        EXPECT_FLOAT_EQ(ladder->DifficultyLevels()[0], 0.6f);
        EXPECT_FLOAT_EQ(ladder->DifficultyLevels()[8], 1.4f);
    }
    engine::LogCapture log;
    // The lowest step here is 1 - 0.8 = 0.2, still above zero, so the value is accepted without a
    // log line.
    ladder = MakeLadder(0.2f);
    EXPECT_EQ(log.entries().size(), 0u);
    EXPECT_NEAR(ladder->DifficultyLevels()[0], 0.2f, 1e-6f);
}

TEST_F(DynamicDifficultyTest, TheFirstCopyIsTheInstanceAndTheOnlyRegisteredOne) {
    DynamicDifficultyManager* first = DynamicDifficultyManager::Instance();
    auto* later = MakeLadder(0.1f);
    later->DifficultySelected(2);
    EXPECT_EQ(DynamicDifficultyManager::Instance(), first);
    EXPECT_EQ(Locator::Get<DynamicDifficultyManager>(), first);
    // The later copy must add no second entry under the same type.
    int entries = 0;
    for (const auto& e : Locator::Service()) entries += e.type == typeid(DynamicDifficultyManager);
    EXPECT_EQ(entries, 1);
}

TEST_F(DynamicDifficultyTest, AStarIsGreyBelowItsRangeAndGoldFromItOn) {
    auto grey = std::make_shared<engine::Sprite>();
    auto gold = std::make_shared<engine::Sprite>();
    auto* go = GameObject::Create("Star");
    // The star stays inactive until its index and sprites are set, because it picks its sprite on
    // being shown.
    go->SetActive(false);
    go->AddComponent<engine::Image>();
    auto* star = go->AddComponent<game::StarHandleScript>();
    star->m_StarIndex = 2;
    star->m_GreyStar = grey;
    star->m_GoldStar = gold;
    const struct {
        int range;
        bool gold;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        ladder->DifficultySelected(c.range);
        go->SetActive(true);  // the star looks when it is shown
        EXPECT_EQ(go->GetComponent<engine::Image>()->sprite, c.gold ? gold : grey);
        // Hiding it again makes the next SetActive(true) a real change, so the star looks at the
        // new range.
        go->SetActive(false);
    }
}

TEST_F(DynamicDifficultyTest, ARangeButtonShowsTheSpriteOfItsToggle) {
    auto on = std::make_shared<engine::Sprite>();
    auto off = std::make_shared<engine::Sprite>();
    auto* go = GameObject::Create("Medium");
    auto* button = go->AddComponent<game::UIDifficultyButton>();
    button->image = Ref<engine::Image>(go->AddComponent<engine::Image>());
    button->toggle = Ref<engine::Toggle>(go->AddComponent<engine::Toggle>());
    button->selected = on;
    button->unselected = off;
    button->Unselect();
    EXPECT_FALSE(button->toggle->isOn());
    EXPECT_EQ(button->image->sprite, off);
    button->Select();
    EXPECT_TRUE(button->toggle->isOn());
    EXPECT_EQ(button->image->sprite, on);
    // Changing the toggle silently leaves the sprite stale, so the update checked below comes from
    // the direct call to ToggleValueChange.
    button->toggle->SetIsOnWithoutNotify(false);
    button->ToggleValueChange();
    EXPECT_EQ(button->image->sprite, off);
}

TEST(DynamicDifficultyContent, TheBootObjectCarriesTheLadderBesideTheStartUpController) {
    engine::Runtime rt;
    std::string error;
    ASSERT_TRUE(engine::Content::Install(error)) << error;
    engine::SceneManager::LoadScene("Splash");
    rt.RunFrames(2);
    auto* ladder = Locator::Get<DynamicDifficultyManager>();
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder, DynamicDifficultyManager::Instance());
    EXPECT_EQ(ladder->gameObject(), game::LaunchController::Instance()->gameObject());
    EXPECT_FLOAT_EQ(ladder->DifficultyLevels()[0], 0.6f);
    // The same pointer after another scene load shows that the boot object outlives the splash
    // scene.
    engine::SceneManager::LoadScene("Menu");
    rt.RunFrames(2);
    EXPECT_EQ(Locator::Get<DynamicDifficultyManager>(), ladder);
}

}  // namespace
