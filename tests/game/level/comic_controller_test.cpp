#include "game/level/comic_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/frontend/i_loading_screen.h"
#include "game/frontend/ui_manager.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using game::ComicController;
using game::Locator;

struct FakeLoading : engine::Behaviour, game::ILoadingScreen {
    static inline std::string loaded;
    static inline double loadedAt = -1;
    void LoadAsync(const std::string& scene) override {
        loaded = scene;
        loadedAt = engine::Time::time();
    }
    void LoadAsync(const std::string& scene, std::function<void()>) override { LoadAsync(scene); }
    void AddOnClose(std::function<void()>) override {}
    static void Reflect(engine::Reflection<FakeLoading>&) {}
};

constexpr float kFrame = 1.f / 64.f;  // exact in binary, so waits end on exact frames

class ComicControllerTest : public ::testing::Test {
protected:
    engine::Runtime rt{[] {
        engine::RuntimeOptions options;
        options.frameTime = kFrame;
        return options;
    }()};
    ComicController* comic = nullptr;

    void SetUp() override {
        game_test::MakeRegistry();
        FakeLoading::loaded.clear();
        FakeLoading::loadedAt = -1;
    }

    // Two pages of three hidden panels; with withUI, a UI manager and loading screen registered first.
    void LoadComic(bool withUI) {
        engine::SceneManager::RegisterScene("Comic", [this, withUI] {
            if (withUI) {
                GameObject* ui = GameObject::Create("UI");
                ui->SetActive(false);
                ui->AddComponent<game::UIManager>()->loader = GameObject::Create("Loading", ui->transform())->AddComponent<FakeLoading>();
                ui->SetActive(true);
            }
            GameObject* root = GameObject::Create("Comic");
            comic = root->AddComponent<ComicController>();
            comic->m_TimeBetweenSlides = 2.f;
            for (int p = 0; p < 2; ++p) {
                GameObject* page = GameObject::Create("Page" + std::to_string(p), root->transform());
                for (int i = 0; i < 3; ++i)
                    GameObject::Create("Panel" + std::to_string(i), page->transform())->SetActive(false);
                comic->m_ComicImages.emplace_back(page);
            }
        });
        game_test::LoadNow(rt, "Comic");
    }

    bool PanelShown(int page, int panel) const {
        return comic->m_ComicImages[page]->transform()->GetChild(panel)->gameObject()->activeSelf();
    }
};

TEST_F(ComicControllerTest, StartsLoadingTheFirstLevelAfterEveryPanelHadItsTime) {
    LoadComic(true);
    const double start = engine::Time::time();
    EXPECT_FALSE(comic->m_ComicImages[0]->activeSelf());

    rt.RunUntil([&] { return engine::Time::time() - start >= 2.4; }, 5.f);
    EXPECT_TRUE(comic->m_ComicImages[0]->activeSelf());
    EXPECT_TRUE(PanelShown(0, 1));
    EXPECT_FALSE(PanelShown(0, 2));
    EXPECT_FALSE(comic->m_ComicImages[1]->activeSelf());

    ASSERT_TRUE(rt.RunUntil([] { return FakeLoading::loadedAt >= 0; }, 20.f));
    EXPECT_EQ(FakeLoading::loaded, "Level1");
    EXPECT_GE(FakeLoading::loadedAt - start, 15.3 - 1e-6);
    EXPECT_LT(FakeLoading::loadedAt - start, 15.3 + kFrame);
    EXPECT_FALSE(comic->gameObject()->activeSelf());
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(PanelShown(p, i));
}

TEST_F(ComicControllerTest, WaitsInScaledTime) {
    LoadComic(true);
    engine::Time::SetTimeScale(0.5f);
    rt.RunSeconds(30.f);
    EXPECT_LT(FakeLoading::loadedAt, 0);
    rt.RunSeconds(1.f);
    EXPECT_GE(FakeLoading::loadedAt, 0);
}

TEST_F(ComicControllerTest, WithoutAUIManagerItHidesAndLoadsNothing) {
    LoadComic(false);
    engine::LogCapture log;
    rt.RunSeconds(16.f);
    EXPECT_FALSE(comic->gameObject()->activeSelf());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Comic");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
