/*
 * Sells one gun through PlayerPrefs, where the object's name is the key of ownership and
 * "Currency" holds the gold. Start reads both, OnGUI draws the label from isPurchased, and
 * OnMouseDown updates the stored values and the flag together. Guns whose objects share a name
 * share one purchase.
 */
#include "game/weapons/buy_gun.h"

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/services/player_prefs.h"

namespace game {

void BuyGun::Reflect(engine::Reflection<BuyGun>& r) {
    r.Field("gunCost", &BuyGun::gunCost)
        .Field("offsetx", &BuyGun::offsetx)
        .Field("offsety", &BuyGun::offsety)
        .Field("GunClicked", &BuyGun::GunClicked)
        .Field("CashRegister", &BuyGun::CashRegister)
        .Field("FailSound", &BuyGun::FailSound)
        .Field("offset", &BuyGun::offset);
}

void BuyGun::Start() {
    currentObject = engine::Ref<engine::GameObject>(gameObject());
    gunName = gameObject()->name;
    isPurchased = engine::PlayerPrefs::GetInt(gunName) > 0;
    goldAmount = engine::PlayerPrefs::GetInt("Currency");
    // Text scales with the screen: a width of 1920 gives a size of 42.
    GunNameStyle.fontSize = GunBGStyle.fontSize = engine::Screen::width() / 45;
}

void BuyGun::OnGUI() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    offset = engine::Vector3(offsetx, offsety, offset.z);
    const engine::Vector3 at = camera->WorldToScreenPoint(transform()->position() + offset);
    // Screen points count up from the bottom and GUI rows down from the top: 1000 on a screen 1080
    // high becomes 80.
    const float y = static_cast<float>(engine::Screen::height()) - at.y;
    engine::GUI::SetDepth(2);
    // Both shadows are drawn before the front label so that it covers them. The text is centred on
    // a one-pixel rectangle, which puts its middle on the projected point.
    engine::GUI::Label(engine::Rect(at.x + 2.f, y + 2.f, 1.f, 1.f), gunInfo, GunBGStyle);
    engine::GUI::Label(engine::Rect(at.x - 2.f, y + 2.f, 1.f, 1.f), gunInfo, GunBGStyle);
    engine::GUI::Label(engine::Rect(at.x, y, 1.f, 1.f), gunInfo, GunNameStyle);
    gunInfo = isPurchased ? "Owned" : std::to_string(gunCost);
}

// The balance is read at each click, so gold earned or spent elsewhere counts.
void BuyGun::OnMouseDown() {
    Play(GunClicked);
    if (isPurchased) return;
    goldAmount = engine::PlayerPrefs::GetInt("Currency");
    // The exact price is enough: 500 gold buys a gun for 500 and leaves 0.
    if (goldAmount < gunCost) {
        Play(FailSound);
        return;
    }
    engine::PlayerPrefs::SetInt(gunName, 1);
    engine::PlayerPrefs::SetInt("Currency", goldAmount - gunCost);
    // One save after both writes, so the gun and its payment are stored together.
    engine::PlayerPrefs::Save();
    isPurchased = true;
    Play(CashRegister);
}

void BuyGun::Play(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, transform()->position());
}

ENGINE_REGISTER_COMPONENT(BuyGun);

}  // namespace game
