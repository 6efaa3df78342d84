#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"

namespace game {

// The six balance percentages of the whole process: ammunition per clip, ammunition drops, enemy damage, enemy
// health, health packs and player speed. A percentage p changes a base value v by p / 100 × v. They come from a
// remote document at start-up (LoadBalanceSettings), else from the copy the last good download left, else from
// the shipped resource, and stay 0 until one of them is read.
class BalanceCentral : public engine::Behaviour {
public:
    static constexpr const char* balanceSettingsFileName = "DynamicBalanceSettings";
    static constexpr const char* kCacheFile = "/DynamicBalanceSettings.json";
    // Overrides dynamicBalanceURL when set, so a build can be pointed at a test server.
    static constexpr const char* kUrlVariable = "VS_BALANCE_URL";
    static constexpr float kLowestPercent = -90.f;
    static constexpr float kHighestPercent = 500.f;
    static constexpr int kPercentages = 6;
    using Percentages = std::array<float, kPercentages>;

    // Empty in shipped content: no request is made and the saved or shipped values serve.
    std::string dynamicBalanceURL;
    std::string jsonToRead;
    std::string dataPath;

    static BalanceCentral* instance();

    float NumberOfAmmoPerClip() const { return numberOfClips; }
    float AmmoDrops() const { return ammoDrops; }
    float AIDamage() const { return aiDamage; }
    float AIHealthPoints() const { return aiHealthPoints; }
    float HealthPacks() const { return healthPacks; }
    float PlayerSpeed() const { return playerSpeed; }
    std::string DynamicBalanceURL() const;

    // A downloaded document: kept as the saved copy and used when it reads as six percentages, else the
    // saved or shipped values are used and the saved copy stays as it was.
    void UseNewSettings(const std::string& jsonText);
    // The saved copy when it reads as six percentages, else the shipped resource.
    void UseCurrentSettings();
    // Reads jsonToRead; all six values change together or none does. False (logged) when it is refused.
    bool ParseJson();

    // The first six members of a JSON object, in document order whatever their names, each a finite number or
    // a string that is wholly one. Nothing, with the reason, otherwise.
    static std::optional<Percentages> ReadPercentages(const std::string& text, std::string* error);
    // v + p / 100 × v, and the same with the change cut to its integer part toward zero.
    static float AddPercent(float value, float percent);
    static float AddPercentTruncated(float value, float percent);

    static void Reflect(engine::Reflection<BalanceCentral>& r);

    void Awake() override;

private:
    // Sets jsonToRead and parses it; false when refused.
    bool Use(const std::string& text, const std::string& source);
    // Parses jsonToRead; a refusal is logged naming where the text came from.
    bool Parse(const std::string& source);
    void Commit(Percentages values);

    float numberOfClips = 0.f;
    float ammoDrops = 0.f;
    float aiDamage = 0.f;
    float aiHealthPoints = 0.f;
    float healthPacks = 0.f;
    float playerSpeed = 0.f;
};

}  // namespace game
