/*
 * Keeps one shared reference to the component that awoke last and answers availability from its
 * flag. Awake replaces any earlier instance without destroying it. A registered static reset
 * empties the reference.
 */
#include "game/publisher/internet_ping.h"

#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
engine::Ref<InternetPing>& Current() {
    static engine::Ref<InternetPing> instance;
    return instance;
}
const bool kReset = engine::Runtime::RegisterStaticReset([] { Current().reset(); });
}  // namespace

InternetPing* InternetPing::Instance() { return Current().get(); }

// The null test comes first, so callers may ask before any instance has awoken.
bool InternetPing::Available() { return Instance() && Instance()->m_InternetAvailable; }

void InternetPing::Reflect(engine::Reflection<InternetPing>& r) {
    r.Field("m_InternetAvailable", &InternetPing::m_InternetAvailable);
}

void InternetPing::Awake() { Current() = engine::Ref<InternetPing>(this); }

ENGINE_REGISTER_COMPONENT(InternetPing);

}  // namespace game
