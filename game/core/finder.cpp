/*
 * Serves one shared list of object references through static calls that act on the current Finder
 * component. The list belongs to that component, which Awake puts in place; without one, reads
 * give an empty list and changes do nothing.
 */
#include "game/core/finder.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace game {

engine::Ref<Finder>& Finder::Current() {
    static engine::Ref<Finder> current;
    // Registered once, on the first call; the reset keeps a reference from an earlier run from
    // carrying over.
    static const bool kReset = engine::Runtime::RegisterStaticReset([] { current.reset(); });
    (void)kReset;
    return current;
}

const std::vector<engine::Ref<engine::Object>>& Finder::Item() {
    // Returned by reference, so the empty list must be static to outlive the call.
    static const std::vector<engine::Ref<engine::Object>> none;
    Finder* f = Instance();
    return f ? f->item_ : none;
}

void Finder::Purge() {
    if (Finder* f = Instance()) std::erase_if(f->item_, [](const auto& e) { return !e; });
}

void Finder::Append(engine::Object* value) {
    if (Finder* f = Instance()) f->item_.emplace_back(value);
}

void Finder::Remove(engine::Object* value) {
    Finder* f = Instance();
    if (!f) return;
    // Erases the first match only: an object appended twice must be removed twice.
    auto it = std::find_if(f->item_.begin(), f->item_.end(), [value](const auto& e) { return e.get() == value; });
    if (it != f->item_.end()) f->item_.erase(it);
}

void Finder::Clear() {
    if (Finder* f = Instance()) f->item_.clear();
}

void Finder::Reflect(engine::Reflection<Finder>& r) { r.Field("item", &Finder::item_); }

void Finder::Awake() {
    // The newest Finder wins. The earlier one is destroyed and its entries are not copied over;
    // the comparison with this keeps a component from destroying itself.
    if (Finder* earlier = Instance(); earlier && earlier != this) engine::Object::Destroy(earlier);
    Current() = engine::Ref<Finder>(this);
}

ENGINE_REGISTER_COMPONENT(Finder);

}  // namespace game
