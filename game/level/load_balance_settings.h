#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/services/web_request.h"

namespace game {

// Fetches the balance document once at start-up and hands it to the balance holder; without an address, or
// when the download fails, the holder's saved or shipped values are used. Sits on the holder's object, so it
// survives the start-up scene while the download runs.
class LoadBalanceSettings : public engine::Behaviour {
public:
    static constexpr double kTimeoutSeconds = 10.0;
    static constexpr size_t kMaxBytes = 64 * 1024;

    static void Reflect(engine::Reflection<LoadBalanceSettings>&) {}

    void Start() override;

private:
    void Answered(const engine::WebResponse& response);

    engine::WebRequest request_;
};

}  // namespace game
