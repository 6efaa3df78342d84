/*
 * Checks that a content name cannot lead a loader out of its folder. The fixture builds a content
 * folder with two decoy files one level above it and starts a runtime on that folder. The tests
 * then reach the name check from three sides: names passed straight to loaders, names read from
 * inside content files, and direct calls to SafeJoin. A refused load must both give no result and
 * log a message that quotes the name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/content_files.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physic_material.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/services/content_file.h"
#include "engine/services/resources.h"
#include "engine/ui/font.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

// A content folder with a secret file just outside it, which no name may reach.
struct SafeNames : ::testing::Test {
    TempFolder root;
    std::string content = root / "content";
    // Members are built in declaration order, so root and content must stay above rt, which reads
    // both while it is being built.
    engine::Runtime rt{{.dataDir = root / "data", .contentDir = content}};

    SafeNames() {
        // std::ofstream does not create missing directories, so without these folders a later
        // Write would leave no file.
        for (const char* folder : {"audio", "sprites", "materials", "textures", "resources"})
            std::filesystem::create_directories(content + "/" + folder);
        // Sits where a climbing name would land: from content/audio, "../../secret" plus ".json"
        // is root/secret.json. Because the file exists, a loader that followed the name would not
        // stop merely for want of a file.
        std::ofstream(root / "secret.json") << R"({"length": 1})";
        std::ofstream(root / "secret.png") << "not a picture";
    }
    void Write(const std::string& file, const std::string& text) { std::ofstream(content + "/" + file) << text; }
};

TEST_F(SafeNames, EveryLoaderRefusesNamesThatLeaveItsFolder) {
    using Load = std::function<bool(const std::string&)>;
    // Brings loaders with different return types down to one bool, true meaning that something was
    // loaded. SceneFile gives a path and not an object, so there an empty path counts as refusal.
    const struct {
        const char* kind;
        Load load;
    } loaders[] = {
        {"texture", [](auto& n) { return engine::Assets::Load<engine::Texture2D>(n) != nullptr; }},
        {"material", [](auto& n) { return engine::Assets::Load<engine::Material>(n) != nullptr; }},
        {"animator controller", [](auto& n) { return engine::Assets::Load<engine::AnimatorController>(n) != nullptr; }},
        {"clip", [](auto& n) { return engine::Assets::Load<engine::AnimationClip>(n) != nullptr; }},
        {"audio clip", [](auto& n) { return engine::Assets::Load<engine::AudioClip>(n) != nullptr; }},
        {"sprite", [](auto& n) { return engine::Assets::Load<engine::Sprite>(n) != nullptr; }},
        {"font", [](auto& n) { return engine::Assets::Load<engine::Font>(n) != nullptr; }},
        {"physic material", [](auto& n) { return engine::Assets::Load<engine::PhysicMaterial>(n) != nullptr; }},
        {"text", [](auto& n) { return engine::Resources::LoadText(n) != nullptr; }},
        {"settings", [](auto& n) { return engine::Resources::LoadSettings(n) != nullptr; }},
        {"scene", [](auto& n) { return !engine::ContentFiles::SceneFile(n).empty(); }},
    };
    // "a//b" climbs nowhere but has an empty part, and "..\\secret" uses the other separator; both
    // must be refused like the plain climbs and the absolute path.
    for (const char* name : {"../../secret", "../../../../../../etc/passwd", "/etc/passwd", "ok/../../../secret",
                             "..\\secret", "a//b"}) {
        for (const auto& loader : loaders) {
            SCOPED_TRACE(std::string(loader.kind) + " " + name);
            // A new capture for each pair, so a message logged for one loader cannot satisfy the
            // check of the next.
            engine::LogCapture log;
            bool loaded = false;
            try {
                loaded = loader.load(name);
            } catch (const std::exception& e) {
                // A loader may refuse by throwing instead of returning null. Logging the exception
                // text lets the message check below cover both ways.
                engine::Debug::LogError(e.what());
            }
            EXPECT_FALSE(loaded);
            EXPECT_TRUE(log.Contains(std::string("'") + name + "' is not a safe content name"));
        }
    }
}

TEST_F(SafeNames, NamesInsideContentFilesAreRefusedWithTheFileAndField) {
    const struct {
        const char* file;
        const char* text;
        std::function<bool()> load;
        const char* says;
    } cases[] = {
        {"audio/Shot.json", R"({"length": 1, "file": "../../../../../../etc/passwd"})",
         [] { return engine::Assets::Load<engine::AudioClip>("Shot") != nullptr; },
         "audio/Shot.json: /file: '../../../../../../etc/passwd' is not a safe content name"},
        {"sprites/Icon.json", R"({"texture": "../../secret"})",
         [] { return engine::Assets::Load<engine::Sprite>("Icon") != nullptr; },
         "sprites/Icon.json: /texture: '../../secret' is not a safe content name"},
        {"materials/Red.json", R"({"mainTexture": "../../secret"})",
         [] { return engine::Assets::Load<engine::Material>("Red") != nullptr; },
         "materials/Red.json: mainTexture: no asset named '../../secret'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, c.text);
        engine::LogCapture log;
        EXPECT_FALSE(c.load());
        EXPECT_TRUE(log.Contains(c.says)) << (log.entries().empty() ? "" : log.entries().back().message);
    }
}

TEST_F(SafeNames, PlainRelativeNamesStillJoin) {
    std::string error;
    EXPECT_EQ(engine::SafeJoin("/data", "ui/Credits", error), "/data/ui/Credits");
    EXPECT_EQ(engine::SafeJoin("/data", "Level 1 (copy)", error), "/data/Level 1 (copy)");
    // An empty name yields no path, and the reason comes back through error.
    EXPECT_FALSE(engine::SafeJoin("/data", "", error));
    EXPECT_EQ(error, "'' is not a safe content name");
    // LoadText adds the folder and extension itself: "Notes" reads resources/Notes.txt.
    Write("resources/Notes.txt", "hello");
    EXPECT_EQ(engine::Resources::LoadText("Notes")->text, "hello");
}

}  // namespace
}  // namespace engine_test
