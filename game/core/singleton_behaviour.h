#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace game {

// Base of components that keep one static instance of their own class across scenes.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    // The stored instance; null when none was set or it has been destroyed.
    static T* I() { return Slot().get(); }
    static bool Exists() { return static_cast<bool>(Slot()); }

    virtual void SetInstance() { Slot() = engine::Ref<T>(static_cast<T*>(this)); }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> instance;
        static const bool kReset = engine::Runtime::RegisterStaticReset([] { instance.reset(); });
        (void)kReset;
        return instance;
    }
};

}  // namespace game
