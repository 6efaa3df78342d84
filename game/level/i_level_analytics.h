#pragma once
#include <map>
#include <string>

#include "game/core/locator.h"

namespace game {

// What the level end needs of the analytics manager: its per-level counters and a custom event. The
// AnalyticsManager provides it and is found in the registry by class name; without it nothing is sent.
class ILevelAnalytics {
public:
    virtual ~ILevelAnalytics() = default;
    virtual int NumberOfDeaths() const = 0;
    virtual int NumberOfDeathWatches() const = 0;
    virtual int NumberOfAmmoWatches() const = 0;
    virtual void CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) = 0;

    static ILevelAnalytics* Find() {
        return dynamic_cast<ILevelAnalytics*>(Locator::GetByTypeName("AnalyticsManager"));
    }
};

}  // namespace game
