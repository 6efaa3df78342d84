/*
 * Keeps one waiting object in a static record and finds it again by its suffixed name. Mark stores
 * the message and renames the object; Deliver empties the record, restores the name and sends the
 * message. A static reset clears the record.
 */
#include "game/publisher/kv_tip_callback.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
const bool kReset = engine::Runtime::RegisterStaticReset([] { KVTipCallback::record() = {}; });

void RestoreName(const KVTipCallback::Record& r) {
    if (r.WaitingObject) r.WaitingObject->name = r.preWaitingObjectName;
}
}  // namespace

KVTipCallback::Record& KVTipCallback::record() {
    static Record r;
    return r;
}

bool KVTipCallback::Waiting() { return static_cast<bool>(record().WaitingObject); }

void KVTipCallback::Mark(engine::GameObject* target, const std::string& method, const std::string& value,
                         const std::string& info) {
    if (!target) return;
    Record& r = record();
    // Must run before the name is read: marking the same "Panel" twice would otherwise store
    // "Panel_ZRKV" as its own name.
    RestoreName(r);
    const std::string name = target->name;
    engine::Debug::Log(name + "(" + name + KV_TYPE + ")的 " + method + " 方法调用了弹窗.\n值为：" + value +
                       " ,提示信息为： " + info);
    r = {engine::Ref<engine::GameObject>(target), name, method, value};
    target->name = name + KV_TYPE;
}

void KVTipCallback::Deliver() {
    // Emptied before sending, so a mark made by the receiver is not wiped afterwards.
    Record r = std::exchange(record(), {});
    if (!r.WaitingObject) return;
    // Looked up before the name is restored, while the suffix is still there to match.
    engine::Ref<engine::GameObject> marked(engine::GameObject::Find(r.preWaitingObjectName + KV_TYPE));
    // Named back first, so a receiver that marks itself again keeps its new mark.
    RestoreName(r);
    if (marked) marked->SendMessage(r.MethodName, r.CallBackValue);
    engine::Debug::Log("CallBack：");
}

}  // namespace game
