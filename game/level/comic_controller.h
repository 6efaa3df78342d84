#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class UIManager;

// Plays the intro comic page by page, panel by panel, with music and captions, then starts the first level
// through the UI manager's loading screen.
class ComicController : public engine::Behaviour {
public:
    engine::Ref<UIManager> managerUI;          // looked up in the registry when empty
    engine::Ref<engine::Animator> m_Anim;      // the comic's own animator; taken from its object when enabled
    float m_TimeBetweenSlides = 2.f;           // seconds each panel stays alone before the next one shows
    engine::Ref<engine::AudioSource> m_Music;  // plays while the comic runs
    std::vector<std::string> texts;            // the caption of each entry of m_Comics, by index
    std::vector<engine::Ref<engine::GameObject>> m_Comics;       // caption frames: an animator and a text below
    std::vector<engine::Ref<engine::GameObject>> m_ComicImages;  // pages in order; a page's children are its panels

    engine::Routine StartComics();
    void changeLevel();

    static void Reflect(engine::Reflection<ComicController>& r);

    void OnEnable() override;

private:
    void ShowCaptions();
    void EndPage();
    void HidePanels();
};

}  // namespace game
