/*
 * Decides at start-up where the balance percentages come from. Start asks the balance holder for
 * an address and requests the document; Answered hands over a usable body or falls back to the
 * current settings. Whichever path runs, the holder is told once, unless it is gone.
 */
#include "game/level/load_balance_settings.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "game/level/balance_central.h"
#include "game/level/read_load_bvc.h"

namespace game {

void LoadBalanceSettings::Start() {
    ReadLoadBVC::LoadBVC();
    BalanceCentral* balance = BalanceCentral::instance();
    if (engine::FailIf(!balance, this, "Start", "no BalanceCentral to hand the balance document to")) return;
    const std::string url = balance->DynamicBalanceURL();
    if (url.empty()) {
        balance->UseCurrentSettings();
        return;
    }
    request_ = engine::WebRequest::Get(
        url, this, [this](const engine::WebResponse& response) { Answered(response); },
        engine::WebRequestOptions{kTimeoutSeconds, kMaxBytes, 5});
}

void LoadBalanceSettings::Answered(const engine::WebResponse& response) {
    // Looked up again because the holder may have gone while the request was running.
    BalanceCentral* balance = BalanceCentral::instance();
    if (!balance) return;
    const bool success = response.ok() && response.status >= 200 && response.status < 300;
    // A 204 without a body counts as success but has nothing to apply, so it takes the fallback
    // and is logged as an empty answer.
    if (success && !response.body.empty()) {
        balance->UseNewSettings(response.body);
        return;
    }
    const std::string why = !response.ok()              ? response.error
                            : success                   ? std::string("the answer is empty")
                                                        : "the server answered " + std::to_string(response.status);
    engine::Debug::LogWarning("LoadBalanceSettings: no balance document from " + balance->DynamicBalanceURL() +
                                  " (" + why + "); the saved or shipped percentages are used",
                              this);
    balance->UseCurrentSettings();
}

ENGINE_REGISTER_COMPONENT(LoadBalanceSettings);

}  // namespace game
