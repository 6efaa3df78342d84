/*
 * Shows a privacy text with the studio's name and contact address filled in. Both Set overloads
 * end in Show, which runs the template through Fill and writes the result to the label. The
 * template itself is never overwritten, so Set can be called again with other values.
 */
#include "game/frontend/ui_privacy_policy.h"

#include "engine/core/log.h"
#include "game/frontend/named_members.h"

namespace game {

namespace {
// A value that is not a string becomes an empty one, so get is never asked to convert another JSON
// type.
std::string StringField(engine::Behaviour& settings, const char* field) {
    const engine::Json value = NamedMembers::Get(settings, field);
    return value.is_string() ? value.get<std::string>() : std::string();
}
}  // namespace

const char* const UIPrivacyPolicy::kDefaultPolicy =
    "Privacy policy\n\n"
    "{0} makes this game. The game keeps its settings and your progress on this device only. Adverts and "
    "analytics shown in the game come from our partners, who may use an advertising identifier of this device "
    "under their own privacy policies. We do not sell personal data and we do not knowingly collect data from "
    "children.\n\n"
    "Questions about your data, or a request to delete it: write to {1}.";

void UIPrivacyPolicy::Reflect(engine::Reflection<UIPrivacyPolicy>& r) {
    r.Field("settings", &UIPrivacyPolicy::settings)
        .Field("label", &UIPrivacyPolicy::label)
        .Field("privacyPolicy", &UIPrivacyPolicy::privacyPolicy)
        .Method("Set", static_cast<void (UIPrivacyPolicy::*)()>(&UIPrivacyPolicy::Set));
}

// Works in a single pass, so inserted text is not searched again: a studio name containing "{1}"
// appears as written. "{0}: {1}" with A and B gives "A: B".
std::string UIPrivacyPolicy::Fill(const std::string& policy, const std::string& studioName,
                                  const std::string& studioContactEmail) {
    std::string out;
    for (size_t i = 0; i < policy.size(); ++i) {
        if (policy.compare(i, 3, "{0}") == 0) {
            out += studioName;
            // The loop adds one more, which skips the three characters of the placeholder.
            i += 2;
        } else if (policy.compare(i, 3, "{1}") == 0) {
            out += studioContactEmail;
            i += 2;
        } else {
            out += policy[i];
        }
    }
    return out;
}

void UIPrivacyPolicy::Set() {
    // The service found is kept for later calls. If there is none, the label keeps its present
    // text.
    if (!settings) settings = engine::Ref<engine::Behaviour>(NamedMembers::Service("StudioSettings"));
    if (settings) Show(StringField(*settings, "Name"), StringField(*settings, "ContactEmail"));
}

void UIPrivacyPolicy::Set(const std::string& studioName, const std::string& studioContactEmail) {
    engine::Debug::Log(Fill("<color=magenta> UIPrivacyPolicy.Set({0}, {1}) </color>", studioName, studioContactEmail),
                       this);
    Show(studioName, studioContactEmail);
}

void UIPrivacyPolicy::Show(const std::string& studioName, const std::string& studioContactEmail) {
    if (label) label->text = Fill(privacyPolicy, studioName, studioContactEmail);
}

ENGINE_REGISTER_COMPONENT(UIPrivacyPolicy);

}  // namespace game
