#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; outlives the object.
struct Life {
    bool alive = true;
};
std::shared_ptr<Life> LifeOf(const Object* object);
}  // namespace detail

// A weak handle to an engine object. Tests false when empty and once its object is destroyed; never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : life_(object ? detail::LifeOf(object) : nullptr), ptr_(object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {
        if (!other.get()) life_ = other.life_;
    }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Empty: never set. Destroyed: set, but its object is gone. Both test false.
    bool empty() const { return !life_; }
    bool destroyed() const { return life_ && !life_->alive; }

    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

    void reset() { life_.reset(), ptr_ = nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

// True when the handle or pointer names a live object.
template <class T>
bool Alive(const Ref<T>& r) { return static_cast<bool>(r); }

}  // namespace engine
