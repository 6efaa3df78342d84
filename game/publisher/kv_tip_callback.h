#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// The object that waits for the tip panel to be dismissed, marked by a suffix on its name, and the message it
// is sent then. At most one object waits.
class KVTipCallback {
public:
    static constexpr const char* KV_TYPE = "_ZRKV";

    struct Record {
        engine::Ref<engine::GameObject> WaitingObject;  // empty when nobody waits
        std::string preWaitingObjectName;              // its name before it was marked
        std::string MethodName;
        std::string CallBackValue;
    };
    static Record& record();

    // True while a live object waits.
    static bool Waiting();
    // Marks target to get method with value once the tip (info) is dismissed. An object still waiting gets its
    // own name back first, so only the waiting object ever carries the suffix.
    static void Mark(engine::GameObject* target, const std::string& method, const std::string& value,
                     const std::string& info);
    // Sends the stored message to the marked object, gives it its name back and clears the record.
    static void Deliver();
};

}  // namespace game
