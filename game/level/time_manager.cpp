/*
 * Keeps the goals of each level slot and answers questions about them, such as whether the tested
 * time beats the goal and how a goal reads as text. The first copy to wake becomes the shared
 * instance that the static functions use. Setters and number getters go through bounds-checked
 * helpers, so a bad slot is ignored on write and gives 0 on read.
 */
#include "game/level/time_manager.h"

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/services/player_prefs.h"
#include "game/core/scene_management.h"

namespace game {

namespace {
// Created on the first call, so code that runs during static initialisation can use it too.
engine::Ref<TimeManager>& TheInstance() {
    static engine::Ref<TimeManager> instance;
    return instance;
}
// Exists for its initialiser, which registers a callback that empties the instance on a static
// reset.
const bool kReset = engine::Runtime::RegisterStaticReset([] { TheInstance().reset(); });

// A write outside the table is dropped silently. That includes any write to a table that is still
// empty, as the weapon table is before Awake.
template <class T>
void Store(std::vector<T>& table, int index, T value) {
    if (index >= 0 && index < static_cast<int>(table.size())) table[index] = value;
}

// A result of 0 can be a stored 0 or a slot that does not exist; callers that must tell them apart
// use InRange.
int At(const std::vector<int>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0;
}

bool InRange(const std::vector<int>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size());
}
}  // namespace

std::string FormatMinutesSeconds(int minutes, int seconds) {
    // Minutes 3 and seconds 5 give "3:05", seconds 12 give "3:12". Seconds of 60 or more are not
    // carried into the minutes.
    return std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

TimeManager* TimeManager::Instance() { return TheInstance().get(); }

void TimeManager::Reflect(engine::Reflection<TimeManager>& r) {
    r.Field("m_MinutesToBeat", &TimeManager::m_MinutesToBeat)
        .Field("m_SecondsToBeat", &TimeManager::m_SecondsToBeat)
        .Field("m_EnemiesInLevel", &TimeManager::m_EnemiesInLevel)
        .Field("m_LevelIndex", &TimeManager::m_LevelIndex);
}

std::string TimeManager::Validate() const {
    const std::pair<const char*, const std::vector<int>*> tables[] = {
        {"m_MinutesToBeat", &m_MinutesToBeat}, {"m_SecondsToBeat", &m_SecondsToBeat},
        {"m_EnemiesInLevel", &m_EnemiesInLevel}};
    for (const auto& [name, table] : tables) {
        if (table->size() != kLevels)
            return std::string(name) + " must hold " + std::to_string(kLevels) + " levels, got " +
                   std::to_string(table->size());
        for (int value : *table)
            if (value < 0) return std::string(name) + " must not be negative, got " + std::to_string(value);
    }
    // Negative values were already refused above, so only the upper limit is left to test.
    for (int seconds : m_SecondsToBeat)
        if (seconds > 59) return "m_SecondsToBeat must be 0 to 59, got " + std::to_string(seconds);
    return {};
}

void TimeManager::Awake() {
    // A later copy leaves the instance alone but still fills its own tables below.
    if (!Instance()) TheInstance() = engine::Ref<TimeManager>(this);
    unlockableWeapon.assign(kLevels, WeaponID::Unarmed);
    m_WeaponsWon.assign(kLevels, 0);
    // Reads the saved keys "WeaponWon0" to "WeaponWon5", one for each slot.
    for (int i = 0; i < kLevels; ++i) m_WeaponsWon[i] = engine::PlayerPrefs::GetInt("WeaponWon" + std::to_string(i));
}

void TimeManager::SetMinutes(int index, int value) { Store(m_MinutesToBeat, index, value); }
void TimeManager::SetSeconds(int index, int value) { Store(m_SecondsToBeat, index, value); }
void TimeManager::SetEnemies(int index, int value) { Store(m_EnemiesInLevel, index, value); }
void TimeManager::SetWeaponWonID(int index, WeaponID value) { Store(unlockableWeapon, index, value); }

bool TimeManager::CompletedInTime() const {
    if (SceneManagement::IsTutorial()) return false;
    if (!InRange(m_MinutesToBeat, m_LevelIndex) || !InRange(m_SecondsToBeat, m_LevelIndex)) return false;
    const int minutes = m_MinutesToBeat[m_LevelIndex], seconds = m_SecondsToBeat[m_LevelIndex];
    // Seconds count only when the minutes are equal, and matching the goal is not enough: against
    // 3:05, times of 2:59 and 3:04 pass while 3:05 fails.
    return m_MinutesToTest < minutes || (m_MinutesToTest == minutes && m_SecondsToTest < seconds);
}

std::string TimeManager::FormatTimeRequire(int level) {
    const TimeManager* self = Instance();
    // Gives an empty text rather than "0:00", so a missing slot does not look like a goal.
    if (!self || !InRange(self->m_MinutesToBeat, level) || !InRange(self->m_SecondsToBeat, level)) return {};
    return FormatMinutesSeconds(self->m_MinutesToBeat[level], self->m_SecondsToBeat[level]);
}

int TimeManager::Enemies(int level) const { return At(m_EnemiesInLevel, level); }
int TimeManager::MinutesToBeat(int level) const { return At(m_MinutesToBeat, level); }
int TimeManager::SecondsToBeat(int level) const { return At(m_SecondsToBeat, level); }

ENGINE_REGISTER_COMPONENT(TimeManager);

}  // namespace game
