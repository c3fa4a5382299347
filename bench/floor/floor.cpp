// The least that any game on this stack costs: the game's window and context, and the floor's sprites each
// frame, at 60 frames a second until it is told to stop. The launch and memory benchmarks measure the game
// beside it.

#include <SDL.h>

#include "floor/sprites.h"

int main() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Floor::kWidth,
                         Floor::kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) return 1;

    Floor::Sprites sprites;
    constexpr Uint32 kFrameMilliseconds = 1000 / 60;
    for (Uint32 due = SDL_GetTicks();;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        sprites.Draw(static_cast<float>(SDL_GetTicks()) / 1000);
        SDL_GL_SwapWindow(window);
        due += kFrameMilliseconds;
        if (const Uint32 now = SDL_GetTicks(); now < due) {
            SDL_Delay(due - now);
        } else {
            due = now;
        }
    }
}
