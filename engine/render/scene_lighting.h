#pragma once
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "engine/render/render_settings.h"

namespace engine {

// A scene's sky, fog and ambient light, as content gives them: they take effect when it wakes, and the defaults
// come back when it goes (unless another scene's has taken over since), so a level's fog stays in the level.
class SceneLighting : public Component {
public:
    RenderSettings settings;

    static void Reflect(Reflection<SceneLighting>& r);

protected:
    void OnComponentAwake() override;
    void OnComponentDestroy() override;
};

}  // namespace engine
