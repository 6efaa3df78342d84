/*
 * Keeps the four power-up flags in step with the preferences, draws a random offer from those not
 * yet owned, and runs the offer drawn on screen. The Flags table ties each preference key to its
 * live flag and its weight, and loading, saving, resetting and drawing all go through it.
 * OfferStartPowerUp is called again for each pass until it returns true, and static members carry
 * its progress from one pass to the next.
 */
#include "game/weapons/power_up.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/math/random.h"
#include "engine/services/local_clock.h"
#include "engine/services/player_prefs.h"
#include "game/core/locator.h"
#include "game/frontend/ui_menu.h"

namespace game {

bool PowerUp::buttonPressed = false;
bool PowerUp::powerUpChosen = false;
float PowerUp::congratsStartTime = 0.f;
bool PowerUp::m_PlayerDied = false;
bool PowerUp::m_NoPowerUp = false;
bool PowerUp::m_WaitedForPlay = false;
PowerUp::Type PowerUp::powerUpOffered = PowerUp::Type::none;

namespace {
constexpr float kCongratsSeconds = 10.f;

// The value is a reference to the live flag, so a write through the table takes effect at once for
// the code that reads that flag.
struct Bonus {
    const char* key;
    int& value;
    float weight;
};

// In type order.
Bonus Flags[] = {{"bulletBonus", PowerUp::bullet, PowerUp::Probability::bullet},
                {"bulletRIPBonus", PowerUp::bulletRIP, PowerUp::Probability::bulletRIP},
                {"armorBonus", PowerUp::armor, PowerUp::Probability::armor},
                {"speedBonus", PowerUp::speed, PowerUp::Probability::speed}};

void CountVideoWatch() {
    // Found and called by name, so without such a component the watch simply goes uncounted.
    if (engine::Behaviour* analytics = Locator::GetByTypeName("AnalyticsManager"))
        engine::TypeRegistry::Call(*analytics, "IncrementPowerUpWatches", {});
}

float Width() { return static_cast<float>(engine::Screen::width()); }
float Height() { return static_cast<float>(engine::Screen::height()); }

bool OfferButton() {
    // The right edge stays at 0.86 of the screen width while the left edge moves with the height.
    // At 1920 by 1080 the button starts at 754.8 and is 896.4 wide. The width is positive only on
    // screens wider than 0.625 of their height.
    const float w = Width(), h = Height(), width = 0.72f * w - 0.45f * h;
    return engine::GUI::Button(engine::Rect(0.14f * w + 0.45f * h, 0.55f * h, width, width * 0.25f), "JUST TO COMPILE");
}

bool NoThanksButton() {
    const float w = Width(), h = Height();
    return engine::GUI::Button(engine::Rect(0.4f * w + 0.225f * h, 0.775f * h, 0.2f * w, 0.1f * h), "No Thanks");
}

// The constant exists so that the registration runs during static initialization. The owned flags
// are not among the values cleared here.
const bool kReset = engine::Runtime::RegisterStaticReset([] {
    PowerUp::buttonPressed = PowerUp::powerUpChosen = false;
    PowerUp::congratsStartTime = 0.f;
    PowerUp::m_PlayerDied = PowerUp::m_NoPowerUp = PowerUp::m_WaitedForPlay = false;
    PowerUp::powerUpOffered = PowerUp::Type::none;
});

// The menu's Play button marks that the player asked to play, which the start offer waits for.
const bool kPlayMark = (UIMenu::SetPlayMark(&PowerUp::WaitedForPlay), true);
}  // namespace

void PowerUp::Load() {
    bool changed = false;
    for (Bonus& flag : Flags) {
        const int saved = engine::PlayerPrefs::GetInt(flag.key);
        changed |= saved != flag.value;
        flag.value = saved;
    }
    if (changed) engine::PlayerPrefs::Save();
}

void PowerUp::Save() {
    for (const Bonus& flag : Flags) engine::PlayerPrefs::SetInt(flag.key, flag.value);
    engine::PlayerPrefs::Save();
}

void PowerUp::Reset() {
    for (Bonus& flag : Flags) flag.value = 0;
    Save();
}

int* PowerUp::Flag(Type type) {
    const int index = static_cast<int>(type);
    // Type none has index 4 and so gets null, which callers must test before writing.
    return index >= 0 && index < 4 ? &Flags[index].value : nullptr;
}

// The sum is a count because granting writes 1 and clearing writes 0.
int PowerUp::Owned() { return bullet + bulletRIP + armor + speed; }

int PowerUp::Today() { return engine::LocalClock::Now().dayOfYear(); }

bool PowerUp::IsToday(const char* dayKey) { return engine::PlayerPrefs::GetInt(dayKey) == Today(); }

void PowerUp::WriteToday(const char* dayKey) { engine::PlayerPrefs::SetInt(dayKey, Today()); }

PowerUp::Type PowerUp::ChoosePowerUp(bool noneIsOption) {
    if (Owned() == 4 || (IsToday(kLastPowerUpDay) && IsToday(kLastChanceDay))) return Type::none;
    // The small extra keeps the total above zero and leaves a tiny chance of none even when none
    // is not an option.
    float total = 0.01f;
    for (const auto& flag : Flags)
        if (flag.value == 0) total += flag.weight;
    constexpr float kTypeWeights = Probability::bullet + Probability::bulletRIP + Probability::armor + Probability::speed;
    // Scales the chance of none with what is left, so it stays near 30 percent. With nothing owned
    // about 30 is added to 70; with bullet owned about 21.4 is added to 50.
    if (noneIsOption) total += Probability::none * total / (kTypeWeights + 0.001f);
    const float draw = engine::Random::Range(0.f, total);
    float sum = 0.f;
    for (int i = 0; i < 4; ++i) {
        // Owned types take no share of the range. A draw of 25 gives bulletRIP when nothing is
        // owned (20, then 30), but armor when bullet is owned (10, then 30).
        if (Flags[i].value != 0) continue;
        sum += Flags[i].weight;
        if (sum > draw) return static_cast<Type>(i);
    }
    return Type::none;
}

bool PowerUp::OfferStartPowerUp() {
    Load();
    if (Owned() >= 3 || engine::PlayerPrefs::GetInt("NoStartPowerUp") == 1 || IsToday(kLastPowerUpDay) ||
        !m_WaitedForPlay)
        return true;
    // Drawn once and kept, otherwise the offer could change with every pass.
    if (!powerUpChosen) {
        powerUpOffered = ChoosePowerUp(false);
        powerUpChosen = true;
    }
    if (powerUpOffered == Type::none) buttonPressed = true;
    if (!buttonPressed) {
        if (OfferButton()) {
            CountVideoWatch();
            buttonPressed = true;
            return false;
        }
        if (!NoThanksButton()) return false;
        // Marking the day makes further passes return at the top, so the offer does not come back
        // today.
        WriteToday(kLastPowerUpDay);
        return true;
    }
    // The congratulations stay ten seconds before the power-up is granted.
    if (congratsStartTime == 0.f) congratsStartTime = engine::Time::timeSinceLevelLoad();
    // The start time is taken on the first pass after the press, with 0 meaning not yet started. A
    // press at 42 seconds returns false until the clock is past 52.
    if (engine::Time::timeSinceLevelLoad() - congratsStartTime <= kCongratsSeconds) return false;
    powerUpChosen = buttonPressed = false;
    congratsStartTime = 0.f;
    if (int* flag = Flag(powerUpOffered)) *flag = 1;
    WriteToday(kLastPowerUpDay);
    Save();
    return true;
}

// Stores a snapshot: GetNoPowerUp keeps giving this answer until the method is called again, even
// if a flag changes meanwhile.
void PowerUp::NoPowerUp() { m_NoPowerUp = bullet == 0 && bulletRIP == 0 && armor == 0 && speed == 0; }

}  // namespace game
