/*
 * Declares a data holder on top of Renderer: public fields say what to show, and the two overrides
 * tie its place in the render world to being enabled.
 */
#pragma once
#include <memory>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite in the world, tinted.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    static void Reflect(Reflection<SpriteRenderer>& r);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
};

}  // namespace engine
