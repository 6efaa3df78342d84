/*
 * Keeps the player's health and the rules around it: damage, healing, hunger and thirst, bullet
 * time, pause, zoom, crosshair, using objects and the level clock. Start gathers the neighbouring
 * scripts; after that Update handles pause, time scale and health, FixedUpdate handles the held
 * buttons, and LevelClock ticks as a routine of its own. Damage and healing go through
 * RefreshHealth, so the display follows hitPoints. FixedUpdate's order matters: the crosshair
 * depends on the zoom just decided, and the use ray comes last because its hint replaces the
 * crosshair.
 */
#include "game/player/fps_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/back_button.h"
#include "game/core/data.h"
#include "game/core/format.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/i_game_play_hud.h"
#include "game/frontend/ui_button.h"
#include "game/frontend/ui_manager.h"
#include "game/player/camera_kick.h"
#include "game/player/fps_rigid_body_walker.h"
#include "game/player/i_level_load_fade.h"
#include "game/player/i_pain_fade.h"
#include "game/player/input_control.h"
#include "game/player/named_fields.h"
#include "game/player/power_up_levels.h"
#include "game/player/smooth_mouse_look.h"
#include "game/weapons/ironsights.h"
#include "game/weapons/player_weapons.h"
#include "game/weapons/weapon.h"

namespace game {

using engine::Mathf;
using engine::Time;

namespace {
constexpr float kFadeLength = 2.f;

// 1..49 becomes 50 and -49..-1 becomes -50, so a jolt is never a twitch.
int OutOfBand(int angle) {
    // Zero passes unchanged, so a jolt can still leave one axis alone.
    if (angle > 0 && angle < 50) return 50;
    if (angle < 0 && angle > -50) return -50;
    return angle;
}

// Each call makes a new copy, so effects that overlap do not share an object. The result is null
// when there is no copy or it lacks the interface, and the callers then skip the effect.
template <class Interface>
Interface* CopyOf(const engine::Template& original) {
    engine::GameObject* copy = original.Instantiate();
    return copy ? copy->GetComponent<Interface>() : nullptr;
}

}  // namespace

void FPSPlayer::Reflect(engine::Reflection<FPSPlayer>& r) {
    r.Field("hitPoints", &FPSPlayer::hitPoints)
        .Field("maximumHitPoints", &FPSPlayer::maximumHitPoints)
        .Field("regenerateHealth", &FPSPlayer::regenerateHealth)
        .Field("maxRegenHealth", &FPSPlayer::maxRegenHealth)
        .Field("healthRegenDelay", &FPSPlayer::healthRegenDelay)
        .Field("healthRegenRate", &FPSPlayer::healthRegenRate)
        .Field("usePlayerHunger", &FPSPlayer::usePlayerHunger)
        .Field("usePlayerThirst", &FPSPlayer::usePlayerThirst)
        .Field("maxHungerPoints", &FPSPlayer::maxHungerPoints)
        .Field("maxThirstPoints", &FPSPlayer::maxThirstPoints)
        .Field("hungerInterval", &FPSPlayer::hungerInterval)
        .Field("thirstInterval", &FPSPlayer::thirstInterval)
        .Field("starveInterval", &FPSPlayer::starveInterval)
        .Field("thirstDamInterval", &FPSPlayer::thirstDamInterval)
        .Field("starveAmt", &FPSPlayer::starveAmt)
        .Field("thirstDamAmt", &FPSPlayer::thirstDamAmt)
        .Field("allowBulletTime", &FPSPlayer::allowBulletTime)
        .Field("bulletTimeSpeed", &FPSPlayer::bulletTimeSpeed)
        .Field("showHelpText", &FPSPlayer::showHelpText)
        .Field("PainColor", &FPSPlayer::PainColor)
        .Field("painScreenKickAmt", &FPSPlayer::painScreenKickAmt)
        .Field("zoomDelay", &FPSPlayer::zoomDelay)
        .Field("useSwapReticle", &FPSPlayer::useSwapReticle)
        .Field("gotHitTimer", &FPSPlayer::gotHitTimer)
        .Field("zoomStart", &FPSPlayer::zoomStart)
        .Field("zoomBtnState", &FPSPlayer::zoomBtnState)
        .Field("crosshairEnabled", &FPSPlayer::crosshairEnabled)
        .Field("crosshairVisibleState", &FPSPlayer::crosshairVisibleState)
        .Field("pickUpBtnState", &FPSPlayer::pickUpBtnState)
        .Field("weaponObj", &FPSPlayer::weaponObj)
        .Field("painFadeObj", &FPSPlayer::painFadeObj)
        .Field("levelLoadFadeObj", &FPSPlayer::levelLoadFadeObj)
        .Field("helpGuiObj", &FPSPlayer::helpGuiObj)
        .Field("hungerGuiObj", &FPSPlayer::hungerGuiObj)
        .Field("thirstGuiObj", &FPSPlayer::thirstGuiObj)
        .Field("children", &FPSPlayer::children)
        .Field("painTexture", &FPSPlayer::painTexture)
        .Field("painLittle", &FPSPlayer::painLittle)
        .Field("painBig", &FPSPlayer::painBig)
        .Field("painDrown", &FPSPlayer::painDrown)
        .Field("gasp", &FPSPlayer::gasp)
        .Field("catchBreath", &FPSPlayer::catchBreath)
        .Field("die", &FPSPlayer::die)
        .Field("dieDrown", &FPSPlayer::dieDrown)
        .Field("jumpfx", &FPSPlayer::jumpfx)
        .Field("enterBulletTimeFx", &FPSPlayer::enterBulletTimeFx)
        .Field("exitBulletTimeFx", &FPSPlayer::exitBulletTimeFx)
        .Method("ApplyDamage", &FPSPlayer::ApplyDamage)
        .Method("HealPlayer", &FPSPlayer::HealPlayer)
        .Method("Die", &FPSPlayer::Die)
        .Method("Respawn", &FPSPlayer::Respawn)
        .Method("ReturnToStart", &FPSPlayer::ReturnToStart)
        .Method("ReenableCamera", &FPSPlayer::ReenableCamera)
        .Method("StopClock", &FPSPlayer::StopClock);
}

std::string FPSPlayer::Validate() const {
    // The test is negated so that a value that is not a number fails too. An empty result means
    // that the settings are usable.
    if (!(maximumHitPoints > 0.f)) return "maximumHitPoints must be above 0, got " + Format::Number(maximumHitPoints);
    // Zero is refused because UpdateBulletTime does nothing at a scale of 0 and could not bring
    // the game back from there.
    if (!(bulletTimeSpeed > 0.f && bulletTimeSpeed <= 1.f))
        return "bulletTimeSpeed must be above 0 and at most 1, got " + Format::Number(bulletTimeSpeed);
    return {};
}

void FPSPlayer::Awake() { Locator::Add(this, true); }

void FPSPlayer::Start() {
    ui_ = engine::Ref<UIManager>(Locator::Get<UIManager>());
    // Looked up by type name and kept as a plain behaviour; Hud() then reaches it through the
    // interface.
    gameplay_ = engine::Ref<engine::Behaviour>(Locator::GetByTypeName("UIGamePlay"));
    if (engine::Camera* camera = engine::Camera::main()) camera_ = engine::Ref<engine::Transform>(camera->transform());
    ironsights_ = GetComponent<Ironsights>();
    playerWeapons_ = engine::Ref<PlayerWeapons>(weaponObj ? weaponObj->GetComponent<PlayerWeapons>() : nullptr);
    input_ = engine::Ref<InputControl>(GetComponent<InputControl>());
    walker_ = engine::Ref<FPSRigidBodyWalker>(GetComponent<FPSRigidBodyWalker>());
    if (camera_ && camera_->parent())
        look_ = engine::Ref<SmoothMouseLook>(camera_->parent()->gameObject()->GetComponent<SmoothMouseLook>());

    StartRoutine("LevelClock", LevelClock());
    // ReturnToStart puts the player back 1.5 above the place where the level began.
    Data::PlayerSpawnPoint(transform()->position() + engine::Vector3(0.f, 1.5f, 0.f));
    Data::PlayerSpawnRotation(transform()->rotation());
    // The level starts at normal speed whatever scale a pause or bullet time left behind.
    Time::SetTimeScale(1.f);
    // These layer pairs pass through each other. The pair 12, 12 means that objects on that layer
    // ignore their own kind.
    for (auto [a, b] : {std::pair{11, 12}, {12, 12}, {11, 9}, {9, 13}, {8, 2}, {8, 9}, {8, 10}, {8, 11}, {8, 12}, {8, 13}})
        engine::Physics::IgnoreLayerCollision(a, b, true);
    FadeLevel(true);
    if (showHelpText) helpGuiObj.Instantiate(engine::Vector3(0.f), engine::QuaternionMath::Identity());
    IGamePlayHud* hud = Hud();
    if (engine::Text* text = hud ? hud->healthText() : nullptr) text->text = "HP: " + Format::Number(hitPoints);
    if (ui_) ui_->SetHealth(hitPoints, 100.f);
    if (usePlayerHunger) hungerMeter_ = MakeMeter(hungerGuiObj, hungerPoints);
    if (usePlayerThirst) thirstMeter_ = MakeMeter(thirstGuiObj, thirstPoints);
}

IGamePlayHud* FPSPlayer::Hud() const { return dynamic_cast<IGamePlayHud*>(gameplay_.get()); }

// The player's own transform stands in for a missing camera, so callers can use the result without
// a check.
engine::Transform* FPSPlayer::CameraTransform() const { return camera_ ? camera_.get() : transform(); }

void FPSPlayer::PlayAtCamera(const std::shared_ptr<engine::AudioClip>& clip, float volume) const {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, CameraTransform()->position(), volume);
}

// A fatal hit opens the save-me panel and does not call Die itself.
void FPSPlayer::ApplyDamage(int damage) {
    if (hitPoints - static_cast<float>(damage) <= 0.f) OpenSaveMe();
    // Below 1 the player counts as dead, here as in the meters, so later hits change nothing more.
    if (hitPoints < 1.f) return;
    timeLastDamaged = Time::time();
    hitPoints -= static_cast<float>(damage) * PowerUpLevels::PlayerDamageFactor();
    RefreshHealth();
    // The overlay's strength grows with the hit: 2 points of damage give an alpha of 0.4, and 5
    // give 1.
    PainOverlay(static_cast<float>(damage) / 5.f);
    PlayPainSound(damage);
    JoltCamera(damage);
}

void FPSPlayer::HealPlayer(float healAmt) {
    // A negative amount is allowed and is how the hunger and thirst damage arrives. The clamp
    // keeps the health between 0 and the maximum either way.
    hitPoints = std::clamp(hitPoints + healAmt, 0.f, maximumHitPoints);
    RefreshHealth();
}

// "HP: " and the health rounded half to even, red at 25 or less, yellow at 40 or less.
void FPSPlayer::RefreshHealth() {
    // The colour goes by the number shown and not by the exact health: 25.5 shows 26 and is
    // yellow, while 40.5 shows 40 and is yellow as well.
    const int rounded = Mathf::RoundToInt(hitPoints);
    IGamePlayHud* hud = Hud();
    if (engine::Text* text = hud ? hud->healthText() : nullptr) {
        text->text = "HP: " + std::to_string(rounded);
        text->color = rounded <= 25 ? engine::Color::red() : rounded <= 40 ? engine::Color::yellow() : engine::Color::white();
    }
    if (ui_) ui_->SetHealth(static_cast<float>(rounded), 100.f);
}

void FPSPlayer::PainOverlay(float alpha) {
    if (IPainFade* fade = CopyOf<IPainFade>(painFadeObj))
        fade->FadeIn(engine::Color(PainColor.r, PainColor.g, PainColor.b, alpha), painTexture, 0.75f);
}

void FPSPlayer::PlayPainSound(int damage) {
    const float now = Time::time();
    // gotHitTimer holds the time until which new hits stay silent, so a burst of them gives one
    // cry every half to three quarters of a second.
    if (now <= gotHitTimer) return;
    std::shared_ptr<engine::AudioClip> clip;
    // The hit has already been taken off hitPoints here, so a light one that brings the health
    // below 40 gets the big sound.
    if (walker_ && walker_->holdingBreath) clip = painDrown;
    else if (painBig && painLittle) clip = damage > 30 || hitPoints < 40.f ? painBig : painLittle;
    PlayAtCamera(clip);
    gotHitTimer = now + engine::Random::Range(0.5f, 0.75f);
}

void FPSPlayer::JoltCamera(int damage) {
    if (!camera_) return;
    const int a = OutOfBand(engine::Random::Range(-100, 101));
    const int b = OutOfBand(engine::Random::Range(-100, 101));
    const engine::Vector3 euler = camera_->localEulerAngles() - engine::Vector3(a, b, 0.f);
    // The camera turns this share of the way to the jolted angle, at most 15%, and a larger
    // painScreenKickAmt makes the jolt weaker. With an amount of 20, 30 damage gives 30 / 200 =
    // 0.15, or 0.05 when zoomed.
    float share = static_cast<float>(damage) / (painScreenKickAmt * 10.f);
    if (zoomed) share /= 3.f;
    camera_->SetLocalRotation(engine::QuaternionMath::Slerp(camera_->localRotation(), engine::QuaternionMath::Euler(euler),
                                                            Mathf::Clamp(share, 0.f, 0.15f)));
}

void FPSPlayer::OpenSaveMe() {
    if (ui_ && ui_->saveMe) ui_->saveMe->gameObject()->SetActive(true);
}

void FPSPlayer::FadeLevel(bool fadeIn) {
    if (ILevelLoadFade* fade = CopyOf<ILevelLoadFade>(levelLoadFadeObj))
        fade->FadeAndLoadLevel(engine::Color::black(), kFadeLength, fadeIn);
}

void FPSPlayer::Die() {
    // With bullet time off, UpdateBulletTime glides the scale back to normal during the fade, if
    // bullet time is allowed.
    bulletTimeActive = false;
    PlayAtCamera(walker_ && walker_->drowning ? dieDrown : die);
    if (walker_) {
        // Without this the body would keep walking on its last input while the screen fades.
        walker_->inputX = walker_->inputY = 0.f;
        walker_->cancelSprint = true;
    }
    // Dying ends in the same fade-out that Restart uses, so health and meters are not put back
    // here.
    FadeLevel(false);
}

// Coming back to life means the same fade as dying; ReturnToStart is the way to move the player
// without leaving the level.
void FPSPlayer::Respawn() { Die(); }

void FPSPlayer::ReturnToStart() {
    const engine::Vector3 spawn = Data::PlayerSpawnPoint();
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // The speed of a fall would otherwise carry on from the spawn point.
        body->SetVelocity(engine::Vector3(0.f));
        body->MovePosition(spawn);
    }
    // The transform is set as well as the body, so the player is already there for the code that
    // runs next.
    transform()->SetPosition(spawn);
    // Without this the camera would glide across the level from the place the player left.
    if (CameraKick* kick = Locator::Get<CameraKick>()) kick->Respawn();
}

void FPSPlayer::ReenableCamera() {
    // Start looks only on the camera's direct parent. If that found nothing, the search here goes
    // further up the hierarchy, and the find is kept.
    if (!look_ && camera_) look_ = engine::Ref<SmoothMouseLook>(camera_->gameObject()->GetComponentInParent<SmoothMouseLook>());
    if (look_) look_->SetEnabled(true);
}

// This stops all routines of this behaviour. LevelClock is the one started here, and a routine
// added later would be stopped along with it.
void FPSPlayer::StopClock() { StopAllRoutines(); }

void FPSPlayer::Update() {
    if (!input_) return;
    if (input_->pausePress) TogglePause();
    if (allowBulletTime) UpdateBulletTime();
    UpdateZoomDelay();
    // The rate is in points a second. Damage from a full hunger or thirst meter also restarts the
    // delay, so healing does not cancel it at once.
    if (regenerateHealth && hitPoints < maxRegenHealth && Time::time() > timeLastDamaged + healthRegenDelay)
        HealPlayer(healthRegenRate * Time::deltaTime());
    UpdateMeters();
}

void FPSPlayer::TogglePause() {
    // The button's panel takes care of the pause when it can. The switch below serves when there
    // is no keyboard or no pause button, and when time stands still with no popup open.
    if (PressPauseButton()) return;
    if (Time::timeScale() > 0.f) {
        // The current scale is kept and not assumed to be 1, so a pause during bullet time resumes
        // in slow motion.
        pausedTime = Time::timeScale();
        Time::SetTimeScale(0.f);
    } else {
        Time::SetTimeScale(pausedTime);
    }
}

// With a keyboard, P does what the on-screen pause button does: the panel shows, so a stopped game tells the
// player how to go on. A second P closes that panel while it is on top; under another panel P does nothing.
bool FPSPlayer::PressPauseButton() {
    IGamePlayHud* hud = Hud();
    engine::GameObject* object = hud ? hud->pauseButton() : nullptr;
    auto* button = object ? object->GetComponent<UIButton>() : nullptr;
    if (!input_ || !input_->keyboard || !button) return false;
    IPopup* top = BackButton::TopPopup();
    // The popup and the kept panel are compared as engine objects, since a pointer to the
    // interface need not equal a pointer to the object that carries it.
    if (top && dynamic_cast<engine::Object*>(top) == pausePanel_.get()) {
        top->RemovePopup();
        return true;
    }
    // Time is stopped by something other than the pause panel. With a popup open the press counts
    // as handled, so the game does not start up beneath it; with none, TogglePause may resume.
    if (Time::timeScale() == 0.f) return top != nullptr;
    button->onUp.Invoke();
    // Whatever came to the top during the click is taken to be the pause panel. If the top is
    // unchanged the reference is cleared, so that a later press does not close somebody else's
    // popup.
    IPopup* opened = BackButton::TopPopup();
    pausePanel_ = engine::Ref<engine::Object>(opened != top ? dynamic_cast<engine::Object*>(opened) : nullptr);
    return true;
}

// The time scale glides toward the bullet-time speed and back; near 1 it snaps to exactly 1.
void FPSPlayer::UpdateBulletTime() {
    auto* source = GetComponent<engine::AudioSource>();
    if (input_->bulletTimePress) {
        bulletTimeActive = !bulletTimeActive;
        const auto& clip = bulletTimeActive ? enterBulletTimeFx : exitBulletTimeFx;
        if (source && clip) source->PlayOneShot(clip, 1.f);
    }
    const float scale = Time::timeScale();
    // The pitch follows the scale, so this source sounds lower as the game slows.
    if (source) source->pitch = scale;
    // TogglePause may have stopped time earlier in this very frame while deltaTime is still above
    // 0. Going on would lift the scale off 0 and undo the pause.
    if (scale <= 0.f) return;
    // The frame time is slowed along with the game, so leaving bullet time starts gently and
    // gathers speed.
    const float rate = 3.f * Time::deltaTime();
    if (bulletTimeActive) Time::SetTimeScale(Mathf::MoveTowards(scale, bulletTimeSpeed, rate));
    else if (1.f - std::fabs(scale) > 0.05f) Time::SetTimeScale(Mathf::MoveTowards(scale, 1.f, rate));
    else Time::SetTimeScale(1.f);
}

void FPSPlayer::UpdateZoomDelay() {
    if (!ironsights_) return;
    // The zoom modes come down to one number, the longest press that still counts as a tap in
    // UpdateZoom. At 0 a release ends the zoom, at 999 no ordinary press is long enough to end it,
    // and at 0.4 a tap keeps the zoom while a longer hold ends it.
    switch (ironsights_->zoomMode) {
        case Ironsights::zoomType::hold: zoomDelay = 0.f; break;
        case Ironsights::zoomType::toggle: zoomDelay = 999.f; break;
        case Ironsights::zoomType::both: zoomDelay = 0.4f; break;
    }
}

// Hunger and thirst fill a point per interval; a full meter hurts every tick until the player dies.
void FPSPlayer::UpdateMeters() {
    if (usePlayerHunger) TickMeter(Hunger());
    if (usePlayerThirst) TickMeter(Thirst());
}

// The entry refers to the player's own hunger fields, so what TickMeter and FillMeter write
// through it lands there. Thirst lists its fields in the same order, and one piece of code serves
// both.
FPSPlayer::MeterTick FPSPlayer::Hunger() {
    return {hungerPoints, maxHungerPoints, hungerInterval, lastHungerTime, starveInterval, starveAmt, lastStarveTime,
            hungerMeter_};
}

FPSPlayer::MeterTick FPSPlayer::Thirst() {
    return {thirstPoints, maxThirstPoints, thirstInterval, lastThirstTime, thirstDamInterval, thirstDamAmt,
            lastThirstDamTime, thirstMeter_};
}

void FPSPlayer::TickMeter(const MeterTick& m) {
    const float now = Time::time();
    // At most one point is added per call, even after a long gap, because FillMeter restarts the
    // interval from now.
    if (now - m.lastTime > m.interval) FillMeter(m, 1.f);
    if (m.points < m.maximum || now - m.lastDamageTime <= m.damageInterval || hitPoints < 1.f) return;
    // The amount is added as healing, so it has to be negative to hurt: -5 takes a health of 50
    // down to 45.
    HealPlayer(m.damage);
    PainOverlay(PainColor.a);
    // Both times are set together: one spaces out the next damage tick, the other holds back the
    // regeneration.
    timeLastDamaged = m.lastDamageTime = now;
    // The check at the top stops later ticks once the health is below 1, so a meter causes one
    // death and not one for each frame.
    if (hitPoints < 1.f) Die();
}

void FPSPlayer::FillMeter(const MeterTick& m, float amount) {
    if (hitPoints < 1.f) return;
    m.points = std::min(m.maximum, m.points + amount);
    ShowMeter(m.display, m.points);
    // A change from outside, through UpdateHunger or UpdateThirst, also restarts the wait for the
    // next point.
    m.lastTime = Time::time();
}

void FPSPlayer::UpdateHunger(float amount) { FillMeter(Hunger(), amount); }

void FPSPlayer::UpdateThirst(float amount) { FillMeter(Thirst(), amount); }

FPSPlayer::Meter FPSPlayer::MakeMeter(const engine::Template& original, float value) {
    Meter meter;
    engine::GameObject* overlay = original.Instantiate();
    if (!overlay) return meter;
    meter.overlay = engine::Ref<engine::GameObject>(overlay);
    // The colours have to be read before ShowMeter paints over them. Inactive texts are included,
    // as they are in ShowMeter, so that the positions in the two lists match.
    for (engine::Text* text : overlay->GetComponentsInChildren<engine::Text>(true)) meter.ownColors.push_back(text->color);
    ShowMeter(meter, value);
    return meter;
}

// Its own colour up to 65, yellow up to 85, red above.
void FPSPlayer::ShowMeter(Meter& meter, float value) {
    if (!meter.overlay) return;
    const int rounded = Mathf::RoundToInt(value);
    const auto texts = meter.overlay->GetComponentsInChildren<engine::Text>(true);
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i]->text = std::to_string(rounded);
        // A text that was not there when the meter was made has no stored colour and keeps the one
        // it has.
        const engine::Color own = i < meter.ownColors.size() ? meter.ownColors[i] : texts[i]->color;
        texts[i]->color = rounded <= 65 ? own : rounded <= 85 ? engine::Color::yellow() : engine::Color::red();
    }
}

void FPSPlayer::FixedUpdate() {
    if (!input_ || !walker_) return;
    Restart();
    UpdateZoom();
    UpdateCrosshair();
    UseRay();
}

// Once per press: the level fades out and reloads while the player's behaviours stand still.
void FPSPlayer::Restart() {
    // The held button is compared with the previous step, so keeping it down does not start the
    // fade again at every physics step.
    const bool pressed = input_->restartHold && !restartHeld_;
    restartHeld_ = input_->restartHold;
    if (!pressed) return;
    // The scale is reset first so that a restart during bullet time fades at normal speed.
    Time::SetTimeScale(1.f);
    FadeLevel(false);
    restarting = true;
    for (const auto& child : children)
        if (child)
            for (engine::Behaviour* b : child->GetComponentsInChildren<engine::Behaviour>(true)) b->SetEnabled(false);
}

// Tap and hold like sprint: a tap toggles zoom, releasing a hold ends it.
void FPSPlayer::UpdateZoom() {
    const float now = Time::time();
    // Times here are in game time, so the delay shrinks with the scale: 0.4 at half speed is 0.2
    // game seconds and still 0.4 s for the player's finger.
    const float delay = zoomDelay * Time::timeScale();
    const Weapon* weapon = WeaponBehaviorComponent.get();
    // Reloading, crawling or hiding the weapon counts as letting go of the button. If it is still
    // down when that ends, this reads as a new press.
    const bool held = input_->zoomHold && weapon && weapon->canZoom && !weapon->reloading && !walker_->proneMove &&
                      !walker_->hideWeapon;
    if (!held && !zoomEndState) {
        zoomEnd = now;
        zoomEndState = true;
        zoomStartState = false;
        // With a delay of 0.4, a press from 10.0 to 10.6 ends the zoom on release, while one from
        // 10.0 to 10.2 leaves it as the press set it.
        if (now - zoomStart > delay) zoomed = false;
    } else if (held && !zoomStartState) {
        zoomStart = now;
        zoomStartState = true;
        zoomEndState = false;
        if (zoomEnd - now < delay) zoomed = !zoomed;
    }
    // Crawling ends a toggled zoom too, whatever the length of the press.
    if (walker_->proneMove) zoomed = false;
    // zoomBtnState remembers that zoom was on, so zoomStopTime is stamped once, at the step where
    // it ends. UpdateCrosshair counts its 0.2 s from there.
    if (zoomed) {
        zoomBtnState = true;
    } else if (zoomBtnState) {
        zoomStopTime = now;
        zoomBtnState = false;
    }
}

// Hidden once while reloading or zoomed (a melee weapon or bare hands keep theirs); shown again once 0.2 s
// after zoom ended, with a full clip or the last reload over.
void FPSPlayer::UpdateCrosshair() {
    const Weapon* weapon = WeaponBehaviorComponent.get();
    IGamePlayHud* hud = Hud();
    engine::Image* crosshairs = hud ? hud->crosshairs() : nullptr;
    const float now = Time::time();
    if ((weapon && weapon->reloading) || zoomed) {
        if (!crosshairVisibleState || !weapon || weapon->Melee() || weapon->unarmed) return;
        if (crosshairs) crosshairs->SetEnabled(false);
        crosshairVisibleState = false;
        return;
    }
    // Without a weapon both conditions hold, and the crosshair comes back after the 0.2 s alone.
    const bool clipFull = !weapon || weapon->bulletsLeft == weapon->bulletsPerClip;
    const bool reloadOver = !weapon || weapon->reloadLastStartTime + weapon->reloadLastTime < now;
    if (crosshairVisibleState || now <= zoomStopTime + 0.2f || !(clipFull || reloadOver)) return;
    if (crosshairs) crosshairs->SetEnabled(true);
    crosshairVisibleState = true;
}

bool FPSPlayer::CanUse() const {
    const Weapon* weapon = WeaponBehaviorComponent.get();
    // Using is blocked during a reload, a weapon switch or while carrying something, for 0.4 s
    // after a sprint, and while canRun is set with forward or backward input. The walker is used
    // unchecked here because FixedUpdate returns early without one.
    return !(weapon && (weapon->reloading || weapon->lastReload)) && !(playerWeapons_ && playerWeapons_->switching) &&
           !walker_->holdingObject &&
           (!walker_->canRun || walker_->inputY == 0.f) && Time::time() > walker_->sprintStopTime + 0.4f;
}

// A line from the camera picks up what is tagged "Usable": a fresh press uses it, otherwise the hint shows.
void FPSPlayer::UseRay() {
    engine::RaycastHit hit;
    engine::Transform* camera = CameraTransform();
    // The order saves the cast when the player cannot use anything and makes sure that the hit is
    // read only after the line found something.
    const bool overUsable = CanUse() &&
                            engine::Physics::Linecast(camera->position(),
                                                      camera->position() + camera->forward() * walker_->RayCastHeight(), hit) &&
                            hit.collider->CompareTag("Usable");
    if (overUsable) {
        // pickUpBtnState is true when the button was up at the previous step, so a held button
        // acts once.
        if (pickUpBtnState && input_->useHold) {
            // Both messages travel up from the collider, so the script that answers may sit on a
            // parent, and either kind of object can respond to its own message.
            hit.collider->SendMessageUpwards("PickUpItem");
            hit.collider->SendMessageUpwards("ActivateObject");
            pickUpBtnState = false;
            walker_->cancelSprint = true;
        } else if (pickUpBtnState) {
            ShowUseHint();
        }
        UpdateReticle(false);
    } else if (crosshairTextureState) {
        // crosshairTextureState is true only while the hint is showing, so the crosshair is put
        // back once, on leaving the object, and is not forced on at every step.
        UpdateReticle(true);
    }
    // Recorded last, and also when nothing is in view, so a button pressed elsewhere and held does
    // not use an object the view then moves onto.
    pickUpBtnState = !input_->useHold;
}

void FPSPlayer::ShowUseHint() {
    IGamePlayHud* hud = Hud();
    UISetTapElement(true, true, hud ? hud->tapSprite() : nullptr);
}

void FPSPlayer::UISetTapElement(bool activeTap, bool activeLabel, std::shared_ptr<engine::Sprite> sprite) {
    if (!gameplay_) {
        engine::Debug::Log("FPSPlayer.UISetTapElement.gameplay: null -> locating", this);
        gameplay_ = engine::Ref<engine::Behaviour>(Locator::GetByTypeName("UIGamePlay"));
        engine::Debug::Log("FPSPlayer.UISetTapElement.gameplay: " + std::string(gameplay_ ? gameplay_->gameObject()->name : "null") +
                               " -> setup attempted",
                           this);
        Locator::PrintAllServices(gameObject());
    }
    // When the locator has none, the scene is searched for an object that implements the HUD, and
    // the find is kept for later calls.
    if (!gameplay_) {
        engine::Debug::LogError("FPSPlayer.UISetTapElement.gameplay: null -> Exiting", this);
        gameplay_ = engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(engine::Object::FindObjectOfType<IGamePlayHud>()));
    }
    IGamePlayHud* hud = Hud();
    if (!hud) return;
    if (engine::Image* icon = hud->tapIcon()) {
        icon->SetEnabled(activeTap);
        icon->sprite = std::move(sprite);
    }
    if (engine::Text* label = hud->tapLabel()) label->SetEnabled(activeLabel);
}

// True shows the crosshair and hides the hint, false does the opposite. The flag at the end stores
// the reverse, true while the hint is up.
void FPSPlayer::UpdateReticle(bool reticleType) {
    IGamePlayHud* hud = Hud();
    if (hud) {
        if (engine::Image* icon = hud->tapIcon()) icon->SetEnabled(!reticleType);
        if (engine::Text* label = hud->tapLabel()) label->SetEnabled(!reticleType);
        if (engine::Image* crosshairs = hud->crosshairs()) crosshairs->SetEnabled(reticleType);
    }
    crosshairTextureState = !reticleType;
}

// Elapsed time and the countdown of the level's time to beat, a tick per second of game time. Outside a
// level, or for a level the time tables do not cover, every counter stays 0.
engine::Routine FPSPlayer::LevelClock() {
    engine::Component* times = NamedFields::FindInScene("TimeManager");
    // Levels count from 1 and the tables from 0, so level 3 reads slot 2.
    const int slot = SceneManagement::LevelIndex() - 1;
    // A table that cannot be read comes back empty, and the size check below then ends the routine
    // before anything is indexed.
    const auto minutes = NamedFields::Get<std::vector<int>>(times, "m_MinutesToBeat", {});
    const auto seconds = NamedFields::Get<std::vector<int>>(times, "m_SecondsToBeat", {});
    m_CurrentMinutes = m_CurrentSeconds = countingDownMinutes = countingDownSeconds = 0;
    if (!times || SceneManagement::IsTutorial() || slot < 0 || slot >= static_cast<int>(minutes.size()) ||
        slot >= static_cast<int>(seconds.size()))
        co_return;
    NamedFields::Set(times, "m_LevelIndex", slot);
    countingDownMinutes = minutes[slot];
    countingDownSeconds = seconds[slot];
    ShowClock(false);
    while (true) {
        co_await engine::WaitForSeconds{1.f};
        if (++m_CurrentSeconds == 60) {
            m_CurrentSeconds = 0;
            ++m_CurrentMinutes;
        }
        // Decided before the second is taken off, so the tick that arrives at 0:00 still shows
        // white and the text turns red one tick later.
        const bool timeUp = countingDownMinutes <= 0 && countingDownSeconds <= 0;
        // Going below 0 borrows a minute: 2:00 becomes 1:59. Once the time is up nothing more is
        // taken off, and the clock stays at 0:00 while the elapsed time runs on.
        if (!timeUp && --countingDownSeconds == -1) {
            countingDownSeconds = 59;
            --countingDownMinutes;
        }
        ShowClock(timeUp);
    }
}

void FPSPlayer::ShowClock(bool timeUp) {
    IGamePlayHud* hud = Hud();
    engine::Text* text = hud ? hud->timerText() : nullptr;
    if (!text) return;
    text->text = std::to_string(countingDownMinutes) + (countingDownSeconds < 10 ? ":0" : ":") +
                 std::to_string(countingDownSeconds);
    text->color = timeUp ? engine::Color::red() : engine::Color::white();
}

ENGINE_REGISTER_COMPONENT(FPSPlayer);

}  // namespace game
