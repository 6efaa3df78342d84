#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A code-side event. Listeners added or removed while it is being raised take effect from the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    Token Add(Listener listener) {
        listeners_.push_back({++lastToken_, std::make_shared<Listener>(std::move(listener))});
        return lastToken_;
    }
    void Remove(Token token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAll() { listeners_.clear(); }
    int count() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const Entry& e : snapshot) (*e.listener)(args...);
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> listeners_;
    Token lastToken_ = 0;
};

}  // namespace engine
