#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class EnemyManager;
class FPSPlayer;

// The level's radar: a blip per enemy of the enemy manager (and per tank and helicopter when the level has
// them) at its horizontal offset from the player, one radar unit per world unit; out of range a blip hides or
// sits on the rim; an arrow stands in for it when the enemy is far above or below. The disc turns with the
// player's heading, or the compass needle does.
class NewRadarScript : public engine::Behaviour {
public:
    static constexpr const char* kVehicleParent = "NPCVehicles";
    static constexpr const char* kTank = "Tank";
    static constexpr const char* kHelicopter = "NPC-Helicopter";
    static constexpr const char* kBlipPrefix = "NavMesh_";
    static constexpr const char* kArrow = "Arrow";
    static constexpr float kEnemyBlipScale = 0.05f;
    static constexpr float kVehicleBlipScale = 0.1f;

    engine::Ref<FPSPlayer> player;
    engine::Ref<EnemyManager> enemyManager;
    engine::Ref<engine::GameObject> vehicleManager;
    int distance = 0;  // range in world units
    bool mapRotation = false;  // the disc turns; otherwise the compass does
    bool shouldEdge = false;
    std::shared_ptr<engine::Sprite> navSprites;
    engine::Ref<engine::Image> navCompass;
    engine::Ref<engine::Image> navRadar;  // the blips' parent
    float timeForChecking = 0.f;
    float heightToCheck = 0.f;
    engine::Color upArrowColor = engine::Color::white(), downArrowColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> upArrow, downArrow;
    float arrowsSize = 1.f;
    bool hasSpecialEnemy = false;
    engine::Color specialEnemyColor = engine::Color::white(), specialUpArrowColor = engine::Color::white(),
                  specialDownArrowColor = engine::Color::white();
    float specialArrowSize = 1.f;
    std::vector<engine::Ref<engine::Transform>> vehicleChildren;
    std::vector<engine::Ref<engine::Transform>> vehicles;
    bool npcVehiclesExist = false;
    engine::Ref<engine::Transform> enemy, vehicle;

    static void Reflect(engine::Reflection<NewRadarScript>& r);
    std::string Validate() const;

    int Distance() const { return distance; }
    void SetDistance(int value) { distance = value; }
    // Range = the range first given × tenths ÷ 10: every scaling starts from that one base, so two scalers
    // never multiply each other.
    void ScaleDistance(int tenths);

    // Removes the blips; the disc and the compass stay.
    void ClearRadar();
    void DrawNav();
    void DrawSpecialNav();
    void UpdateNav();
    engine::Vector2 GetNavPosition(engine::Vector3 position) const;
    engine::Routine WorkTheRadar();
    engine::Routine CheckHeight();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // Stops what runs, clears the blips, finds what to show and starts again.
    void Restart();
    void Stop();
    void FindVehicles();
    void StartWorking();
    void AddBlip(engine::Transform* target, float scale, engine::Color color, float arrowScale,
                 engine::Color arrowColor);
    void ShowHeight(engine::Transform& blip, engine::Transform& target);
    std::vector<engine::Transform*> Blips() const;
    float SqrDistanceToPlayer(const engine::Transform& target) const;
    float SqrRange() const { return static_cast<float>(distance) * static_cast<float>(distance); }

    std::optional<int> baseDistance_;
};

}  // namespace game
