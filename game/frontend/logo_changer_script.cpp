/*
 * Shows the logo and background colour of the configured studio, then asks for the menu scene once
 * the time is up. Start looks up the studio value and copies the matching entry onto the renderer
 * and camera, while Update counts the seconds. The countdown does not depend on the lookup, so a
 * missing setting or entry still leads to the menu.
 */
#include "game/frontend/logo_changer_script.h"

#include "engine/core/time.h"
#include "game/core/scene_management.h"
#include "game/frontend/named_members.h"

namespace game {

void LogoChangerScript::Content::Reflect(engine::Reflection<Content>& r) {
    r.Field("name", &Content::name)
        .Field("studio", &Content::studio)
        .Field("_sprite", &Content::_sprite)
        .Field("_color", &Content::_color);
}

void LogoChangerScript::Content::UpdateName() { name = StudioName(studio); }

void LogoChangerScript::Reflect(engine::Reflection<LogoChangerScript>& r) {
    r.Field("settings", &LogoChangerScript::settings)
        .Field("m_TimeToSwitch", &LogoChangerScript::m_TimeToSwitch)
        .Field("spriteRenderer", &LogoChangerScript::spriteRenderer)
        .Field("camera", &LogoChangerScript::camera)
        .Field("content", &LogoChangerScript::content)
        .Method("Set", static_cast<void (LogoChangerScript::*)()>(&LogoChangerScript::Set));
}

std::string LogoChangerScript::StudioName(Studio studio) {
    if (studio == Studio::A_Brindlecove) return "A_Brindlecove";
    // A value without a name here is given as its number, so 3 becomes "3".
    return std::to_string(static_cast<int32_t>(studio));
}

void LogoChangerScript::Set() {
    if (!settings) settings = engine::Ref<engine::Behaviour>(NamedMembers::Service("StudioSettings"));
    if (!settings) return;
    const engine::Json studio = NamedMembers::Get(*settings, "studio");
    // The value arrives as JSON; anything but an integer, such as the null of an absent field,
    // leaves the picture unchanged.
    if (studio.is_number_integer()) Set(static_cast<Studio>(studio.get<int32_t>()));
}

void LogoChangerScript::Set(Studio studio) {
    const Content* entry = GetContent(studio);
    // Checked together, so the logo and the background change as a pair or not at all.
    if (!entry || !spriteRenderer || !camera) return;
    spriteRenderer->sprite = entry->sprite();
    camera->backgroundColor = entry->color();
}

const LogoChangerScript::Content* LogoChangerScript::GetContent(Studio studio) const {
    for (const Content& entry : content)
        if (entry.studio == studio) return &entry;
    return nullptr;
}

void LogoChangerScript::Awake() {
    // Overwrites the name stored in the scene; lookups compare the studio value, not this text.
    for (Content& entry : content) entry.UpdateName();
}

void LogoChangerScript::Start() { Set(); }

// The load happens at the end of the frame; asking once keeps a missing menu scene to one error.
void LogoChangerScript::Update() {
    if (menuRequested_) return;
    m_TimeToSwitch += engine::Time::deltaTime();
    // The limit itself does not trigger: with frames of 0.5 seconds the sixth reaches 3.0 and
    // waits, the seventh asks for the menu.
    if (m_TimeToSwitch <= kSecondsShown) return;
    menuRequested_ = true;
    SceneManagement::Load(scenes::kMenu);
}

ENGINE_REGISTER_COMPONENT(LogoChangerScript);

}  // namespace game
