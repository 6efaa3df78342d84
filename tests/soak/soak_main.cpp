// soak: plays random input through every scene of the game, headless, and reports what went wrong.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "tests/soak/soak.h"

namespace {

constexpr const char* kUsage =
    "usage: soak [--seconds S] [--seed N] [--data-dir DIR]\n"
    "  --seconds S     simulated seconds of play (default 120)\n"
    "  --seed N        the random input's seed (default: a fresh one, printed)\n"
    "  --data-dir DIR  keep the preferences there (default: a new temporary folder, removed after a clean run)\n";

// Options come as flag and value pairs, so with the program name argc must be odd: "soak --seed 7"
// gives 3. A lone last flag is skipped by the loop and then rejected by the parity test. On false,
// out may already be partly filled.
bool Parse(int argc, char** argv, soak::SoakOptions& out) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        char* end = nullptr;
        if (arg == "--seconds") out.seconds = std::strtod(argv[i + 1], &end);
        else if (arg == "--seed") out.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], &end, 10));
        else if (arg == "--data-dir") out.dataDir = argv[i + 1];
        else return false;
        // end stays null for --data-dir, so only numbers are checked: "12x" stops at the x, and a
        // value with no digits leaves end at its start.
        if (end && (*end || end == argv[i + 1])) return false;
    }
    return argc % 2 == 1 && out.seconds > 0;
}

std::string NewFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vs-soak-XXXXXX").string();
    // mkdtemp writes the real name over the X's in pattern itself.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    // Drawn before parsing, so that --seed can overwrite it.
    options.seed = std::random_device{}();
    if (!Parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Must be read before dataDir is filled in, because it decides whether the folder may be
    // deleted at the end. A folder named by the caller is left in place.
    const bool ownFolder = options.dataDir.empty();
    if (ownFolder) options.dataDir = NewFolder();
    std::printf("soak: seed %u, %.0f s; replay with: soak --seed %u --seconds %.0f\n", options.seed, options.seconds,
                options.seed, options.seconds);
    std::fflush(stdout);  // the seed must be out before a crash
    soak::Soak run(options);
    const std::vector<std::string> problems = run.Run();
    std::printf("soak: %d scene slices, %d restart(s) after the game quit\n", run.slices(), run.restarts());
    for (const std::string& p : problems) std::printf("soak: %s\n", p.c_str());
    if (!problems.empty()) {
        std::printf("soak: %zu problem(s); the data folder is kept: %s\n", problems.size(), options.dataDir.c_str());
        return 1;
    }
    // With an error code, a failed removal doesn't throw and a clean run still exits with 0.
    std::error_code ignored;
    if (ownFolder) std::filesystem::remove_all(options.dataDir, ignored);
    std::printf("soak: clean\n");
    return 0;
}
