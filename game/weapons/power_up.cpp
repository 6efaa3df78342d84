#include "game/weapons/power_up.h"

#include "engine/core/runtime.h"
#include "engine/services/player_prefs.h"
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
struct Flag {
    const char* key;
    int& value;
};

Flag Flags[] = {{"bulletBonus", PowerUp::bullet},
                {"bulletRIPBonus", PowerUp::bulletRIP},
                {"armorBonus", PowerUp::armor},
                {"speedBonus", PowerUp::speed}};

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
    for (Flag& flag : Flags) {
        const int saved = engine::PlayerPrefs::GetInt(flag.key);
        changed |= saved != flag.value;
        flag.value = saved;
    }
    if (changed) engine::PlayerPrefs::Save();
}

void PowerUp::Save() {
    for (const Flag& flag : Flags) engine::PlayerPrefs::SetInt(flag.key, flag.value);
    engine::PlayerPrefs::Save();
}

void PowerUp::Reset() {
    for (Flag& flag : Flags) flag.value = 0;
    Save();
}

void PowerUp::NoPowerUp() { m_NoPowerUp = bullet == 0 && bulletRIP == 0 && armor == 0 && speed == 0; }

}  // namespace game
