#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class UIManager;

// Plays the intro comic page by page, panel by panel, then starts the first level through the loading screen.
class ComicController : public engine::Behaviour {
public:
    engine::Ref<UIManager> managerUI;  // looked up in the registry when empty
    float m_TimeBetweenSlides = 2.f;           // seconds each panel stays alone before the next one shows
    std::vector<engine::Ref<engine::GameObject>> m_ComicImages;  // pages in order; a page's children are its panels

    engine::Routine StartComics();
    void changeLevel();

    static void Reflect(engine::Reflection<ComicController>& r);

    void OnEnable() override;

private:
    void HidePanels();
};

}  // namespace game
