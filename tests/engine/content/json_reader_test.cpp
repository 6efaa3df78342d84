/*
 * Checks the limits that ParseJson sets on size, nesting and number range, and that the engine's
 * content readers respect them. The first tests call the parser and WholeNumber directly. The
 * Readers fixture then writes one damaged file at a time into a temporary content folder, starts a
 * runtime on it and asks the matching loader for it. A refusal must name both the file and the
 * reason, while damaged preferences are dropped and the runtime starts with none.
 */
#include "engine/content/json_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/project_settings.h"
#include "engine/content/scene_files.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_map.h"
#include "engine/physics/physic_material.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/services/player_prefs.h"
#include "engine/services/preference_store.h"
#include "engine/services/resources.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

using engine::ParseJson;

TEST(JsonReader, RefusesWhatTheLibraryWouldThrowOrBuildWithoutEnd) {
    // The sizes pick which limit is hit. A million brackets stay under the byte limit, so depth is
    // reported; 257 balanced pairs are one level too deep; 9 << 20 is 9437184 spaces, over the
    // 8388608 allowed.
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"1e400", "number overflow"},
        {R"({"speed": [1, -1e400]})", "number overflow"},
        {R"({"a": )", "not valid JSON"},
        {"", "not valid JSON"},
        {"[1] [2]", "not valid JSON"},
        {std::string(1'000'000, '['), "nested deeper than 256"},
        {std::string(257, '[') + std::string(257, ']'), "nested deeper than 256"},
        {std::string(9 << 20, ' ') + "1", "larger than 8388608 bytes"},
    };
    for (const auto& c : cases) {
        // Shortened because some of the texts run to megabytes.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    // Exactly 256 levels is still accepted, so the limit is inclusive.
    auto deepest = ParseJson(std::string(256, '[') + std::string(256, ']'), error);
    ASSERT_TRUE(deepest) << error;
    EXPECT_TRUE(deepest->is_array());
    // The text has two bytes and the limit is one, which shows that a caller can lower it.
    EXPECT_FALSE(ParseJson("[]", error, {.maxBytes = 1}));
}

TEST(JsonReader, WholeNumbersAreNeverNarrowed) {
    EXPECT_EQ(engine::WholeNumber<int>(nlohmann::json(2147483647)), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
    // wider type.
    EXPECT_EQ(engine::WholeNumber<int>(nlohmann::json(-2147483648LL)), -2147483647 - 1);
    EXPECT_FALSE(engine::WholeNumber<int>(nlohmann::json(2147483648LL)));
    // This is 2^64 - 1; a plain cast to a signed type would turn it into -1 and let it pass as a
    // small number.
    EXPECT_FALSE(engine::WholeNumber<int>(nlohmann::json(18446744073709551615ULL)));
    // A cast would wrap this to 4294967295.
    EXPECT_FALSE(engine::WholeNumber<unsigned>(nlohmann::json(-1)));
    EXPECT_FALSE(engine::WholeNumber<int>(nlohmann::json(1.5)));
}

// A content folder and a data folder of our own, one damaged file at a time.
struct Readers : ::testing::Test {
    TempFolder content, data;
    void Write(const std::string& file, const std::string& text) {
        // Creates the subfolder on demand, since the content folder does not start with scenes,
        // audio and the rest.
        std::filesystem::create_directories(std::filesystem::path(content / file).parent_path());
        std::ofstream(content / file) << text;
    }
};

TEST_F(Readers, EveryReaderRefusesAnUnreadableNumberAndAbsurdNesting) {
    struct Reader {
        const char* file;
        // Loads the file; false when it was refused. error gets what the reader returns instead of logging.
        std::function<bool(Readers&, std::string& error)> load;
    };
    // The scene and project readers hand back their error text; the others ignore the string, and
    // their message is taken from the log.
    const Reader readers[] = {
        {"scenes/Bad.json", [](Readers&, std::string& e) { return engine::SceneFiles::Load("Bad", e); }},
        {"project.json",
         [](Readers& r, std::string& e) { return engine::ProjectSettings::Current().Read(r.content / "project.json", e); }},
        {"materials/Bad.json", [](Readers&, std::string&) { return engine::Assets::Load<engine::Material>("Bad") != nullptr; }},
        {"animators/Bad.json",
         [](Readers&, std::string&) { return engine::Assets::Load<engine::AnimatorController>("Bad") != nullptr; }},
        {"clips/Bad.json", [](Readers&, std::string&) { return engine::Assets::Load<engine::AnimationClip>("Bad") != nullptr; }},
        {"audio/Bad.json", [](Readers&, std::string&) { return engine::Assets::Load<engine::AudioClip>("Bad") != nullptr; }},
        {"sprites/Bad.json", [](Readers&, std::string&) { return engine::Assets::Load<engine::Sprite>("Bad") != nullptr; }},
        {"physic_materials/Bad.json",
         [](Readers&, std::string&) { return engine::Assets::Load<engine::PhysicMaterial>("Bad") != nullptr; }},
        {"resources/Bad.json", [](Readers&, std::string&) { return engine::Resources::LoadSettings("Bad") != nullptr; }},
        {"input.json",
         [](Readers& r, std::string&) { return engine::InputMap::Load(r.content / "input.json").axes.size() > 0; }},
    };
    // The first text mixes keys from several formats, so that one damaged file can serve all the
    // readers. Its number fails while parsing, before a reader looks at the keys.
    const struct {
        std::string text;
        const char* says;
    } damage[] = {
        {R"({"length": 1e400, "axes": [], "objects": [], "buildList": ["A"]})", "number overflow parsing '1e400'"},
        {std::string(1'000'000, '['), "nested deeper than 256"},
    };
    for (const auto& d : damage) {
        for (const Reader& reader : readers) {
            SCOPED_TRACE(std::string(reader.file) + " with " + d.text.substr(0, 20));
            Write(reader.file, d.text);
            // A new runtime for each pair of reader and damage, so nothing loaded in an earlier
            // round can answer for this file.
            engine::Runtime rt({.dataDir = data.path(), .contentDir = content.path()});
            engine::LogCapture log;
            std::string error;
            EXPECT_FALSE(reader.load(*this, error));
            // Uses the returned error if there is one, otherwise the last log entry; if both are
            // missing the text is empty and the checks below fail.
            std::string said = error.empty() && !log.entries().empty() ? log.entries().back().message : error;
            EXPECT_NE(said.find(reader.file), std::string::npos) << said;
            EXPECT_NE(said.find(d.says), std::string::npos) << said;
            // Removed so that the next reader's runtime meets no damage but its own.
            std::filesystem::remove(content / reader.file);
        }
    }
}

TEST_F(Readers, DamagedPreferencesFallBackToEmpty) {
    // 5000000000 is valid JSON but above the int maximum of 2147483647, so it has to be refused
    // rather than cut down. In the first two cases the key "a" is present in the file, yet must
    // not be found afterwards.
    const struct {
        std::string text;
        const char* name;
    } cases[] = {
        {R"({"int": {"a": 1e400}, "float": {}, "string": {}})", "a number no double holds"},
        {R"({"int": {"a": 5000000000}, "float": {}, "string": {}})", "a whole number beyond int"},
        {std::string(25'000'000, '['), "25 million brackets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(data / engine::PreferenceStore::kFileName) << c.text;
        // Capturing starts before the runtime is built, so a message logged during start-up is
        // caught as well.
        engine::LogCapture log;
        engine::Runtime rt({.dataDir = data.path(), .contentDir = content.path()});
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("a"));
        EXPECT_TRUE(log.Contains("damaged"));
    }
    std::string error;
    // 25 million bytes exceed the default limit of 8388608, so size is reported here and not
    // depth.
    EXPECT_FALSE(ParseJson(std::string(25'000'000, '['), error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine_test
