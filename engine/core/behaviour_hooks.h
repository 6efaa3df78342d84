#pragma once
#include <cstdint>
#include <type_traits>
#include <typeindex>

#include "engine/core/behaviour.h"

namespace engine::detail {

// A class keeps Behaviour's hook when the name still resolves to Behaviour's public one. An override, even
// one that calls the base hook, resolves to the overriding class (or is not public), so it is a receiver.
using BaseHook = void (Behaviour::*)();
template <class T>
concept KeepsUpdate = requires { requires std::is_same_v<decltype(&T::Update), BaseHook>; };
template <class T>
concept KeepsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), BaseHook>; };
template <class T>
concept KeepsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), BaseHook>; };
template <class T>
concept KeepsOnGUI = requires { requires std::is_same_v<decltype(&T::OnGUI), BaseHook>; };

// The per-frame hooks T overrides, as Behaviour::Hook bits.
template <class T>
constexpr uint8_t HooksOf() {
    return (KeepsUpdate<T> ? 0 : Behaviour::kUpdate) | (KeepsFixedUpdate<T> ? 0 : Behaviour::kFixedUpdate) |
           (KeepsLateUpdate<T> ? 0 : Behaviour::kLateUpdate) | (KeepsOnGUI<T> ? 0 : Behaviour::kOnGUI);
}

void RecordHooks(std::type_index type, uint8_t hooks);

// Once per class, where the class is known: AddComponent<T> and type registration.
template <class T>
void RecordHooksOf() {
    static const bool recorded = (RecordHooks(typeid(T), HooksOf<T>()), true);
    (void)recorded;
}

// The hooks a recorded class overrides; every hook for a class never recorded.
uint8_t RecordedHooks(std::type_index type);

}  // namespace engine::detail
