// The least that an app of SDL2 and OpenGL ES 3 does at 60 frames a second: opens a window of the given size, clears
// it and shows it, frame after frame, sleeping out the rest of each frame as the app's loop does. tools/benchmark runs
// it beside the app, with benchmarks/frames.c preloaded, as the measure that the app's costs are divided by.
//   bare [WIDTHxHEIGHT]
#include <SDL.h>
#include <GLES3/gl3.h>
#include <stdio.h>

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    if (argc > 1 && sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        fprintf(stderr, "usage: bare [WIDTHxHEIGHT]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!context) {
        fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);

    const Uint64 period = SDL_GetPerformanceFrequency() / 60;
    Uint64 due = SDL_GetPerformanceCounter();
    for (int running = 1; running;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                running = 0;
        int drawable[2];
        SDL_GL_GetDrawableSize(window, &drawable[0], &drawable[1]);
        glViewport(0, 0, drawable[0], drawable[1]);
        glClearColor(0.55f, 0.8f, 0.95f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        due += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (due > now)
            SDL_Delay((Uint32)((due - now) * 1000 / SDL_GetPerformanceFrequency()));
        else
            due = now;
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
