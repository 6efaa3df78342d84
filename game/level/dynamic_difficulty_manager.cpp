/*
 * Keeps nine enemy multipliers and an index into them, with three sub-steps to a range. Wins and
 * deaths change the sub-step of the chosen range, MoveToSubStep turns that into the index, and
 * previousDifficulty_ holds the value enemies rescale from. A change of range or sub-step takes
 * effect when the index is refreshed, as GetDifficulty reads by index alone. Deaths also message
 * the enemies; wins and selections do not.
 */
#include "game/level/dynamic_difficulty_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "game/core/locator.h"
#include "game/level/reflected_fields.h"

namespace game {

namespace {
constexpr float kDefaultIncrement = 0.1f;

engine::Ref<DynamicDifficultyManager>& Surviving() {
    static engine::Ref<DynamicDifficultyManager> instance;
    return instance;
}
// Empties the reference on a static reset, so the next Awake can claim it.
const bool kReset = engine::Runtime::RegisterStaticReset([] { Surviving().reset(); });

// A ladder whose lowest step is 0 or less would make enemies immortal or heal them on a lowering; a negative
// step would make easy harder than hard.
bool UsableIncrement(float increment) {
    // 0.2 passes, as its lowest step is 0.2; 0.25 fails, as its lowest step is 0.
    return std::isfinite(increment) && increment >= 0.f && 1.f - 4.f * increment > 0.f;
}

int Index(DynamicDifficultyManager::DifficultyRange range, DynamicDifficultyManager::DifficultyRange subStep) {
    // Easy fills 0 to 2, medium 3 to 5 and hard 6 to 8, so hard with the low sub-step is 2 * 3 + 0
    // = 6.
    return static_cast<int>(range) * 3 + static_cast<int>(subStep);
}
}  // namespace

DynamicDifficultyManager* DynamicDifficultyManager::Instance() { return Surviving().get(); }

void DynamicDifficultyManager::Reflect(engine::Reflection<DynamicDifficultyManager>& r) {
    r.Field("m_Increment", &DynamicDifficultyManager::m_Increment)
        .Field("m_TimesToDieToLower", &DynamicDifficultyManager::m_TimesToDieToLower)
        .Method("IncrementDifficulty", &DynamicDifficultyManager::IncrementDifficulty)
        .Method("IncrementDeath", &DynamicDifficultyManager::IncrementDeath)
        .Method("StartDifficulties", &DynamicDifficultyManager::StartDifficulties)
        .Method("DifficultySelected", &DynamicDifficultyManager::DifficultySelected);
}

void DynamicDifficultyManager::Awake() {
    // The first instance claims the reference and the locator entry; a further one still builds
    // its own ladder below.
    if (!Instance()) {
        Surviving() = engine::Ref<DynamicDifficultyManager>(this);
        Locator::Add(this, false);
    }
    StartDifficulties();
    BuildLadder();
    m_DifficultySetting = DifficultyRange::medium;
    // Medium with the middle sub-step: 1 * 3 + 1. BuildLadder has to run before the read below,
    // since the levels are zero until then.
    m_DifficultyIndex = 4;
    previousDifficulty_ = GetDifficulty();
}

void DynamicDifficultyManager::BuildLadder() {
    if (!UsableIncrement(m_Increment)) {
        engine::FailIf(true, this, "Awake",
                       "m_Increment must be from 0 up to below 0.25 (the lowest step stays above 0); keeping 0.1, got",
                       m_Increment);
        m_Increment = kDefaultIncrement;
    }
    // Outward from 1 by repeated steps, so each neighbour is exactly one increment away.
    m_DifficultyLevels[4] = 1.f;
    // With 0.1 the levels run from 0.6 at index 0 to 1.4 at index 8.
    for (int k = 3; k >= 0; --k) m_DifficultyLevels[k] = m_DifficultyLevels[k + 1] - m_Increment;
    for (int k = 5; k < kSteps; ++k) m_DifficultyLevels[k] = m_DifficultyLevels[k - 1] + m_Increment;
}

DynamicDifficultyManager::DifficultyRange& DynamicDifficultyManager::SubStep(DifficultyRange range) {
    switch (range) {
        case DifficultyRange::easy: return m_EasySetting;
        case DifficultyRange::hard: return m_HardSetting;
        default: return m_MediumSetting;
    }
}

int& DynamicDifficultyManager::Deaths(DifficultyRange range) {
    switch (range) {
        case DifficultyRange::easy: return m_EasyDeaths;
        case DifficultyRange::hard: return m_HardDeaths;
        default: return m_MediumDeaths;
    }
}

void DynamicDifficultyManager::MoveToSubStep() {
    m_DifficultyIndex = Index(m_DifficultySetting, SubStep(m_DifficultySetting));
}

void DynamicDifficultyManager::DifficultySelected(int Difficulty) {
    if (Difficulty < 0 || Difficulty > 2) return;
    m_DifficultySetting = static_cast<DifficultyRange>(Difficulty);
    MoveToSubStep();
    // Set equal to the current value, so choosing a range leaves no ratio to rescale by.
    previousDifficulty_ = GetDifficulty();
}

void DynamicDifficultyManager::IncrementDifficulty() {
    DifficultyRange& step = SubStep(m_DifficultySetting);
    // A win on the high sub-step stays there. The range's death count is kept.
    step = static_cast<DifficultyRange>(std::min(static_cast<int>(step) + 1, 2));
    MoveToSubStep();
    previousDifficulty_ = GetDifficulty();
}

void DynamicDifficultyManager::IncrementDeath() {
    int& deaths = Deaths(m_DifficultySetting);
    DifficultyRange& step = SubStep(m_DifficultySetting);
    ++deaths;
    // Taken before the move, so that the old value survives it. With the defaults, the third death
    // on medium, middle leaves 1 here and moves to index 3, which is 0.9, so the ratio to rescale
    // by is 0.9.
    previousDifficulty_ = GetDifficulty();
    if (deaths >= m_TimesToDieToLower && step != DifficultyRange::easy) {
        deaths = 0;
        step = static_cast<DifficultyRange>(static_cast<int>(step) - 1);
        MoveToSubStep();
    }
    // Sent after the move, so receivers read the new multiplier.
    SendMessage();
}

void DynamicDifficultyManager::SendMessage() {
    // The enemy manager belongs to the enemies; it is reached by its registered name and its "enemies" list.
    engine::Behaviour* manager = Locator::GetByTypeName("EnemyManager");
    if (!manager) return;
    for (engine::Object* enemy : ReflectedFields::References(*manager, "enemies"))
        if (auto* component = dynamic_cast<engine::Component*>(enemy))
            component->gameObject()->SendMessage(kRecalculateDifficulty);
}

void DynamicDifficultyManager::StartDifficulties() {
    m_EasySetting = m_MediumSetting = m_HardSetting = DifficultyRange::medium;
}

ENGINE_REGISTER_COMPONENT(DynamicDifficultyManager);

}  // namespace game
