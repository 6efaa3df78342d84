#pragma once
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace game {

// The game's adverts, rewarded videos and publisher services, all performed by the host activity. A call the
// host does not take logs "接口：" with the method and its argument form, and changes nothing in the game.
class KVADManager {
public:
    // The host call in its four forms: no arguments; the object the host answers to; that object and the method
    // it calls; and a value passed through for the host's use.
    static void ShowAD(const std::string& ADName);
    static void ShowAD(const std::string& ADName, const std::string& GameObjectName);
    static void ShowAD(const std::string& ADName, const std::string& GameObjectName, const std::string& Method);
    static void ShowAD(const std::string& ADName, const std::string& GameObjectName, const std::string& Method,
                       const std::string& CallbackValue);

    static void ShowTestNative() { ShowAD("ShowTestNative"); }
    static void ShowTestTable() { ShowAD("ShowTestChaPing"); }
    static void ShowADOnPlay() { ShowAD("ShowADOnPlay"); }
    static void ShowADOnAnyWhere() { ShowAD("ShowADOnAnyWhere"); }
    static void ShowADOnFinish() { ShowAD("ShowADOnFinish"); }
    static void ShowOPPO() { ShowAD("ShowOPPO"); }
    static void ShowVIVO() { ShowAD("ShowVIVO"); }
    // The store pair: "ShowOPPO", then "ShowVIVO".
    static void ShowOV();
    // The store pair on every (clickNum + 1)-th call, counted in the preference Key so restarts keep the count.
    static void ShowOV(const std::string& Key, int clickNum);

    // Asks the host for a rewarded video. The action (none: a video without reward) replaces any reward still
    // waiting and runs once the host answers that the video was watched; with an owner, only while it lives.
    static void ShowVideo(std::function<void()> action, engine::Object* owner = nullptr);
};

}  // namespace game
