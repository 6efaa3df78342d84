/*
 * Checks the text UIPrivacyPolicy writes into its label, both from the studio settings service and
 * from values passed to Set. The policy object starts inactive, so a test can provide or leave out
 * the service before Show activates it and runs a frame. Without the service the placeholder text
 * has to survive.
 */
#include "game/frontend/ui_privacy_policy.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/game/frontend/front_end_fakes.h"

namespace {

using engine::GameObject;
using game::UIPrivacyPolicy;

class UIPrivacyPolicyTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::Text* label = nullptr;
    UIPrivacyPolicy* policy = nullptr;

    void SetUp() override {
        game_test::MakeRegistry();
        GameObject* go = GameObject::Create("Policy");
        go->SetActive(false);
        label = go->AddComponent<engine::Text>();
        label->text = "placeholder";
        policy = go->AddComponent<UIPrivacyPolicy>();
        policy->label = engine::Ref<engine::Text>(label);
    }

    void Show() {
        policy->gameObject()->SetActive(true);
        rt.RunFrames(1);
    }
};

TEST_F(UIPrivacyPolicyTest, FillsTheLabelWithTheStudiosNameAndAddress) {
    // Made before Show, because the policy fills its label once it becomes active.
    auto* studio = game_test::MakeService<game_test::FakeStudioSettings>("StudioSettings");
    studio->Name = "Brindlecove Games";
    studio->ContactEmail = "privacy@brindlecove.example";
    Show();
    EXPECT_NE(label->text.find("Brindlecove Games makes this game"), std::string::npos);
    EXPECT_NE(label->text.find("write to privacy@brindlecove.example."), std::string::npos);
    // No opening brace may remain, which shows that every placeholder in the built-in text was
    // filled.
    EXPECT_EQ(label->text.find('{'), std::string::npos);
}

TEST_F(UIPrivacyPolicyTest, WithoutStudioSettingsTheLabelKeepsItsText) {
    Show();
    EXPECT_EQ(label->text, "placeholder");
}

TEST_F(UIPrivacyPolicyTest, SetWithValuesLogsThemAndKeepsOtherBracesAsWritten) {
    Show();
    // Two values fill {0} and {1}. There is no third value for {2}, and the last brace is never
    // closed, so both must come out unchanged.
    policy->privacyPolicy = "{0} <{1}> {2} {";
    // Opened after Show, so it captures what this Set call logs and not the first fill.
    engine::LogCapture log;
    policy->Set("Studio", "mail@studio");
    EXPECT_EQ(label->text, "Studio <mail@studio> {2} {");
    EXPECT_TRUE(log.Contains("<color=magenta> UIPrivacyPolicy.Set(Studio, mail@studio) </color>"));
}

}  // namespace
