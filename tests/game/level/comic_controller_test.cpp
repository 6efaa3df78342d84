/*
 * Plays a two-page comic in a scene built by code and checks its timing: when panels appear, when
 * the animator flags are set and when the first level is loaded. LoadComic registers the scene and
 * loads it; the tests then step the runtime to chosen moments and read the objects' state.
 * FakeLoading takes the load request and notes its scene and time in statics, which SetUp resets
 * for each test.
 */
#include "game/level/comic_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/frontend/i_loading_screen.h"
#include "game/frontend/ui_manager.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using game::ComicController;
using game::Locator;

// A loading screen that records what it was asked to load; registered, so only the UI manager's guard
// keeps a comic without a UI manager from reaching it.
struct FakeLoading : engine::Behaviour, game::ILoadingScreen {
    // Static, so tests can read the record without holding the component. A time of -1 means that
    // nothing has been loaded yet.
    static inline std::string loaded;
    static inline double loadedAt = -1;
    void Awake() override { Locator::Add(this); }
    void LoadAsync(const std::string& scene) override {
        loaded = scene;
        loadedAt = engine::Time::time();
    }
    // Drops the callback and records the request like the other overload, so a test sees either
    // call the same way.
    void LoadAsync(const std::string& scene, std::function<void()>) override { LoadAsync(scene); }
    void AddOnClose(std::function<void()>) override {}
};

// An animator whose controller knows one bool flag.
engine::Animator* AddAnimator(GameObject* go, const char* flag) {
    // The flag has to be declared as a parameter of the controller, because the tests read it back
    // with GetBool. The comic's root gets "endComics" and each caption frame "endFrame".
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = flag;
    controller->parameters.push_back({flag, engine::AnimatorParameterType::Bool, 0.f});
    engine::AnimatorLayer& layer = controller->layers.emplace_back();
    layer.name = "Base";
    layer.states.emplace_back().name = "Show";
    auto* animator = go->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
    return animator;
}

constexpr float kFrame = 1.f / 64.f;  // exact in binary, so waits end on exact frames

class ComicControllerTest : public ::testing::Test {
protected:
    // The lambda is called on the spot, since the frame time has to be in the options before the
    // runtime is built.
    engine::Runtime rt{[] {
        engine::RuntimeOptions options;
        options.frameTime = kFrame;
        return options;
    }()};
    ComicController* comic = nullptr;

    void SetUp() override {
        game_test::MakeRegistry();
        // Statics outlive a test, so a load recorded by the previous one would otherwise count
        // here.
        FakeLoading::loaded.clear();
        FakeLoading::loadedAt = -1;
    }

    // Two pages of three hidden panels, two caption frames, music and the comic's animator; with withUI, a UI
    // manager made first. The loading screen is always there.
    void LoadComic(bool withUI) {
        // The scene is built inside this callback when it is loaded, which is also when comic is
        // filled. Until then the pointer is null.
        engine::SceneManager::RegisterScene("Comic", [this, withUI] {
            auto* loading = GameObject::Create("Loading")->AddComponent<FakeLoading>();
            if (withUI) GameObject::Create("UI")->AddComponent<game::UIManager>()->loader = loading;
            GameObject* root = GameObject::Create("Comic");
            AddAnimator(root, "endComics");
            comic = root->AddComponent<ComicController>();
            // The moments checked in the tests rest on this value and on the three panels a page.
            comic->m_TimeBetweenSlides = 2.f;
            auto* music = root->AddComponent<engine::AudioSource>();
            music->clip = engine::AudioClip::Create("Theme", 60.f);
            comic->m_Music = music;
            comic->texts = {"first caption", "second caption"};
            for (int f = 0; f < 2; ++f) {
                GameObject* frame = GameObject::Create("Frame" + std::to_string(f), root->transform());
                AddAnimator(frame, "endFrame");
                GameObject::Create("Label", frame->transform())->AddComponent<engine::Text>();
                comic->m_Comics.emplace_back(frame);
            }
            for (int p = 0; p < 2; ++p) {
                GameObject* page = GameObject::Create("Page" + std::to_string(p), root->transform());
                for (int i = 0; i < 3; ++i)
                    GameObject::Create("Panel" + std::to_string(i), page->transform())->SetActive(false);
                comic->m_ComicImages.emplace_back(page);
            }
        });
        game_test::LoadNow(rt, "Comic");
    }

    // Reads the panel's own flag, which does not depend on whether its page is active.
    bool PanelShown(int page, int panel) const {
        return comic->m_ComicImages[page]->transform()->GetChild(panel)->gameObject()->activeSelf();
    }
    bool FrameEnded(int frame) const {
        return comic->m_Comics[frame]->GetComponent<engine::Animator>()->GetBool("endFrame");
    }
};

TEST_F(ComicControllerTest, StartsLoadingTheFirstLevelAfterEveryPanelHadItsTime) {
    LoadComic(true);
    const double start = engine::Time::time();
    // The scene leaves the pages active, so it is the controller that has hidden this one.
    EXPECT_FALSE(comic->m_ComicImages[0]->activeSelf());

    // At 2.4 seconds the second panel is out and the third, two seconds later, is not.
    rt.RunUntil([&] { return engine::Time::time() - start >= 2.4; }, 5.f);
    EXPECT_TRUE(comic->m_ComicImages[0]->activeSelf());
    EXPECT_TRUE(PanelShown(0, 1));
    EXPECT_FALSE(PanelShown(0, 2));
    EXPECT_FALSE(comic->m_ComicImages[1]->activeSelf());

    ASSERT_TRUE(rt.RunUntil([] { return FakeLoading::loadedAt >= 0; }, 20.f));
    EXPECT_EQ(FakeLoading::loaded, "Level1");
    // Six panels of two seconds make up 12 of the 15.3 seconds, and the controller's other waits
    // the rest. The small tolerance allows for rounding, and the load may come less than one frame
    // late.
    EXPECT_GE(FakeLoading::loadedAt - start, 15.3 - 1e-6);
    EXPECT_LT(FakeLoading::loadedAt - start, 15.3 + kFrame);
    EXPECT_FALSE(comic->gameObject()->activeSelf());
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(PanelShown(p, i));
}

TEST_F(ComicControllerTest, PlaysTheMusicWritesTheCaptionsAndEndsEachPageThroughTheAnimators) {
    LoadComic(true);
    EXPECT_TRUE(comic->m_Music->isPlaying());
    // The scene does not assign m_Anim, so the controller has found the animator on its own
    // object.
    EXPECT_EQ(comic->m_Anim.get(), comic->GetComponent<engine::Animator>());
    EXPECT_EQ(comic->m_Comics[0]->GetComponentInChildren<engine::Text>()->text, "first caption");
    EXPECT_EQ(comic->m_Comics[1]->GetComponentInChildren<engine::Text>()->text, "second caption");

    const double start = engine::Time::time();
    // These two moments enclose the end of the first page: at 6.5 no flag is set, at 6.85 they
    // are.
    rt.RunUntil([&] { return engine::Time::time() - start >= 6.5; }, 10.f);  // the first page's panels are done
    EXPECT_FALSE(FrameEnded(0));
    EXPECT_FALSE(comic->m_Anim->GetBool("endComics"));
    rt.RunUntil([&] { return engine::Time::time() - start >= 6.85; }, 10.f);  // and its half second
    EXPECT_TRUE(FrameEnded(0));
    // The second frame's flag is set along with the first one's, although the second page is still
    // to come.
    EXPECT_TRUE(FrameEnded(1));
    EXPECT_TRUE(comic->m_Anim->GetBool("endComics"));
}

TEST_F(ComicControllerTest, WaitsInScaledTime) {
    LoadComic(true);
    engine::Time::SetTimeScale(0.5f);
    // At half speed the 15.3 seconds take 30.6, so 30 are too few and one more is enough.
    rt.RunSeconds(30.f);
    EXPECT_LT(FakeLoading::loadedAt, 0);
    rt.RunSeconds(1.f);
    EXPECT_GE(FakeLoading::loadedAt, 0);
}

TEST_F(ComicControllerTest, WithoutAUIManagerItHidesAndLoadsNothing) {
    LoadComic(false);
    // Starts after the scene has loaded, so it covers what is logged while the comic plays and
    // ends.
    engine::LogCapture log;
    // Goes past the 15.3 seconds at which the level would otherwise be loaded.
    rt.RunSeconds(16.f);
    EXPECT_FALSE(comic->gameObject()->activeSelf());
    // The loading screen is registered in this scene too, so a time still below zero shows that
    // the controller did not call it.
    EXPECT_LT(FakeLoading::loadedAt, 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Comic");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
