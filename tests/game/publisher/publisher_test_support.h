#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game_test {

// Stands in for the objects the host answers: notes every answer as "method:value".
struct HostAnswerProbe : engine::Behaviour {
    std::vector<std::string> got;
    static void Reflect(engine::Reflection<HostAnswerProbe>& r) {
        r.Method("setPolicy", &HostAnswerProbe::SetPolicy).Method("setOther", &HostAnswerProbe::SetOther);
    }
    void SetPolicy(std::string value) { got.push_back("setPolicy:" + value); }
    void SetOther(std::string value) { got.push_back("setOther:" + value); }
};

}  // namespace game_test
