#include "engine/window/window_driver.h"

#include <SDL2/SDL.h>

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl_renderer.h"
#include "engine/services/application.h"

namespace engine {

namespace {
// A minimised window is the desktop's counterpart of a game sent to the background.
void TrackPause(const SDL_WindowEvent& window, bool& paused) {
    bool away = window.event == SDL_WINDOWEVENT_MINIMIZED || window.event == SDL_WINDOWEVENT_HIDDEN;
    bool back = window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_SHOWN;
    if ((away && !paused) || (back && paused)) Application::NotifyPaused(paused = away);
}

void Loop(Runtime& rt, const std::function<bool()>& done, SDL_Window* window) {
    // The window's events feed the input layer, which then needs no polling of its own.
    auto input = std::make_unique<SdlInput>(false);
    SdlInput* events = input.get();
    Input::SetSource(std::move(input));
    Uint64 last = SDL_GetPerformanceCounter();
    bool paused = false;
    while (!rt.quitRequested() && !done()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            events->Handle(event);
            if (event.type == SDL_QUIT) Application::Quit();
            if (event.type == SDL_WINDOWEVENT) TrackPause(event.window, paused);
        }
        if (rt.quitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        rt.Frame(static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency())));
        last = now;
        SDL_GL_SwapWindow(window);
    }
}
}  // namespace

bool WindowDriver::Run(Runtime& rt, const std::function<bool()>& done, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("can't start the video system: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("Voxel Shooter", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        error = std::string("can't open a window with OpenGL 3.3: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    GlRenderer& renderer = rt.Module<GlRenderer>();
    // Sound is a nicety: without an output device the game plays on silently.
    AudioSystem::Current().OpenDevice();
    Loop(rt, done, window);
    renderer.Release();
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return true;
}

}  // namespace engine
