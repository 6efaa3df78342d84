#pragma once
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

// The one entry point of game code to adverts and publisher services. One object, kept across scene loads;
// the adverts themselves are the host activity's (KVADManager).
class TovixSdk : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    std::string moregameObj;  // template of the more-games object made at start-up; empty: none
    std::string dev_name;     // the developer whose store page OpenMoreGame opens
    std::string developerPage = "https://play.google.com/store/apps/developer";

    engine::Ref<engine::GameObject> curMoreGameObj;
    float curTime = 0.f;  // game time of the last interstitial request (noted on Android only)

    static constexpr const char* watchVideoTimeTag = "watchVideoTime";
    static constexpr float collingDownTime = 3600.f;

    // The surviving instance, else the first active one in the scenes; null when no scene carries one.
    static TovixSdk* Instance();

    // Shows no advert of its own; on Android the request time is noted.
    void ShowInterstitial();
    // A rewarded video from the host: videoComplete runs once it was watched (while owner lives, if given).
    static void PlayVideo(Action videoComplete, engine::Object* owner = nullptr);
    // The store's page of dev_name.
    void OpenMoreGame();
    std::string MoreGameAddress() const;

    // No advert network is built in, so nothing is shown: the failed handler runs, then the continue handler.
    static void ShowAd(const std::string& zoneID = "", const Action& handleFinished = {},
                       const Action& handleSkipped = {}, const Action& handleFailed = {},
                       const Action& onContinue = {});

    // The cool-down, kept as UTC text "YYYY-MM-DDTHH:MM:SSZ" under watchVideoTimeTag.
    static void SetLastWatchTime();
    static bool IsCoolingDownOver();
    // Time left as minutes and seconds, "59:59"; "00:00" once it is over.
    static std::string GetCoolingDownTime();

    void OnInit();

    static void Reflect(engine::Reflection<TovixSdk>& r);

protected:
    void Awake() override;
    void Start() override;

private:
    static void InitVideoAd();
};

}  // namespace game
