#include "engine/window/window_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/services/temp_folder.h"
#include "tests/engine/window/xvfb_display.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine_test {
namespace {

using namespace engine;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

void Box(GameObject* canvas, Vector2 center, Vector2 size, Color color) {
    GameObject* go = GameObject::Create("Box", canvas->transform(), std::make_unique<RectTransform>());
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetAnchorMin(Vector2(0.f));
    rect->SetAnchorMax(Vector2(0.f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    go->AddComponent<Image>()->color = color;
}

// D-Bus and the GL driver under the window keep allocations for the life of the process: not ours to free.
bool RunUnwatched(Runtime& rt, const WindowOptions& options, std::string& error) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler libraries;
#endif
    return WindowDriver::Run(rt, options, [] { return Time::frameCount() >= 3; }, error);
}

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

// The window opens at the size asked for and the screenshot holds its last frame the right way up: a box
// placed near the bottom left in screen pixels is near the bottom left of the picture.
TEST(WindowDriverTest, TheScreenshotIsTheLastFrameAtTheWindowsSizeTheRightWayUp) {
    XvfbDisplay x(1280, 720);
    if (!x.running()) GTEST_SKIP() << "no X server could be started: " << x.why();
    ScopedEnv display("DISPLAY", x.display());
    ScopedEnv software("LIBGL_ALWAYS_SOFTWARE", "1");
    Runtime rt;
    GameObject* canvas = GameObject::Create("Canvas", nullptr, std::make_unique<RectTransform>());
    canvas->AddComponent<Canvas>();
    const Color red(1.f, 0.f, 0.f, 1.f), blue(0.f, 0.f, 1.f, 1.f);
    Box(canvas, {100.f, 80.f}, {80.f, 60.f}, red);
    Box(canvas, {540.f, 280.f}, {80.f, 60.f}, blue);

    TempFolder scratch;
    WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.screenshot = scratch / "shot.png";
    std::string error;
    ASSERT_TRUE(RunUnwatched(rt, options, error)) << error;
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);

    std::shared_ptr<Texture2D> shot = Texture2D::LoadFile(options.screenshot, "shot");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 640);
    ASSERT_EQ(shot->height(), 360);
    EXPECT_TRUE(Near(shot->GetPixel(100, 80), red));
    EXPECT_TRUE(Near(shot->GetPixel(540, 280), blue));
    EXPECT_FALSE(Near(shot->GetPixel(320, 180), red) || Near(shot->GetPixel(320, 180), blue));
}

}  // namespace
}  // namespace engine_test
