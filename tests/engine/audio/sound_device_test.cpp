/*
 * Opens the sound device with the error stream redirected to a file, then checks that a machine
 * without a device gets one engine warning and no other output. The check is skipped where a
 * device does open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/files.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

// Sends what the process writes to its error stream, libraries included, to a file while it lives.
class StderrToFile {
public:
    // Keeps a duplicate of descriptor 2, so the destructor can put the original stream back.
    explicit StderrToFile(const std::string& path) : saved_(dup(2)) {
        std::fflush(stderr);
        FILE* f = std::fopen(path.c_str(), "w");
        dup2(fileno(f), 2);
        // Closes just the file's own descriptor; descriptor 2 is now a second handle to it and
        // stays open.
        std::fclose(f);
    }
    ~StderrToFile() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }

private:
    int saved_;
};

TEST(SoundDeviceTest, WithoutADeviceOneWarningAndNoLibraryNoise) {
    engine::Runtime rt;
    TempFolder scratch;
    std::string written = scratch / "stderr";
    engine::LogCapture log;
    bool opened = false;
    {
        StderrToFile quiet(written);
        opened = rt.Module<engine::AudioSystem>().OpenDevice();
    }
    if (opened) GTEST_SKIP() << "this machine has a sound device";
    // Read after the block has ended, so the stream is flushed and restored. The "?" makes an
    // unreadable file fail instead of passing as empty.
    EXPECT_EQ(engine::Files::ReadAll(written).value_or("?"), "");
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].type, engine::LogType::Warning);
    EXPECT_NE(log.entries()[0].message.find("runs silent"), std::string::npos) << log.entries()[0].message;
}

}  // namespace
}  // namespace engine_test
