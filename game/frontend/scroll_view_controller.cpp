/*
 * Moves a strip through three x offsets, 892, 0 and -892, on a ten-second clock. Each Update adds
 * the frame time, lets the clock pick the step, eases distance toward that step's target and
 * finally writes distance to the strip's position. ShowPage goes with each step, so the dots and
 * the promotion panel's index follow the clock and not where the strip has got to.
 */
#include "game/frontend/scroll_view_controller.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/frontend/named_members.h"

namespace game {

namespace {
// Channels above 1 draw fully bright.
const engine::Color kCurrentDot{0.f, 0.f, 0.f, 255.f};
const engine::Color kOtherDot{255.f, 255.f, 255.f, 255.f};

void Paint(const engine::Ref<engine::Image>& dot, bool current) {
    if (dot) dot->color = current ? kCurrentDot : kOtherDot;
}

// The promotion panel reads its static page index; without the panel there is nobody to tell.
void ShowPageIndex(int page) {
    if (engine::Behaviour* panel = NamedMembers::Service("UISdkInterstitial")) NamedMembers::Set(*panel, "_index", page);
}
}  // namespace

void ScrollViewController::Reflect(engine::Reflection<ScrollViewController>& r) {
    r.Field("content", &ScrollViewController::content)
        .Field("distance", &ScrollViewController::distance)
        .Field("contentVec", &ScrollViewController::contentVec)
        .Field("bounceFri", &ScrollViewController::bounceFri)
        .Field("time", &ScrollViewController::time)
        .Field("dot1", &ScrollViewController::dot1)
        .Field("dot2", &ScrollViewController::dot2)
        .Field("dot3", &ScrollViewController::dot3);
}

void ScrollViewController::Start() {
    distance = kPageWidth;
    ShowPage(0);
    PlaceStrip();
}

// The first two steps overlap between 5 and 10 seconds while the strip is still right of centre; the later
// step wins.
void ScrollViewController::Update() {
    time += engine::Time::deltaTime();
    // Once the strip is left of centre this step stops by itself, so it can't pull against the
    // slide to the last page.
    if (time > 1.f && distance >= 0.f) {
        SlideToward(0.f);
        ShowPage(1);
    }
    if (time > 5.f && time < kCycleSeconds) {
        SlideToward(-kPageWidth);
        ShowPage(2);
    }
    // The strip jumps back to 892 without a slide, and page 0 then stays for a second because no
    // step applies until time passes 1.
    if (time > kCycleSeconds) {
        distance = kPageWidth;
        time = 0.f;
        ShowPage(0);
    }
    PlaceStrip();
}

void ScrollViewController::ShowPage(int page) {
    Paint(dot1, page == 0);
    Paint(dot2, page == 1);
    Paint(dot3, page == 2);
    ShowPageIndex(page);
}

void ScrollViewController::SlideToward(float target) {
    // SmoothDamp reads and updates bounceFri, so the speed carries over from frame to frame.
    distance = engine::Mathf::SmoothDamp(distance, target, bounceFri, kSlideSeconds, engine::Mathf::Infinity,
                                         engine::Time::deltaTime());
}

void ScrollViewController::PlaceStrip() {
    contentVec = engine::Vector3(distance, 0.f, 0.f);
    if (content) content->SetLocalPosition(contentVec);
}

ENGINE_REGISTER_COMPONENT(ScrollViewController);

}  // namespace game
