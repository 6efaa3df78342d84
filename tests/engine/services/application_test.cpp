/*
 * Checks opening links, choosing the data folder, quitting, and reading and writing files. For
 * links, a small shell script takes the place of the system's opener: it writes down the arguments
 * it received and then exits, dies or lingers as the case demands. The tests compare that record,
 * the return value of OpenURL and the number of warnings logged.
 */
#include "engine/services/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/files.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

using engine::Application;

// An opener program that notes how many arguments it got and each of them, then ends as told.
std::string MakeOpener(const TempFolder& folder, const std::string& ending) {
    std::string path = folder / "opener";
    // The arguments are recorded before the ending runs, so even a script that kills itself leaves
    // its record. The stream is a temporary and is closed before the script can be started.
    std::ofstream(path) << "#!/bin/sh\n"
                        << "printf '%s\\n' \"$#\" \"$@\" > '" << folder / "opened" << "'\n"
                        << ending << "\n";
    // Without the execute bit the script could not be run as a program.
    chmod(path.c_str(), 0755);
    return path;
}

// Reads the record and deletes it, so each case sees only its own. No file means the opener never
// ran, and the result is an empty string.
std::string Opened(const TempFolder& folder) {
    std::string text = engine::Files::ReadAll(folder / "opened").value_or("");
    std::filesystem::remove(folder / "opened");
    return text;
}

// An accepted link must arrive unchanged as a single argument, even with & and ; in it. Refused
// are other schemes, blanks or line breaks, a leading option, and http without its slashes; for
// these the opener is not run and one warning is logged.
TEST(Application, OpensOnlyPlainWebAndMailLinksAsOneArgument) {
    engine::Runtime rt;
    TempFolder folder;
    Application::SetUrlOpener(MakeOpener(folder, "exit 0"));
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/a?b=c&d=e;f", true},
        {"HTTP://example.com", true},
        {"mailto:team@example.com?subject=Hi", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://x.com/a b", false},
        {"https://x.com/\n--help", false},
        {"-e https://x.com", false},
        {"http:example.com", false},
        {"httpsx://example.com", false},
        {"", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.url);
        engine::LogCapture log;
        EXPECT_EQ(Application::OpenURL(k.url), k.opens);
        EXPECT_EQ(Opened(folder), k.opens ? "1\n" + std::string(k.url) + "\n" : "");
        EXPECT_EQ(log.Count(engine::LogType::Warning), k.opens ? 0 : 1);
    }
}

// A non-zero exit status or a fatal signal makes OpenURL return false with one warning that gives
// the cause. An opener that stays busy for 3 seconds still counts as success.
TEST(Application, OpenURLReportsWhatTheOpenerDid) {
    engine::Runtime rt;
    TempFolder folder;
    const std::string url = "mailto:team@example.com?subject=Feedback";
    struct Case {
        const char* ending;
        bool opened;
        const char* says;
    } cases[] = {
        {"exit 0", true, nullptr},
        {"exit 4", false, "exit status 4"},
        {"kill -9 $$", false, "stopped by signal 9"},
        {"exec sleep 3", true, nullptr},  // stays with the browser it started
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        Application::SetUrlOpener(MakeOpener(folder, c.ending));
        engine::LogCapture log;
        EXPECT_EQ(Application::OpenURL(url), c.opened);
        EXPECT_EQ(Opened(folder), "1\n" + url + "\n");
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.opened ? 0 : 1);
        if (c.says) {
            EXPECT_TRUE(log.Contains(c.says));
        }
    }
    // Here no process runs at all, so the message differs from that of an opener that ran and
    // failed.
    Application::SetUrlOpener(folder / "no-such-opener");
    engine::LogCapture log;
    EXPECT_FALSE(Application::OpenURL(url));
    EXPECT_TRUE(log.Contains("can't start"));
}

TEST(Application, DataFolderComesFromTheRuntimeThenTheEnvironment) {
    TempFolder folder;
    // Set for both blocks: the first shows that the Runtime's option wins over it, the second that
    // it applies when no option is given and that the folder gets created.
    setenv("VS_DATA_DIR", (folder / "from-env").c_str(), 1);
    {
        engine::Runtime rt({.dataDir = folder / "from-options", .contentDir = ""});
        EXPECT_EQ(Application::persistentDataPath(), folder / "from-options");
    }
    {
        engine::Runtime rt;
        EXPECT_EQ(Application::persistentDataPath(), folder / "from-env");
        EXPECT_TRUE(engine::Files::Exists(folder / "from-env"));
    }
    // The environment belongs to the whole process, so the variable would otherwise leak into
    // tests that run later.
    unsetenv("VS_DATA_DIR");
}

TEST(Application, QuitStopsTheRuntime) {
    engine::Runtime rt;
    Application::Quit();
    EXPECT_TRUE(rt.quitRequested());
    // Quit was requested before the first frame, so none of the three runs and frameCount stays 0.
    rt.RunFrames(3);
    EXPECT_EQ(rt.clock.frameCount, 0);
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
}

TEST(Files, WriteAllReplacesTheFileOrFailsWithAMessage) {
    TempFolder folder;
    ASSERT_TRUE(engine::Files::WriteAll(folder / "a.txt", "first"));
    ASSERT_TRUE(engine::Files::WriteAll(folder / "a.txt", "second"));
    EXPECT_EQ(engine::Files::ReadAll(folder / "a.txt"), "second");
    // A single entry after two writes: the second replaced the first and no helper file is left
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    std::string error;
    // The parent folder does not exist and is not created for the caller; the write fails and the
    // message names the path.
    EXPECT_FALSE(engine::Files::WriteAll(folder / "missing/a.txt", "x", &error));
    EXPECT_NE(error.find("missing/a.txt"), std::string::npos) << error;
    EXPECT_FALSE(engine::Files::ReadAll(folder / "nothing.txt"));
}

}  // namespace
}  // namespace engine_test
