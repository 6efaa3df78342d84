// The game reaches the libraries only through the engine: none of their headers is visible to game code,
// and no engine header it includes drags one in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/services/application.h"
#include "engine/ui/canvas.h"
#include "engine/window/window_driver.h"

#if __has_include(<btBulletDynamicsCommon.h>)
#error "game code can see Bullet; it stays behind engine/physics"
#endif
#if __has_include(<Recast.h>) || __has_include(<DetourCrowd.h>)
#error "game code can see Recast/Detour; they stay behind engine/nav"
#endif
#if __has_include(<SDL.h>)
#error "game code can see SDL2; it stays behind the engine's window, input and audio backends"
#endif
// epoxy and libcurl sit in the system folder, so an engine header that includes them is what would leak them.
#if defined(SDL_h_) || defined(EPOXY_GL_H) || defined(CURLINC_CURL_H)
#error "an engine header the game includes brings a library header with it"
#endif

namespace {

// glm's quatLookAt looks down -Z and its four-number constructor takes w first; game code uses the engine's
// LookRotation and named constructors instead.
TEST(Boundary, GameCodeBuildsRotationsOnlyThroughTheEngine) {
    const std::filesystem::path game = std::filesystem::path(VS_CONTENT_DIR).parent_path() / "game";
    const std::regex raw(R"(quatLookAt|glm::quat\s*[({]|glm::qua<|\bQuaternion\s*[({]\s*[^)}\s])");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            EXPECT_FALSE(std::regex_search(line, raw)) << entry.path().string() << ":" << number << ": " << line;
        ++files;
    }
    EXPECT_GT(files, 0) << "no game sources under " << game;
}

}  // namespace
