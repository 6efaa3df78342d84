#pragma once
#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// The difficulty ladder: three ranges the player picks (easy, medium, hard), each with a sub-step (low, middle,
// high) that wins raise and repeated deaths lower. Enemies read the multiplier when they start and rescale on
// the message kRecalculateDifficulty. Nothing of it is saved: every process starts on medium, middle.
class DynamicDifficultyManager : public engine::Behaviour {
public:
    // Names a range and a sub-step alike (low 0, middle 1, high 2).
    enum class DifficultyRange : int32_t { easy = 0, medium = 1, hard = 2 };
    static constexpr const char* kRecalculateDifficulty = "RecalculateDifficulty";
    static constexpr int kSteps = 9;

    float m_Increment = 0.1f;
    int m_TimesToDieToLower = 3;

    static DynamicDifficultyManager* Instance();

    // 0 easy, 1 medium, 2 hard; any other value changes nothing.
    void DifficultySelected(int Difficulty);
    int GetDifficultyHighlight() const { return static_cast<int>(m_DifficultySetting); }
    float GetDifficulty() const { return m_DifficultyLevels[m_DifficultyIndex]; }
    // The multiplier the enemies were built with before the latest change; the current one when a death
    // changed nothing, so rescaling by current / previous is then a no-op.
    float GetPreviousDifficulty() const { return previousDifficulty_; }
    void IncrementDifficulty();
    void IncrementDeath();
    // Tells every live enemy of the level's enemy manager to rescale.
    void SendMessage();
    void StartDifficulties();

    const std::array<float, kSteps>& DifficultyLevels() const { return m_DifficultyLevels; }
    int DifficultyIndex() const { return m_DifficultyIndex; }

    static void Reflect(engine::Reflection<DynamicDifficultyManager>& r);

    void Awake() override;

private:
    DifficultyRange& SubStep(DifficultyRange range);
    int& Deaths(DifficultyRange range);
    void BuildLadder();
    // Index from the chosen range and its sub-step.
    void MoveToSubStep();

    std::array<float, kSteps> m_DifficultyLevels{};
    DifficultyRange m_DifficultySetting = DifficultyRange::medium;
    DifficultyRange m_EasySetting = DifficultyRange::medium;
    DifficultyRange m_MediumSetting = DifficultyRange::medium;
    DifficultyRange m_HardSetting = DifficultyRange::medium;
    int m_EasyDeaths = 0;
    int m_MediumDeaths = 0;
    int m_HardDeaths = 0;
    int m_DifficultyIndex = 4;
    float previousDifficulty_ = 1.f;
};

}  // namespace game
