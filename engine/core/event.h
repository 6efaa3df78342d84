#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

// A code-side event. Listeners added or removed while it is being raised take effect from the next raise.
// A listener added with an owner is dropped once the owner is destroyed, so it never runs on a dead owner.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    Token Add(Listener listener) { return Add(nullptr, std::move(listener)); }
    Token Add(Component* owner, Listener listener) {
        listeners_.push_back({++lastToken_, std::make_shared<Listener>(std::move(listener)), Ref<Component>(owner)});
        return lastToken_;
    }
    void Remove(Token token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAll() { listeners_.clear(); }
    int count() const {
        DropOrphans();
        return static_cast<int>(listeners_.size());
    }

    void Invoke(Args... args) const {
        DropOrphans();
        auto snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (!e.orphaned()) (*e.listener)(args...);  // an earlier listener may have destroyed it
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Listener> listener;
        Ref<Component> owner;  // empty: kept until removed
        bool orphaned() const { return !owner.empty() && (!owner || owner->IsDestroying()); }
    };
    void DropOrphans() const {
        std::erase_if(listeners_, [](const Entry& e) { return e.orphaned(); });
    }
    mutable std::vector<Entry> listeners_;
    Token lastToken_ = 0;
};

}  // namespace engine
