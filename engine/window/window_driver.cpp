#include "engine/window/window_driver.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl_renderer.h"
#include "engine/services/host_activity.h"
#include "engine/services/host_desktop.h"
#include "engine/window/screenshot.h"
#include "engine/window/window_events.h"

namespace engine {

namespace {
// The drivers that show a window. SDL would otherwise fall back to its offscreen one and run unseen. Wayland is
// left out where it can't connect anyway, as its library then prints an error of its own.
const char* WindowSystems() {
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    bool wayland = std::getenv("XDG_RUNTIME_DIR") || (socket && socket[0] == '/');
    return wayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
}

// False with a message naming --headless when no display is there to open a window on.
bool StartVideo(std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, WindowSystems());  // an SDL_VIDEODRIVER the user set still wins
    const std::string advice = "; run with --headless to play without a window";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")" + advice;
        return false;
    }
    std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        error = "no display to open a window on (only SDL's " + driver + " video driver)" + advice;
        SDL_Quit();
        return false;
    }
    return true;
}

// Hands the game's wish for the mouse pointer to SDL when it changes.
class PointerState {
public:
    void Apply() {
        bool locked = Cursor::lockState() == CursorLockMode::Locked;
        bool shown = Cursor::visible() && !locked;
        if (locked != locked_) SDL_SetRelativeMouseMode((locked_ = locked) ? SDL_TRUE : SDL_FALSE);
        if (shown != shown_) SDL_ShowCursor((shown_ = shown) ? SDL_ENABLE : SDL_DISABLE);
    }

private:
    bool locked_ = false, shown_ = true;
};

// Runs frames on the real clock until the game quits or done holds; the screenshot, if asked for, is read from
// the last frame before it is shown.
bool Loop(Runtime& rt, const WindowOptions& options, const std::function<bool()>& done, SDL_Window* window,
          std::string& error) {
    // The window's events feed the input layer, which then needs no polling of its own.
    auto input = std::make_unique<SdlInput>(false);
    SdlInput* events = input.get();
    Input::SetSource(std::move(input));
    WindowEvents windowEvents;
    PointerState pointer;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!rt.quitRequested() && !done()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            events->Handle(event);
            windowEvents.Handle(event);
        }
        if (rt.quitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        rt.Frame(static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency())));
        last = now;
        pointer.Apply();
        if (!options.screenshot.empty() && done()) {
            int width = 0, height = 0;
            SDL_GL_GetDrawableSize(window, &width, &height);
            if (!WriteScreenshot(width, height, options.screenshot, error)) return false;
        }
        SDL_GL_SwapWindow(window);
    }
    return true;
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("Voxel Shooter", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) return nullptr;
    // The canvases lay out for the size the window really got, which a desktop may have changed.
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width > 0 && height > 0) Screen::SetResolution(width, height);
    return window;
}
}  // namespace

bool WindowDriver::Run(Runtime& rt, const WindowOptions& options, const std::function<bool()>& done,
                       std::string& error) {
    if (!StartVideo(error)) return false;
    // Pads already plugged in arrive as device-added events, like those plugged in later.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = OpenWindow(options);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        error = std::string("can't open a window with OpenGL 3.3: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    GlRenderer& renderer = rt.Module<GlRenderer>();
    HostActivity::Install<HostDesktop>(HostDesktop::ConfiguredVideoSeconds(), true);  // the player answers videos
    // Sound is a nicety: without an output device the game plays on silently, with one warning.
    AudioSystem::Current().OpenDevice();
    bool ran = Loop(rt, options, done, window, error);
    renderer.Release();
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return ran;
}

}  // namespace engine
