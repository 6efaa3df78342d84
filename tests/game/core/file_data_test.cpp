/*
 * Checks how FileData saves values as JSON files under a root folder and loads them back, and how
 * JsonArray wraps a bare array in an object. The fixture gives each test its own temporary folder,
 * which also serves as the runtime's data directory. Failures are judged both by the empty result
 * and by what an engine::LogCapture in scope has collected.
 */
#include "game/core/file_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/runtime.h"
#include "game/core/json_array.h"

namespace {

namespace fs = std::filesystem;
using game::FileData;
using game::JsonArray;

// Reflect lists the JSON keys a file may hold; a key outside these three, such as "size", counts
// as damage below. The defaulted equality lets a whole value be compared after a round trip.
struct Horde {
    std::string name;
    int count = 0;
    std::vector<float> delays;
    static void Reflect(engine::Reflection<Horde>& r) {
        r.Field("name", &Horde::name).Field("count", &Horde::count).Field("delays", &Horde::delays);
    }
    friend bool operator==(const Horde&, const Horde&) = default;
};

class FileDataTest : public ::testing::Test {
protected:
    // mkdtemp rewrites the X characters in place, so the pattern must be a writable string. This
    // member must stay above rt, whose options read it while the fixture is being constructed.
    std::string dir = [] {
        std::string pattern = (fs::temp_directory_path() / "filedata-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()));
    }();
    engine::Runtime rt{[this] {
        engine::RuntimeOptions options;
        options.dataDir = dir;
        return options;
    }()};

    ~FileDataTest() override { fs::remove_all(dir); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller loads it.
    void WriteRaw(const std::string& name, const std::string& text) { std::ofstream(fs::path(dir) / name) << text; }
};

TEST_F(FileDataTest, RootsAndPaths) {
    EXPECT_EQ(FileData(FileData::Root::PersistentData).PathFromName("enemies"),
              (fs::path(dir) / "enemies.json").string());
    EXPECT_EQ(FileData("a").FilePath(), "a");
    EXPECT_EQ(FileData("levels", "/root").FilePath(), "/root/levels");
    EXPECT_FALSE(FileData(FileData::Root::ApplicationData).FilePath().empty());
}

TEST_F(FileDataTest, SavesPrettyJsonAndLoadsItBack) {
    FileData files(dir);
    const Horde horde{"north", 3, {0.5f, 2.f}};
    ASSERT_TRUE(files.Save("horde", horde));
    EXPECT_EQ(files.Load<Horde>("horde"), horde);

    std::ifstream in(files.PathFromName("horde"));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Pins the indentation of four spaces and the space after the colon, which compact output
    // would lack.
    EXPECT_NE(text.find("\n    \"count\": 3"), std::string::npos) << text;

    const std::vector<Horde> hordes = {horde, {"south", 1, {}}};
    ASSERT_TRUE(files.Save("hordes", hordes));
    EXPECT_EQ(files.LoadArray<Horde>("hordes"), hordes);
}

TEST_F(FileDataTest, MissingFilesAreEmptyAndDamagedOnesLogTheFile) {
    FileData files(dir);
    EXPECT_FALSE(files.Load<Horde>("nothing"));
    EXPECT_TRUE(files.LoadArray<Horde>("nothing").empty());

    // The numbers fail at different stages: 1e400 is too large even for a double, so parsing stops
    // there, while 5000000000 and 1e300 parse but do not fit the int and float fields.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {{"{ not json", "damaged.json"},
                 {"{\"size\": 1}", "unknown field 'size'"},
                 {"{\"count\": \"three\"}", "count: expected an integer"},
                 {"", "damaged.json"},
                 {"{\"count\": 1e400}", "number overflow parsing '1e400'"},
                 {"{\"count\": 5000000000}", "count: integer 5000000000 is out of range"},
                 {"{\"delays\": [1e300]}", "delays: [0]: number 1e+300 is out of range"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteRaw("damaged.json", c.text);
        engine::LogCapture log;
        EXPECT_FALSE(files.Load<Horde>("damaged"));
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_NE(log.entries()[0].message.find(c.error), std::string::npos) << log.entries()[0].message;
    }
    // A folder with the file's name exists but cannot be read as one, so it is an error and not a
    // missing file.
    fs::create_directory(fs::path(dir) / "folder.json");
    engine::LogCapture log;
    EXPECT_FALSE(files.Load<Horde>("folder"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(FileDataTest, AFailedWriteIsReportedAndLogged) {
    std::ofstream(fs::path(dir) / "blocker") << "a file where a folder should be";
    FileData files((fs::path(dir) / "blocker").string());
    engine::LogCapture log;
    EXPECT_FALSE(files.Save("horde", Horde{"lost", 2, {}}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_FALSE(files.Load<Horde>("horde"));
}

TEST_F(FileDataTest, NamesThatLeaveTheFolderAreRefused) {
    // The root lies one level below dir, so "../outside" would reach the real outside.json written
    // next. A refusal therefore cannot be mistaken for a missing file.
    FileData files(dir + "/saves");
    WriteRaw("outside.json", "{\"count\": 1}");
    for (const char* name : {"../outside", "/etc/passwd", "a/../../outside", "a\\b"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        EXPECT_FALSE(files.Load<Horde>(name));
        EXPECT_FALSE(files.Save(name, Horde{"x", 1, {}}));
        // One error comes from Load and one from Save.
        EXPECT_EQ(log.Count(engine::LogType::Error), 2);
        EXPECT_TRUE(log.Contains("is not a safe content name"));
    }
    EXPECT_TRUE(files.Save("north/horde", Horde{"x", 1, {}}));
    EXPECT_TRUE(files.Load<Horde>("north/horde"));
}

TEST(JsonArray, WrapsTheArrayInAnItemsObject) {
    EXPECT_EQ(JsonArray::ToJson(std::vector<int>{4, 5}, false), "{\"Items\":[4,5]}");
    EXPECT_EQ(JsonArray::FromJson<int>("{\"Items\":[4,5]}"), (std::vector<int>{4, 5}));
    // A million open brackets must end in one logged error, not in exhausted stack from nested
    // parsing.
    const std::string deep = std::string(1'000'000, '[');
    for (const char* bad : {"[4,5]", "{\"Item\":[1]}", "{\"Items\":[\"x\"]}", "nope", "{\"Items\":[1e400]}", deep.c_str()}) {
        SCOPED_TRACE(bad);
        engine::Runtime rt;
        engine::LogCapture log;
        EXPECT_TRUE(JsonArray::FromJson<int>(bad).empty());
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    }
}

}  // namespace
