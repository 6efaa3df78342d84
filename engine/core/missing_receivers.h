#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

// By-name calls (messages, delayed calls, animation events) that reached no method. A message without a
// receiver is silent unless the switch is on; tests turn it on so a method left out of Reflect shows.
class MissingReceivers {
public:
    // On: every miss is logged as an error; a miss no LogCapture collects also goes to uncaught (the test
    // main fails the test there).
    static void SwitchOn(std::function<void(const std::string&)> uncaught);
    static void SwitchOff();
    static bool on();

    // Reports that a call by name on target reached nothing. call is the way it came ("SendMessage", "Invoke",
    // "AnimationEvent"); the text names target's classes that were asked, e.g.
    // "GameObject.SendMessage on 'Level1/Soldier': no method 'Hit' in Reflect, got Transform, Soldier".
    // evenWhenOff: logged with the switch off too (a delayed call by a name that is not there).
    static void Report(const Object& target, std::string_view call, std::string_view method,
                       bool evenWhenOff = false);
};

}  // namespace engine
