#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

// The splash scene: the studio's logo on its background colour, then the menu after a few seconds.
class LogoChangerScript : public engine::Behaviour {
public:
    static constexpr float kSecondsShown = 3.f;

    // The studio values of the studio settings.
    enum class Studio : int32_t { A_Brindlecove = 0 };

    // What the splash shows for one studio.
    struct Content {
        std::string name;  // the studio value's name
        Studio studio = Studio::A_Brindlecove;
        std::shared_ptr<engine::Sprite> _sprite;
        engine::Color _color = engine::Color::black();

        static void Reflect(engine::Reflection<Content>& r);
        const std::shared_ptr<engine::Sprite>& sprite() const { return _sprite; }
        engine::Color color() const { return _color; }
        void UpdateName();
    };

    // The studio settings; when empty, the registered one.
    engine::Ref<engine::Behaviour> settings;
    float m_TimeToSwitch = 0.f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Camera> camera;
    std::vector<Content> content;

    static void Reflect(engine::Reflection<LogoChangerScript>& r);
    static std::string StudioName(Studio studio);

    void Set();
    void Set(Studio studio);
    // The first entry for that studio, or null.
    const Content* GetContent(Studio studio) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool menuRequested_ = false;
};

}  // namespace game
