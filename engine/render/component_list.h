#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// Components of one kind, registered by their own hooks. A leaver's place goes to the last member, so joining
// and leaving cost the same with ten members or ten thousand; the order is therefore not scene order.
template <class T>
class ComponentList {
public:
    void Add(T* item) {
        if (slots_.try_emplace(item, items_.size()).second) items_.push_back(item);
    }
    void Remove(T* item) {
        auto it = slots_.find(item);
        if (it == slots_.end()) return;
        size_t slot = it->second;
        slots_.erase(it);
        items_[slot] = items_.back();
        items_.pop_back();
        if (slot < items_.size()) slots_[items_[slot]] = slot;
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    size_t size() const { return items_.size(); }

private:
    std::vector<T*> items_;
    std::unordered_map<const T*, size_t> slots_;
};

}  // namespace engine
