#pragma once
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/persistent_call.h"

namespace engine {

namespace detail {
inline Value EventValue() { return {}; }
template <class A>
Value EventValue(const A& a) {
    if constexpr (std::is_same_v<A, Vector2>) return Vector3(a, 0.f);
    else return Value(a);
}
}  // namespace detail

// A UI event (a click, a changed value): persistent listeners from content run first, then run-time ones.
// RemoveAllListeners clears only the run-time ones.
template <class... Args>
class UIEvent {
public:
    using Token = typename Event<Args...>::Token;

    std::vector<PersistentCall> persistentCalls;

    Token AddListener(std::function<void(Args...)> listener) { return runtime_.Add(std::move(listener)); }
    void RemoveListener(Token token) { runtime_.Remove(token); }
    void RemoveAllListeners() { runtime_.RemoveAll(); }
    int runtimeListenerCount() const { return runtime_.count(); }

    // Works on copies: a listener may destroy the object that owns this event.
    void Invoke(Args... args) const {
        const auto calls = persistentCalls;
        const auto runtime = runtime_;
        Value v = detail::EventValue(args...);
        for (const PersistentCall& c : calls) c.Invoke(v);
        runtime.Invoke(args...);
    }

private:
    Event<Args...> runtime_;
};

template <class... Args>
struct FieldCodec<UIEvent<Args...>> {
    static Json Write(const UIEvent<Args...>& e, const RefCodec& codec) {
        return FieldCodec<std::vector<PersistentCall>>::Write(e.persistentCalls, codec);
    }
    static void Read(const Json& j, UIEvent<Args...>& e, const RefCodec& codec) {
        FieldCodec<std::vector<PersistentCall>>::Read(j, e.persistentCalls, codec);
    }
};

}  // namespace engine
