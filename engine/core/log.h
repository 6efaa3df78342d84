#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Object;

enum class LogType { Debug, Log, Warning, Error };

struct LogEntry {
    LogType type;
    std::string message;
    Ref<Object> context;
};

// The engine log. Messages print to stderr unless a LogCapture is active; debug traces only reach a capture.
class Debug {
public:
    // Traces written every frame: a capture keeps them, nothing prints them.
    static void LogDebug(std::string_view message, Object* context = nullptr);
    static void Log(std::string_view message, Object* context = nullptr);
    static void LogWarning(std::string_view message, Object* context = nullptr);
    static void LogError(std::string_view message, Object* context = nullptr);
    static void Write(LogType type, std::string_view message, Object* context);
};

// Collects log entries while alive (tests read them); nests, the innermost one collects.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    // True while some capture collects the log.
    static bool Active();
    int Count(LogType type) const;
    void Clear() { entries_.clear(); }

private:
    friend class Debug;
    std::vector<LogEntry> entries_;
    LogCapture* previous_;
};

}  // namespace engine
