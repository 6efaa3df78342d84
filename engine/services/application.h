#pragma once
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// The running program: its folders, quitting, pausing, opening links and the platform it runs on.
class Application {
public:
    // User data (preferences, saves): the runtime's data folder, else $VS_DATA_DIR, else the XDG data home.
    // Made on first use.
    static std::string persistentDataPath();
    // The content folder: the runtime's content folder, else $VS_CONTENT, else the build's own.
    static std::string dataPath();

    // Tells every behaviour, saves the preferences and asks the runtime to stop after this frame.
    static void Quit();
    // The host paused or resumed the game: every behaviour is told, then preferences are saved on pause.
    static void NotifyPaused(bool paused);

    // Only http, https and mailto links without spaces or control characters are opened. The link goes to the
    // desktop opener as one argument, never through a shell. True when the opener ended with status 0, or is
    // still running after kOpenerWaitSeconds (it stays with the browser it started); false with a warning when
    // it could not start or failed.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(const std::string& url);
    static constexpr double kOpenerWaitSeconds = 1.0;
    // The opener program, found on the PATH: xdg-open unless tests name another.
    static void SetUrlOpener(std::string program);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
};

}  // namespace engine
