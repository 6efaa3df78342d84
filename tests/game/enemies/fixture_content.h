#pragma once
#include <filesystem>

#include "engine/core/runtime.h"

namespace enemies_test {

// The enemies' own small content folder, tests/game/enemies/fixture, with its stand-in templates.
inline engine::RuntimeOptions FixtureContent() {
    engine::RuntimeOptions options;
    options.contentDir = (std::filesystem::path(__FILE__).parent_path() / "fixture").string();
    return options;
}

}  // namespace enemies_test
