#include "tests/soak/soak.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/player_prefs.h"
#include "engine/services/preference_store.h"
#include "game/core/back_button.h"

namespace soak {
namespace {

constexpr float kFrame = 1.f / 60.f;
// Each scene gets a share of the run, long enough to get somewhere and short enough that all come round.
constexpr double kShortestSlice = 5.0, kLongestSlice = 30.0;
// Longer than this at a time scale of 0 with no panel open, the player sees a game that hangs.
constexpr double kLongestStill = 3.0;

bool Expected(const std::string& message) {
    return std::any_of(ExpectedMessages().begin(), ExpectedMessages().end(),
                       [&](const std::string& part) { return message.find(part) != std::string::npos; });
}

}  // namespace

// Empty while a clean run logs no warning at all; a warning the game gives for a good reason goes here with it.
const std::vector<std::string>& ExpectedMessages() {
    static const std::vector<std::string> expected = {};
    return expected;
}

Soak::Soak(SoakOptions options) : options_(std::move(options)), random_(options_.seed), input_(random_) {}

std::vector<std::string> Soak::Run() {
    Boot();
    const std::vector<std::string> scenes = engine::SceneManager::buildList();
    const double slice = std::clamp(options_.seconds / scenes.size(), kShortestSlice, kLongestSlice);
    for (double left = options_.seconds; left > 0; left -= slice, ++slices_) {
        if (slices_ > 0) Boot();
        PlaySlice(scenes[slices_ % scenes.size()], std::min(slice, left));
        ShutDown();
    }
    return problems_;
}

// As the game starts: the first scene of the build list holds what every other scene needs. Every start draws
// its own seed for the game, so no two slices play the same.
void Soak::Boot() {
    engine::RuntimeOptions options;
    options.seed = random_();
    options.dataDir = options_.dataDir;
    options.contentDir = options_.contentDir;
    rt_ = std::make_unique<engine::Runtime>(options);
    log_ = std::make_unique<engine::LogCapture>();
    engine::Application::SetUrlOpener("true");  // links open nothing on the machine that runs the soak
    std::string error;
    if (!engine::Content::Install(error)) problems_.push_back("content: " + error);
    engine::PlayerPrefs::SetInt("touch", static_cast<int>(random_() % 2));  // half the starts as on a phone
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ProcessPending();
    rt_->RunFrames(2);
    stillFor_ = 0.0;
}

// As the player leaves the game; the preferences it saved must load at the next start.
void Soak::ShutDown() {
    input_.ReleaseAll();
    if (!rt_->quitRequested()) engine::Application::Quit();
    Collect(*log_);
    if (const int refused = engine::Content::errorCount())
        Report("refused", std::to_string(refused) + " scene or template load(s) refused");
    log_.reset();
    rt_.reset();
    CheckPreferences();
}

// Each slice starts the game on its scene, as the command line's --scene does: the scenes are reached the
// way the game reaches them, never by a jump no player could make (out of the upgrade shop past its close).
void Soak::PlaySlice(const std::string& scene, double seconds) {
    if (engine::SceneManager::GetActiveScene().name != scene) engine::SceneManager::LoadScene(scene);
    for (double left = seconds; left > 0; left -= kFrame) {
        input_.Step();
        rt_->Frame(kFrame);
        if (left == seconds && engine::SceneManager::GetActiveScene().name != scene)
            Report("load " + scene, "scene '" + scene + "' didn't load; '" +
                                        engine::SceneManager::GetActiveScene().name + "' is active");
        Collect(*log_);
        WatchForStandstill();
        if (!rt_->quitRequested()) continue;
        // The game quit: it is started again on the same data, so the saved state must carry it.
        ShutDown();
        ++restarts_;
        Boot();
        engine::SceneManager::LoadScene(scene);
    }
}

void Soak::Collect(engine::LogCapture& log) {
    for (const engine::LogEntry& e : log.entries()) {
        const bool problem = e.type == engine::LogType::Warning || e.type == engine::LogType::Error;
        if (!problem || Expected(e.message)) continue;
        std::string where = " [" + engine::SceneManager::GetActiveScene().name + ", frame " +
                            std::to_string(rt_->clock.frameCount) + "]";
        if (e.context) where = " on '" + e.context->name + "'" + where;
        Report(e.message, (e.type == engine::LogType::Error ? "error: " : "warning: ") + e.message + where);
    }
    log.Clear();
}

// A stopped clock is what a panel does; a stopped clock with nothing on screen to resume it is a hang.
void Soak::WatchForStandstill() {
    const bool still = engine::Time::timeScale() == 0.f && game::BackButton::PopupCount() == 0;
    stillFor_ = still ? stillFor_ + kFrame : 0.0;
    if (stillFor_ < kLongestStill) return;
    Report("standstill", "the game stood still for " + std::to_string(static_cast<int>(kLongestStill)) +
                             " s with no panel open [" + engine::SceneManager::GetActiveScene().name + ", frame " +
                             std::to_string(rt_->clock.frameCount) + "]");
    stillFor_ = 0.0;
}

// The saved preferences read back as the next start would read them.
void Soak::CheckPreferences() {
    const std::string path = options_.dataDir + "/" + engine::PreferenceStore::kFileName;
    std::string error;
    const std::optional<std::string> text = engine::Files::ReadAll(path, &error);
    if (!text) Report("preferences", "preferences: " + path + " can't be read: " + error);
    else if (!engine::PreferenceStore::Parse(*text)) Report("preferences", "preferences: " + path + " doesn't load");
}

// Once for each kind is enough to go on: a fault repeats every frame.
void Soak::Report(const std::string& kind, std::string problem) {
    if (reported_.insert(kind).second) problems_.push_back(std::move(problem));
}

}  // namespace soak
