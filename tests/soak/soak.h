#pragma once
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/soak/random_input.h"

namespace soak {

struct SoakOptions {
    unsigned seed = 1;
    double seconds = 120.0;  // simulated
    std::string dataDir;     // must exist
};

// Plays random input through every scene of the build list in turn, a slice of simulated time each, round and
// round until the time is up. Each slice starts the game headless on the same data folder; when the game quits
// it is started again, as a player would. What went wrong is collected, not thrown.
class Soak {
public:
    explicit Soak(SoakOptions options);

    // The problems found: log errors and warnings not on the expected list, refused content, a scene that
    // doesn't load, a game that stands still with nothing on screen, a preference file that doesn't load.
    // Empty for a clean run.
    std::vector<std::string> Run();

    int restarts() const { return restarts_; }  // the game quit by itself (the back key in the menu)
    int slices() const { return slices_; }

private:
    void Boot();
    void ShutDown();
    void PlaySlice(const std::string& scene, double seconds);
    void Collect(engine::LogCapture& log);
    void WatchForStandstill();
    void CheckPreferences();
    void Report(const std::string& kind, std::string problem);

    SoakOptions options_;
    std::mt19937 random_;
    RandomInput input_;
    std::unique_ptr<engine::Runtime> rt_;
    std::unique_ptr<engine::LogCapture> log_;
    std::vector<std::string> problems_;
    std::set<std::string> reported_;
    double stillFor_ = 0.0;  // seconds at a time scale of 0 with no panel open
    int restarts_ = 0;
    int slices_ = 0;
};

// Warnings and errors a healthy run may log, by a piece of their text.
const std::vector<std::string>& ExpectedMessages();

}  // namespace soak
