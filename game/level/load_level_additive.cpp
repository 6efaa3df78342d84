/*
 * Loads the point system scene additively on Start, so the level stays loaded.
 */
#include "game/level/load_level_additive.h"

#include "game/core/scene_management.h"

namespace game {

void LoadLevelAdditive::Start() { SceneManagement::Load(kPointSystemScene, engine::LoadSceneMode::Additive); }

ENGINE_REGISTER_COMPONENT(LoadLevelAdditive);

}  // namespace game
