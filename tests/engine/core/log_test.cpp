#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

// Every level reaches a capture with its type; without one, everything but the debug traces prints.
TEST(Log, DebugTracesReachACaptureButAreNeverPrinted) {
    {
        LogCapture log;
        Debug::LogDebug("trace");
        Debug::Log("note");
        ASSERT_EQ(log.entries().size(), 2u);
        EXPECT_EQ(log.entries()[0].type, LogType::Debug);
        EXPECT_EQ(log.Count(LogType::Debug), 1);
        EXPECT_EQ(log.Count(LogType::Log), 1);
    }
    testing::internal::CaptureStderr();
    Debug::LogDebug("trace");
    Debug::LogWarning("careful");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "warning: careful\n");
}
