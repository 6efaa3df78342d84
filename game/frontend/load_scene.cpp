/*
 * Loads the scene named in LevelToLoad on a click; Start replaces an empty name with the object's,
 * so it has to run before the first click.
 */
#include "game/frontend/load_scene.h"

#include "engine/core/game_object.h"
#include "game/core/scene_management.h"

namespace game {

void LoadScene::Reflect(engine::Reflection<LoadScene>& r) {
    r.Field("LevelToLoad", &LoadScene::LevelToLoad).Method("OnClick", &LoadScene::OnClick);
}

void LoadScene::Start() {
    if (LevelToLoad.empty()) LevelToLoad = gameObject()->name;
}

void LoadScene::OnClick() { SceneManagement::Load(LevelToLoad); }

ENGINE_REGISTER_COMPONENT(LoadScene);

}  // namespace game
