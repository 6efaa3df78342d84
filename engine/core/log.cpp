/*
 * Every message passes through Debug::Write, which stores it in the current LogCapture or prints
 * it to stderr. g_capture points to the newest capture and each capture remembers the one before
 * it, which makes a stack. Captures therefore have to be destroyed in the reverse order of their
 * creation, as local variables are.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/object.h"

namespace engine {

namespace {
LogCapture* g_capture = nullptr;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Debug::LogDebug(std::string_view message, Object* context) { Write(LogType::Debug, message, context); }
void Debug::Log(std::string_view message, Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, Object* context) { Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, Object* context) { Write(LogType::Error, message, context); }

void Debug::Write(LogType type, std::string_view message, Object* context) {
    if (g_capture) {
        // A captured message is not printed, and outer captures do not see it. The text is copied
        // because the view may not outlive the call.
        g_capture->entries_.push_back({type, std::string(message), Ref<Object>(context)});
        return;
    }
    // Comes after the capture test; placed before it, debug traces would not reach a capture
    // either.
    if (type == LogType::Debug) return;
    // A string_view need not end in a zero byte, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Active() { return g_capture != nullptr; }

// Plain, case-sensitive substring search over entries of every type.
bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    int n = 0;
    for (const auto& e : entries_) n += e.type == type ? 1 : 0;
    return n;
}

}  // namespace engine
