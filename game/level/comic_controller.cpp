/*
 * Runs a timed show: OnEnable hides the pages, starts the StartComics routine and fills in the
 * captions. The routine then reveals the pages and their children one at a time, closes each page
 * through EndPage and finishes in changeLevel, which hides the panels and hands the level load to
 * the manager's loading screen.
 */
#include "game/level/comic_controller.h"

#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/frontend/i_loading_screen.h"
#include "game/frontend/ui_manager.h"

namespace game {

namespace {
// Animator flags the caption frames and the comic's own animator play their closing states on.
constexpr const char* kEndFrame = "endFrame";
constexpr const char* kEndComics = "endComics";
}  // namespace

void ComicController::Reflect(engine::Reflection<ComicController>& r) {
    r.Field("managerUI", &ComicController::managerUI)
        .Field("m_Anim", &ComicController::m_Anim)
        .Field("m_TimeBetweenSlides", &ComicController::m_TimeBetweenSlides)
        .Field("m_Music", &ComicController::m_Music)
        .Field("texts", &ComicController::texts)
        .Field("m_Comics", &ComicController::m_Comics)
        .Field("m_ComicImages", &ComicController::m_ComicImages)
        .Method("changeLevel", &ComicController::changeLevel);
}

// The routine is started before m_Anim is set, which works because its first act is a wait and
// m_Anim is not used until the first EndPage.
void ComicController::OnEnable() {
    if (!managerUI) managerUI = engine::Ref<UIManager>(Locator::Get<UIManager>());
    for (auto& page : m_ComicImages)
        if (page) page->SetActive(false);
    StartRoutine("StartComics", StartComics());
    if (m_Music) m_Music->Play();
    m_Anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    ShowCaptions();
}

void ComicController::ShowCaptions() {
    // Stops at the shorter list, so surplus frames keep their own text and surplus captions are
    // ignored.
    for (size_t i = 0; i < m_Comics.size() && i < texts.size(); ++i)
        if (m_Comics[i])
            if (auto* caption = m_Comics[i]->GetComponentInChildren<engine::Text>(true)) caption->text = texts[i];
}

// With the default of 2 seconds, two pages of three panels take about 15.3 seconds: 0.3 at the
// start, then 6 + 0.5 + 1 for each page. An empty page entry takes no time.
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
        EndPage();
        co_await engine::WaitForSeconds{1.f};
    }
    changeLevel();
}

void ComicController::EndPage() {
    for (auto& frame : m_Comics)
        if (frame)
            if (auto* animator = frame->GetComponentInChildren<engine::Animator>(true)) animator->SetBool(kEndFrame, true);
    if (m_Anim) m_Anim->SetBool(kEndComics, true);
}

// Without a manager or a loader the comic is still hidden, but no level is loaded.
void ComicController::changeLevel() {
    gameObject()->SetActive(false);
    HidePanels();
    if (!managerUI) return;
    // The loading screen shows the progress while the level loads.
    if (ILoadingScreen* loader = managerUI->Loader()) loader->LoadAsync(scenes::kLevel1);
}

// Switches off the panels rather than the pages, so a later run can reveal them one by one again.
void ComicController::HidePanels() {
    for (auto& page : m_ComicImages) {
        if (!page) continue;
        for (int i = 0; i < page->transform()->childCount(); ++i)
            page->transform()->GetChild(i)->gameObject()->SetActive(false);
    }
}

ENGINE_REGISTER_COMPONENT(ComicController);

}  // namespace game
