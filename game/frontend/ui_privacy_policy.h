#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

// Fills a label with the privacy policy of the studio the game is published under.
class UIPrivacyPolicy : public engine::Behaviour {
public:
    static const char* const kDefaultPolicy;

    // The studio settings; when empty, the registered one.
    engine::Ref<engine::Behaviour> settings;
    engine::Ref<engine::Text> label;
    // {0} stands for the studio's display name, {1} for its contact address.
    std::string privacyPolicy = kDefaultPolicy;

    static void Reflect(engine::Reflection<UIPrivacyPolicy>& r);
    // The policy with {0} and {1} replaced; other braces stay as they are.
    static std::string Fill(const std::string& policy, const std::string& studioName,
                            const std::string& studioContactEmail);

    void Set();
    void Set(const std::string& studioName, const std::string& studioContactEmail);

    void Start() override { Set(); }

private:
    void Show(const std::string& studioName, const std::string& studioContactEmail);
};

}  // namespace game
