#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Behaviour;

// Delayed calls of reflected methods by name, in scaled time; several of one name may be pending.
class InvokeScheduler {
public:
    void Add(Behaviour* owner, std::string method, double due, float repeatRate);
    void Cancel(const Behaviour* owner, const std::string* method);
    bool Pending(const Behaviour* owner, const std::string* method) const;
    void RunDue(double now);

private:
    struct Entry {
        Ref<Behaviour> owner;
        const Behaviour* ownerRaw;
        std::string method;
        double due;
        float repeatRate;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
