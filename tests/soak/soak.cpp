#include "tests/soak/soak.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/preference_store.h"

namespace soak {
namespace {

constexpr float kFrame = 1.f / 60.f;
// Each scene gets a share of the run, long enough to get somewhere and short enough that all come round.
constexpr double kShortestSlice = 5.0, kLongestSlice = 30.0;

bool Expected(const std::string& message) {
    return std::any_of(ExpectedMessages().begin(), ExpectedMessages().end(),
                       [&](const std::string& part) { return message.find(part) != std::string::npos; });
}

}  // namespace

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
        const std::string& scene = scenes[slices_ % scenes.size()];
        PlaySlice(scene, std::min(slice, left));
    }
    input_.ReleaseAll();
    const int refused = engine::Content::errorCount();
    if (refused) problems_.push_back(std::to_string(refused) + " scene or template load(s) refused");
    engine::Application::Quit();
    Collect(*log_);
    log_.reset();
    rt_.reset();
    CheckPreferences();
    return problems_;
}

// As the game starts: the first scene of the build list holds what every other scene needs.
void Soak::Boot() {
    engine::RuntimeOptions options;
    options.seed = options_.seed;
    options.dataDir = options_.dataDir;
    rt_ = std::make_unique<engine::Runtime>(options);
    log_ = std::make_unique<engine::LogCapture>();
    std::string error;
    if (!engine::Content::Install(error)) problems_.push_back("content: " + error);
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ProcessPending();
    rt_->RunFrames(2);
}

void Soak::PlaySlice(const std::string& scene, double seconds) {
    if (engine::SceneManager::GetActiveScene().name != scene) engine::SceneManager::LoadScene(scene);
    for (double left = seconds; left > 0; left -= kFrame) {
        input_.Step();
        rt_->Frame(kFrame);
        if (left == seconds && engine::SceneManager::GetActiveScene().name != scene)
            problems_.push_back("scene '" + scene + "' didn't load; '" + engine::SceneManager::GetActiveScene().name +
                                "' is active");
        Collect(*log_);
        if (!rt_->quitRequested()) continue;
        // The game quit: it is started again on the same data, so the saved state must carry it.
        input_.ReleaseAll();
        log_.reset();
        rt_.reset();
        ++restarts_;
        Boot();
        engine::SceneManager::LoadScene(scene);
    }
}

void Soak::Collect(engine::LogCapture& log) {
    for (const engine::LogEntry& e : log.entries()) {
        if (e.type == engine::LogType::Log || Expected(e.message)) continue;
        if (!reported_.insert(e.message).second) continue;  // once is enough to go on
        std::string where = " [" + engine::SceneManager::GetActiveScene().name + ", frame " +
                            std::to_string(rt_->clock.frameCount) + "]";
        if (e.context) where = " on '" + e.context->name + "'" + where;
        problems_.push_back((e.type == engine::LogType::Error ? "error: " : "warning: ") + e.message + where);
    }
    log.Clear();
}

// The saved preferences read back as the next start would read them.
void Soak::CheckPreferences() {
    const std::string path = options_.dataDir + "/" + engine::PreferenceStore::kFileName;
    std::string error;
    const std::optional<std::string> text = engine::Files::ReadAll(path, &error);
    if (!text) problems_.push_back("preferences: " + path + " can't be read: " + error);
    else if (!engine::PreferenceStore::Parse(*text)) problems_.push_back("preferences: " + path + " doesn't load");
}

}  // namespace soak
