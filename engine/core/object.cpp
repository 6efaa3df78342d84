/*
 * Each Object gets an instance number and a shared life record, and is tracked by the current
 * Runtime from construction to destruction. The static calls pass their work to that Runtime and
 * ignore null. Instance numbers lead back to objects through the Runtime's objects_ map.
 */
#include "engine/core/object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
int g_nextInstanceId = 0;
// Registered during static initialisation. Once the callback has run, numbering starts at 1 again,
// so a number kept from before may name another object.
const bool kResetIds = Runtime::RegisterStaticReset([] { g_nextInstanceId = 0; });
}  // namespace

std::shared_ptr<detail::Life> detail::LifeOf(const Object* object) { return object->life_; }

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(++g_nextInstanceId) {
    // Only the base part exists at this point, so Track cannot use the derived type. Without a
    // current Runtime the object goes untracked.
    if (Runtime* rt = Runtime::TryCurrent()) rt->Track(this);
}

Object::~Object() {
    // Holders of the shared record can still read it after the object is gone, and find alive
    // false.
    life_->alive = false;
    if (Runtime* rt = Runtime::TryCurrent()) rt->Untrack(this);
}

void Object::Destroy(Object* object, float delay) {
    if (object) Runtime::Current().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object) Runtime::Current().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    // The root is made persistent, not the object itself; a component stands for its object.
    Runtime::Current().MakePersistent(go->transform()->root()->gameObject());
}

Object* Object::FindByInstanceID(int id) {
    Runtime& rt = Runtime::Current();
    auto it = rt.objects_.find(id);
    return it == rt.objects_.end() ? nullptr : it->second;
}

std::vector<GameObject*> detail::AllGameObjectsInSceneOrder() { return Runtime::Current().AllGameObjects(); }

}  // namespace engine
