/*
 * Polls the stored balance every frame and moves a displayed float toward it with growing speed.
 * Update fetches the target first, then Count moves the number and picks colour and sound, then
 * Size scales the panel by the side of the target the number is on. Running Count before Size lets
 * the panel start back to normal in the frame the count ends.
 */
#include "game/level/cube_pickup_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/level/block_currency.h"

namespace game {

namespace {
float SignOf(float value) { return value >= 0.f ? 1.f : -1.f; }
}  // namespace

void CubePickupUI::Reflect(engine::Reflection<CubePickupUI>& r) {
    r.Field("label", &CubePickupUI::label)
        .Field("panel", &CubePickupUI::panel)
        .Field("Acceleration", &CubePickupUI::Acceleration)
        .Field("scaleSpeed", &CubePickupUI::scaleSpeed)
        .Field("textNormalScale", &CubePickupUI::textNormalScale)
        .Field("textLargeScale", &CubePickupUI::textLargeScale)
        .Field("textSmallScale", &CubePickupUI::textSmallScale)
        .Field("EarningColor", &CubePickupUI::EarningColor)
        .Field("SpendingColor", &CubePickupUI::SpendingColor)
        .Field("EarningSound", &CubePickupUI::EarningSound)
        .Field("SpendingSound", &CubePickupUI::SpendingSound);
}

// Starting at the stored balance keeps the label from counting up from zero on enabling.
void CubePickupUI::OnEnable() { currentBalance = static_cast<float>(BlockCurrency::Balance()); }

void CubePickupUI::Start() {
    if (label) regularColor = label->color;
    ShowBalance(static_cast<float>(BlockCurrency::Balance()));
    // The panel's own x scale replaces the reflected textNormalScale.
    if (panel) textNormalScale = textCurrentScale = panel->localScale().x;
}

void CubePickupUI::Update() {
    targetBalance = static_cast<float>(BlockCurrency::Balance());
    Count();
    Size();
}

void CubePickupUI::Count() {
    if (currentBalance == targetBalance) return;
    direction = SignOf(targetBalance - currentBalance);
    velocity += direction * Acceleration * engine::Time::deltaTime();
    currentBalance += velocity * engine::Time::deltaTime();
    // A flipped sign means the step passed the target, so the value snaps to it and the speed is
    // dropped. At acceleration 50 and 0.1 s frames, a count from 0 to 10 runs through 0.5, 1.5, 3,
    // 5 and 7.5, and the sixth step's 10.5 becomes 10.
    if (SignOf(targetBalance - currentBalance) != direction) {
        currentBalance = targetBalance;
        velocity = 0.f;
        if (label) label->color = regularColor;
        playingSound = false;
    } else {
        const bool earning = direction > 0.f;
        if (label) label->color = earning ? EarningColor : SpendingColor;
        PlayOnce(earning ? EarningSound : SpendingSound);
    }
    ShowBalance(currentBalance);
}

void CubePickupUI::Size() {
    const float target = targetBalance > currentBalance   ? textLargeScale
                         : targetBalance < currentBalance ? textSmallScale
                                                          : textNormalScale;
    // At the default speed of 2.5, growing from 1 to 2 takes 0.4 s.
    const float scale = engine::Mathf::MoveTowards(textCurrentScale, target, engine::Time::deltaTime() * scaleSpeed);
    if (scale == textCurrentScale) return;
    textCurrentScale = scale;
    if (!panel) return;
    const engine::Vector3 current = panel->localScale();
    panel->SetLocalScale(engine::Vector3(scale, scale, current.z));
}

void CubePickupUI::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (playingSound || !clip) return;
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) return;
    source->PlayOneShot(clip);
    // Stays set until Count snaps to the target, so a change of direction midway starts no second
    // sound.
    playingSound = true;
}

void CubePickupUI::ShowBalance(float balance) {
    if (label) label->text = "x " + std::to_string(static_cast<int>(balance));
}

ENGINE_REGISTER_COMPONENT(CubePickupUI);

}  // namespace game
