/*
 * Passes the end of the closing animation on to the tutorial: Ended finishes it if a manager is
 * registered, and hides the picture in either case.
 */
#include "game/level/ui_end_tutorial_animation.h"

#include "engine/core/game_object.h"
#include "game/core/locator.h"
#include "game/level/tutorial_manager.h"

namespace game {

void UIEndTutorialAnimation::Reflect(engine::Reflection<UIEndTutorialAnimation>& r) {
    r.Method("Ended", &UIEndTutorialAnimation::Ended);
}

void UIEndTutorialAnimation::Ended() {
    if (TutorialManager* tutorial = Locator::Get<TutorialManager>()) tutorial->FinishedTutorial();
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(UIEndTutorialAnimation);

}  // namespace game
