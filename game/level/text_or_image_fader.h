#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// A tutorial hint that fades its texts and images out together, then hides its own object.
class TextOrImageFader : public engine::Behaviour {
public:
    float FadeSpeed = 1.f;  // alpha per second
    std::vector<engine::Ref<engine::Text>> m_Texts;
    std::vector<engine::Ref<engine::Image>> m_Images;
    bool bFadingOut = false;

    static void Reflect(engine::Reflection<TextOrImageFader>& r);
    std::string Validate() const;

    void FadeOut();

private:
    engine::Routine FadeOutRoutine();
    void SetAlpha(float alpha);
};

}  // namespace game
