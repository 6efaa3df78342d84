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

// Boots the game headless and plays random input through every scene of the build list in turn, a slice of
// simulated time each, round and round until the time is up. When the game quits it is started again on the
// same data folder, as a player would. What went wrong is collected, not thrown.
class Soak {
public:
    explicit Soak(SoakOptions options);

    // The problems found: log errors and warnings not on the expected list, refused content, a preference
    // file that doesn't load. Empty for a clean run.
    std::vector<std::string> Run();

    int restarts() const { return restarts_; }
    int slices() const { return slices_; }

private:
    void Boot();
    void PlaySlice(const std::string& scene, double seconds);
    void Collect(engine::LogCapture& log);
    void CheckPreferences();

    SoakOptions options_;
    std::mt19937 random_;
    RandomInput input_;
    std::unique_ptr<engine::Runtime> rt_;
    std::unique_ptr<engine::LogCapture> log_;
    std::vector<std::string> problems_;
    std::set<std::string> reported_;
    int restarts_ = 0;
    int slices_ = 0;
};

// Warnings and errors a healthy run may log, by a piece of their text.
const std::vector<std::string>& ExpectedMessages();

}  // namespace soak
