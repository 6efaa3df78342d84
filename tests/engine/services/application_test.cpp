#include "engine/services/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/files.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

using engine::Application;

TEST(Application, OpensOnlyPlainWebAndMailLinksAsOneArgument) {
    engine::Runtime rt;
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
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
        opened.clear();
        EXPECT_EQ(Application::OpenURL(k.url), k.opens);
        EXPECT_EQ(opened, k.opens ? std::vector<std::string>{k.url} : std::vector<std::string>{});
        EXPECT_EQ(log.Count(engine::LogType::Warning), k.opens ? 0 : 1);
    }
}

TEST(Application, DataFolderComesFromTheRuntimeThenTheEnvironment) {
    TempFolder folder;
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
    unsetenv("VS_DATA_DIR");
}

TEST(Application, QuitStopsTheRuntime) {
    engine::Runtime rt;
    Application::Quit();
    EXPECT_TRUE(rt.quitRequested());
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    std::string error;
    EXPECT_FALSE(engine::Files::WriteAll(folder / "missing/a.txt", "x", &error));
    EXPECT_NE(error.find("missing/a.txt"), std::string::npos) << error;
    EXPECT_FALSE(engine::Files::ReadAll(folder / "nothing.txt"));
}

}  // namespace
}  // namespace engine_test
