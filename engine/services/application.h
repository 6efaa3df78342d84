#pragma once
#include <functional>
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
    // desktop opener as one argument, never through a shell.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(const std::string& url);
    // Tests replace the desktop opener to see what would be opened.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
};

}  // namespace engine
