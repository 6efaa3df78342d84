/*
 * Fronts adverts and the store page for game code and keeps the rewarded-video cool-down. Awake
 * settles which object survives, then Start runs OnInit, which loads the stored cool-down end once
 * and creates the more-games object. The end time lives in static state and is mirrored to the
 * preferences as UTC text, so the static methods work without an instance. Videos go on to
 * KVADManager.
 */
#include "game/publisher/tovix_sdk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/services/application.h"
#include "engine/services/player_prefs.h"
#include "game/publisher/kvad_manager.h"

namespace game {

namespace {
using namespace std::chrono;

using UtcTime = sys_seconds;

struct SdkState {
    engine::Ref<TovixSdk> instance;
    bool IsAdInitDone = false;
    // Zero-initialised to the clock's epoch, so before the stored value is loaded the cool-down
    // counts as over.
    UtcTime nextWatchDateTime{};  // the end of the video cool-down
};
SdkState& State() {
    static SdkState state;
    return state;
}
const bool kReset = engine::Runtime::RegisterStaticReset([] { State() = {}; });

// Cool-downs are real time: they run on while the game is closed, so the device clock counts, in UTC.
// Microseconds, so any stored year stays in range when times are subtracted.
sys_time<microseconds> Now() { return time_point_cast<microseconds>(system_clock::now()); }

std::string UtcText(UtcTime t) {
    // Splits the time into whole days, which give the calendar date, and the remainder, which
    // gives the time of day.
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss time{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// Exactly "YYYY-MM-DDTHH:MM:SSZ" with a real date and time of day.
std::optional<UtcTime> ParseUtc(const std::string& text) {
    const std::string shape = "0000-00-00T00:00:00Z";
    if (text.size() != shape.size()) return std::nullopt;
    // A '0' in the shape stands for any digit and other characters must match exactly. After this
    // check std::stoi only sees digits, so it cannot throw here.
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != shape[i]) return std::nullopt;
    auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                              day{static_cast<unsigned>(number(8, 2))}};
    const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
    // The shape alone would let through day 30 of February or hour 24; both are refused here.
    if (!date.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{m} + seconds{s};
}

// Everything but letters, digits and "-._~" is written as %XX, byte by byte.
std::string PercentEncoded(const std::string& text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, so bytes above 127 give a high half of 8 to 15 and not a negative index. A
    // space, byte 0x20, becomes "%20".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) out += static_cast<char>(c);
        else out += {'%', hex[c >> 4], hex[c & 15]};
    }
    return out;
}
}  // namespace

TovixSdk* TovixSdk::Instance() {
    // Covers callers that arrive before Awake has run, and searches again once the held instance
    // is gone.
    if (!State().instance) State().instance = engine::Ref<TovixSdk>(engine::Object::FindObjectOfType<TovixSdk>());
    return State().instance.get();
}

void TovixSdk::ShowInterstitial() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) curTime = engine::Time::time();
}

void TovixSdk::PlayVideo(Action videoComplete, engine::Object* owner) {
    KVADManager::ShowVideo(std::move(videoComplete), owner);
}

// A dev_name of "A B" gives an address ending in "?id=A%20B".
std::string TovixSdk::MoreGameAddress() const { return developerPage + "?id=" + PercentEncoded(dev_name); }

void TovixSdk::OpenMoreGame() { engine::Application::OpenURL(MoreGameAddress()); }

// The finished and skipped handlers are unnamed because they never run; onContinue runs last, so a
// caller waiting on it is not left hanging.
void TovixSdk::ShowAd(const std::string& zoneID, const Action&, const Action&, const Action& handleFailed,
                      const Action& onContinue) {
    engine::Debug::Log("The ad '" + zoneID + "' was not shown: this build has no advert network.");
    if (handleFailed) handleFailed();
    if (onContinue) onContinue();
}

void TovixSdk::SetLastWatchTime() {
    // Cut to whole seconds because the text form holds no fractions; the value in memory then
    // equals the one read back at the next start.
    State().nextWatchDateTime = floor<seconds>(Now()) + seconds{static_cast<int>(collingDownTime)};
    engine::PlayerPrefs::SetString(watchVideoTimeTag, UtcText(State().nextWatchDateTime));
}

// Strictly later: at the exact end moment the cool-down still holds.
bool TovixSdk::IsCoolingDownOver() { return Now() > State().nextWatchDateTime; }

std::string TovixSdk::GetCoolingDownTime() {
    // Rounded down, so just after a watch 3599.4 seconds become 3599 and show as "59:59"; 125
    // seconds show as "02:05". Past the end the difference is negative and is raised to 0.
    const auto left = floor<seconds>(State().nextWatchDateTime - Now());
    const long long total = std::max<long long>(left.count(), 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
    return text;
}

void TovixSdk::InitVideoAd() {
    const std::string stored = engine::PlayerPrefs::GetString(watchVideoTimeTag);
    // Missing or malformed text falls back to the current second, which Now() passes almost at
    // once, so a bad value does not lock the player out of videos.
    State().nextWatchDateTime = ParseUtc(stored).value_or(floor<seconds>(Now()));
}

void TovixSdk::OnInit() {
    // The flag is in the static state, not the object, so a later instance does not load the end
    // time again until a static reset.
    if (!State().IsAdInitDone) {
        State().IsAdInitDone = true;
        InitVideoAd();
    }
    if (!moregameObj.empty())
        curMoreGameObj = engine::Ref<engine::GameObject>(engine::Templates::Instantiate(moregameObj));
}

void TovixSdk::Reflect(engine::Reflection<TovixSdk>& r) {
    r.Field("moregameObj", &TovixSdk::moregameObj)
        .Field("dev_name", &TovixSdk::dev_name)
        .Field("developerPage", &TovixSdk::developerPage)
        .Method("ShowInterstitial", &TovixSdk::ShowInterstitial)
        .Method("OpenMoreGame", &TovixSdk::OpenMoreGame);
}

void TovixSdk::Awake() {
    gameObject()->name = "TovixSdk";
    // Instance() may already have found this very object before its Awake, so only a different
    // holder makes this one a duplicate.
    if (State().instance && State().instance.get() != this) {
        engine::Object::DestroyImmediate(gameObject());
        // Returns at once, so the destroyed duplicate neither takes over the static reference nor
        // is kept across scene loads.
        return;
    }
    State().instance = engine::Ref<TovixSdk>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TovixSdk::Start() { OnInit(); }

ENGINE_REGISTER_COMPONENT(TovixSdk);

}  // namespace game
