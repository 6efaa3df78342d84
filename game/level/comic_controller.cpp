#include "game/level/comic_controller.h"

#include "engine/core/transform.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/i_loading_screen.h"
#include "game/frontend/ui_manager.h"

namespace game {

void ComicController::Reflect(engine::Reflection<ComicController>& r) {
    r.Field("managerUI", &ComicController::managerUI)
        .Field("m_TimeBetweenSlides", &ComicController::m_TimeBetweenSlides)
        .Field("m_ComicImages", &ComicController::m_ComicImages)
        .Method("changeLevel", &ComicController::changeLevel);
}

void ComicController::OnEnable() {
    if (!managerUI) managerUI = engine::Ref<UIManager>(Locator::Get<UIManager>());
    for (auto& page : m_ComicImages)
        if (page) page->SetActive(false);
    StartRoutine("StartComics", StartComics());
}

engine::Routine ComicController::StartComics() {
    co_await engine::WaitForSeconds{0.3f};
    for (size_t p = 0; p < m_ComicImages.size(); ++p) {
        engine::GameObject* page = m_ComicImages[p].get();
        if (!page) continue;
        page->SetActive(true);
        for (int i = 0; i < page->transform()->childCount(); ++i) {
            page->transform()->GetChild(i)->gameObject()->SetActive(true);
            co_await engine::WaitForSeconds{m_TimeBetweenSlides};
        }
        co_await engine::WaitForSeconds{0.5f};
        // The captions' closing animation plays here, once the engine has animators.
        co_await engine::WaitForSeconds{1.f};
    }
    changeLevel();
}

void ComicController::changeLevel() {
    gameObject()->SetActive(false);
    HidePanels();
    if (!managerUI) return;
    if (ILoadingScreen* loader = managerUI->Loader()) loader->LoadAsync(scenes::kLevel1);
}

void ComicController::HidePanels() {
    for (auto& page : m_ComicImages) {
        if (!page) continue;
        for (int i = 0; i < page->transform()->childCount(); ++i)
            page->transform()->GetChild(i)->gameObject()->SetActive(false);
    }
}

ENGINE_REGISTER_COMPONENT(ComicController);

}  // namespace game
