/*
 * Builds and runs the radar. A fitting scene load, or the object being enabled in a level, leads
 * through Stop to StartWorking, which launches the WorkTheRadar routine. That routine draws the
 * blips once, starts CheckHeight beside it and then moves the blips every frame. No list of blips
 * is kept: each is a child of navRadar carrying a NavBlipReference to its target, and Blips
 * collects them anew for each pass. The position and distance helpers read player unchecked, so
 * both routines test it before they go on.
 */
#include "game/enemies/new_radar_script.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/vector_math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/nav_blip_reference.h"
#include "game/player/fps_player.h"

namespace game {

namespace {
constexpr const char* kWorkTheRadar = "WorkTheRadar";
constexpr const char* kCheckHeight = "CheckHeight";
constexpr const char* kWayPoints = "WayPoints";

bool ShowsRadar(const std::string& sceneName) {
    return SceneManagement::IsLevelName(sceneName) || sceneName == scenes::kTutorial;
}

// Tested against the blip's name, which AddBlip builds from the prefix and the target's name:
// "NavMesh_Tank" matches. A target with either word anywhere in its name gets the vehicle arrows.
bool IsVehicleBlip(const std::string& name) {
    return name.find("Tank") != std::string::npos || name.find("Helicopter") != std::string::npos;
}

engine::Image* AddImage(engine::GameObject& go, const std::shared_ptr<engine::Sprite>& sprite, engine::Color color) {
    auto* image = go.AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    return image;
}
}  // namespace

void NewRadarScript::Reflect(engine::Reflection<NewRadarScript>& r) {
    r.Field("player", &NewRadarScript::player)
        .Field("enemyManager", &NewRadarScript::enemyManager)
        .Field("vehicleManager", &NewRadarScript::vehicleManager)
        .Field("distance", &NewRadarScript::distance)
        .Field("mapRotation", &NewRadarScript::mapRotation)
        .Field("shouldEdge", &NewRadarScript::shouldEdge)
        .Field("navSprites", &NewRadarScript::navSprites)
        .Field("navCompass", &NewRadarScript::navCompass)
        .Field("navRadar", &NewRadarScript::navRadar)
        .Field("timeForChecking", &NewRadarScript::timeForChecking)
        .Field("heightToCheck", &NewRadarScript::heightToCheck)
        .Field("upArrowColor", &NewRadarScript::upArrowColor)
        .Field("downArrowColor", &NewRadarScript::downArrowColor)
        .Field("upArrow", &NewRadarScript::upArrow)
        .Field("downArrow", &NewRadarScript::downArrow)
        .Field("arrowsSize", &NewRadarScript::arrowsSize)
        .Field("hasSpecialEnemy", &NewRadarScript::hasSpecialEnemy)
        .Field("specialEnemyColor", &NewRadarScript::specialEnemyColor)
        .Field("specialUpArrowColor", &NewRadarScript::specialUpArrowColor)
        .Field("specialDownArrowColor", &NewRadarScript::specialDownArrowColor)
        .Field("specialArrowSize", &NewRadarScript::specialArrowSize)
        .Field("vehicleChildren", &NewRadarScript::vehicleChildren)
        .Field("vehicles", &NewRadarScript::vehicles)
        .Field("npcVehiclesExist", &NewRadarScript::npcVehiclesExist)
        .Field("enemy", &NewRadarScript::enemy)
        .Field("vehicle", &NewRadarScript::vehicle)
        .Method("ScaleDistance", &NewRadarScript::ScaleDistance)
        .Method("ClearRadar", &NewRadarScript::ClearRadar)
        .Method("DrawNav", &NewRadarScript::DrawNav)
        .Method("DrawSpecialNav", &NewRadarScript::DrawSpecialNav)
        .Method("UpdateNav", &NewRadarScript::UpdateNav);
}

std::string NewRadarScript::Validate() const {
    // The range test squares the distance, so a negative one would pass it like a positive one,
    // but UpdateNav would then put rim blips on the opposite side.
    if (distance < 0) return "distance must not be negative, got " + std::to_string(distance);
    return {};
}

void NewRadarScript::ScaleDistance(int tenths) {
    // The base is taken on the first call, so a SetDistance made later is overwritten by the next
    // scaling. From a base of 25, 15 tenths give 375 / 10 = 37: multiplying first keeps the
    // precision, and the division drops the fraction.
    if (!baseDistance_) baseDistance_ = distance;
    distance = *baseDistance_ * tenths / 10;
}

// Only the scene just loaded counts: the result screen loaded on top of a level leaves the radar running.
void NewRadarScript::Awake() {
    engine::SceneManager::sceneLoaded().Add(this, [this](engine::Scene& scene, engine::LoadSceneMode) {
        if (ShowsRadar(scene.name)) Restart();
    });
}

void NewRadarScript::Start() {
    if (ShowsRadar(SceneManagement::Name())) Restart();
}

// Unlike Restart, this keeps a player and manager it already holds and does not look for vehicles,
// so the list from the last Restart is used again.
void NewRadarScript::OnEnable() {
    if (!SceneManagement::IsLevel()) return;
    Stop();
    if (!player) player = Locator::Get<FPSPlayer>();
    if (!enemyManager) enemyManager = Locator::Get<EnemyManager>();
    StartWorking();
}

void NewRadarScript::Restart() {
    Stop();
    // Looked up again even when already set, since after a scene load the old references may
    // belong to the previous scene.
    player = Locator::Get<FPSPlayer>();
    enemyManager = Locator::Get<EnemyManager>();
    if (hasSpecialEnemy) FindVehicles();
    StartWorking();
}

// Before every start, so scene loads never pile up routines or blips.
void NewRadarScript::Stop() {
    StopRoutine(kWorkTheRadar);
    StopRoutine(kCheckHeight);
    ClearRadar();
}

void NewRadarScript::FindVehicles() {
    vehicles.clear();
    vehicleChildren.clear();
    vehicleManager = engine::GameObject::Find(kVehicleParent);
    // The flag follows the parent object, not the number of vehicles found, and WorkTheRadar draws
    // vehicle blips only when it is set.
    npcVehiclesExist = static_cast<bool>(vehicleManager);
    if (!npcVehiclesExist) return;
    for (engine::Transform* t : vehicleManager->GetComponentsInChildren<engine::Transform>()) {
        vehicleChildren.emplace_back(t);
        const std::string& name = t->gameObject()->name;
        // The whole name must match, which keeps the parts below a vehicle from getting blips of
        // their own; vehicleChildren holds every transform regardless.
        if (name == kTank || name == kHelicopter) vehicles.emplace_back(t);
    }
}

// A canvas that is still hidden starts the radar when it is shown.
void NewRadarScript::StartWorking() {
    if (!player || !enemyManager || !gameObject()->activeInHierarchy()) return;
    if (engine::FailIf(!navRadar, this, kWorkTheRadar, "navRadar is not set")) return;
    StartRoutine(kWorkTheRadar, WorkTheRadar());
}

void NewRadarScript::ClearRadar() {
    // Blips returns a separate list, so destroying children does not upset the loop. The removal
    // has to be immediate: new blips may be drawn in the same frame, and a later pass would
    // otherwise still pick up the old ones.
    for (engine::Transform* blip : Blips()) DestroyImmediate(blip->gameObject());
}

engine::Vector2 NewRadarScript::GetNavPosition(engine::Vector3 position) const {
    const engine::Vector3 centre = player->transform()->position();
    // World x and z become x and y on the disc, and height is dropped. With the player at (10, 0,
    // 5), a target at (13, 8, 1) gives (3, -4).
    return {position.x - centre.x, position.z - centre.z};
}

void NewRadarScript::DrawNav() {
    // WorkTheRadar calls this once per start, so an enemy added under the manager afterwards has
    // no blip until the radar starts again.
    for (int i = 0; i < enemyManager->Children(); ++i) {
        enemy = enemyManager->Item(i);
        if (enemy) AddBlip(enemy.get(), kEnemyBlipScale, engine::Color::white(), arrowsSize, upArrowColor);
    }
}

void NewRadarScript::DrawSpecialNav() {
    for (const engine::Ref<engine::Transform>& entry : vehicles) {
        vehicle = entry;
        // A vehicle that is inactive at this moment gets no blip at all, rather than a hidden one
        // that could appear later.
        if (!vehicle || !vehicle->gameObject()->activeInHierarchy() || vehicle->gameObject()->name == kWayPoints) continue;
        AddBlip(vehicle.get(), kVehicleBlipScale, specialEnemyColor, specialArrowSize, specialUpArrowColor);
    }
}

void NewRadarScript::AddBlip(engine::Transform* target, float scale, engine::Color color, float arrowScale,
                             engine::Color arrowColor) {
    engine::GameObject* blip = engine::GameObject::Create(kBlipPrefix + target->gameObject()->name, navRadar->transform(),
                                                          std::make_unique<engine::RectTransform>());
    blip->transform()->SetLocalScale(engine::Vector3(scale));
    const engine::Vector2 at = GetNavPosition(target->position());
    blip->transform()->SetLocalPosition(engine::Vector3(at.x, at.y, 0.f));
    AddImage(*blip, navSprites, color);
    auto* reference = blip->AddComponent<NavBlipReference>();
    reference->m_NavBlipReference = target;
    reference->m_EdgeMode = shouldEdge;
    // This holds in edge mode too; UpdateNav, which follows in the same step of WorkTheRadar, then
    // shows the blip on the rim.
    if (SqrDistanceToPlayer(*target) > SqrRange()) blip->SetActive(false);

    // The arrow has to be the blip's first child, because ShowHeight takes child 0. Its scale
    // multiplies with the blip's: an arrowScale of 2 under an enemy blip of 0.05 ends up at 0.1.
    engine::GameObject* arrow =
        engine::GameObject::Create(kArrow, blip->transform(), std::make_unique<engine::RectTransform>());
    arrow->transform()->SetLocalScale(engine::Vector3(arrowScale));
    arrow->transform()->SetLocalPosition(engine::Vector3(0.f));
    arrow->transform()->SetLocalRotation(engine::QuaternionMath::Identity());
    AddImage(*arrow, upArrow, arrowColor);
    // Hidden until CheckHeight finds the target too far above or below, which happens at the
    // earliest after one timeForChecking.
    arrow->SetActive(false);
}

engine::Routine NewRadarScript::WorkTheRadar() {
    DrawNav();
    if (hasSpecialEnemy && npcVehiclesExist) DrawSpecialNav();
    StartRoutine(kCheckHeight, CheckHeight());
    while (player) {
        const float yaw = player->transform()->eulerAngles().y;
        // The turn goes to this object's own transform, so blips follow it only as its
        // descendants. At a yaw of 90 a blip with offset (3, 0) swings to (0, 3), the top of the
        // disc; the needle turns the other way because the disc then stays still.
        if (mapRotation) transform()->SetRotation(engine::QuaternionMath::Euler(0.f, 0.f, yaw));
        else if (navCompass) navCompass->transform()->SetRotation(engine::QuaternionMath::Euler(0.f, 0.f, -yaw));
        UpdateNav();
        co_await engine::NextFrame{};
    }
}

void NewRadarScript::UpdateNav() {
    for (engine::Transform* blip : Blips()) {
        const auto* reference = blip->gameObject()->GetComponent<NavBlipReference>();
        engine::Transform* target = reference->m_NavBlipReference.get();
        // A blip whose target is gone is only hidden here; its object remains until ClearRadar.
        if (!target) {
            blip->gameObject()->SetActive(false);
            continue;
        }
        blip->SetRotation(engine::QuaternionMath::Identity());  // upright whatever the disc does
        engine::Vector2 at = GetNavPosition(target->position());
        // Range is measured in three dimensions although the blip shows only two. With a distance
        // of 50, a target 30 away on the ground and 45 higher has a squared distance of 2925
        // against 2500, so it is out of range.
        const bool inRange = SqrDistanceToPlayer(*target) <= SqrRange();
        if (!inRange && !reference->m_EdgeMode) {
            blip->gameObject()->SetActive(false);
            continue;
        }
        // Keeps the direction and cuts the length to the range: at a distance of 50, an offset of
        // (60, 80) becomes (30, 40).
        if (!inRange) at = engine::VectorMath::Normalize(at) * static_cast<float>(distance);
        // Brings back a blip hidden on an earlier frame once its target is in range again.
        blip->gameObject()->SetActive(true);
        blip->SetLocalPosition(engine::Vector3(at.x, at.y, 0.f));
    }
}

engine::Routine NewRadarScript::CheckHeight() {
    while (player) {
        co_await engine::WaitForSeconds{timeForChecking};
        // The player may disappear during the wait, and ShowHeight reads its position.
        if (!player) co_return;
        for (engine::Transform* blip : Blips()) {
            engine::Transform* target = blip->gameObject()->GetComponent<NavBlipReference>()->m_NavBlipReference.get();
            // ShowHeight fetches the first child without a check, so a blip without an arrow must
            // be left out here.
            if (target && blip->childCount() > 0) ShowHeight(*blip, *target);
        }
    }
}

void NewRadarScript::ShowHeight(engine::Transform& blip, engine::Transform& target) {
    auto* image = blip.gameObject()->GetComponent<engine::Image>();
    engine::GameObject* arrow = blip.GetChild(0)->gameObject();
    const float rise = target.position().y - player->transform()->position().y;
    const bool above = rise > heightToCheck;
    // The limits themselves still count as level. With heightToCheck at 3, a rise of 3 or -3 shows
    // the plain blip, 3.5 the up arrow and -3.5 the down arrow.
    if (!above && rise >= -heightToCheck) {
        if (image) image->SetEnabled(true);
        arrow->SetActive(false);
        return;
    }
    // Only the picture is switched off. Deactivating the blip's object would hide the arrow below
    // it too, and would interfere with UpdateNav, which uses that flag for range.
    if (image) image->SetEnabled(false);
    const bool special = IsVehicleBlip(blip.gameObject()->name);
    auto* picture = arrow->GetComponent<engine::Image>();
    if (picture) {
        picture->sprite = above ? upArrow : downArrow;
        if (special) picture->color = above ? specialUpArrowColor : specialDownArrowColor;
        else picture->color = above ? upArrowColor : downArrowColor;
    }
    arrow->transform()->SetLocalScale(engine::Vector3(special ? specialArrowSize : arrowsSize));
    arrow->SetActive(true);
}

// The blips are the children of the disc that point at something; the disc may hold other pictures too.
std::vector<engine::Transform*> NewRadarScript::Blips() const {
    std::vector<engine::Transform*> blips;
    // An empty list lets Stop and ClearRadar run before StartWorking has checked that navRadar is
    // set.
    if (!navRadar) return blips;
    engine::Transform* disc = navRadar->transform();
    for (int i = 0; i < disc->childCount(); ++i) {
        engine::Transform* child = disc->GetChild(i);
        if (child->gameObject()->GetComponent<NavBlipReference>()) blips.push_back(child);
    }
    return blips;
}

float NewRadarScript::SqrDistanceToPlayer(const engine::Transform& target) const {
    // Left squared to compare directly with SqrRange, which spares a square root per blip. The
    // player must be set.
    return engine::VectorMath::SqrMagnitude(target.position() - player->transform()->position());
}

ENGINE_REGISTER_COMPONENT(NewRadarScript);

}  // namespace game
