// Preloaded into the app by tools/benchmark: counts the frames that it shows and, as it ends, writes to the file
// named by FRAMES_REPORT when the first one came, the processor time that the process and its main thread had spent
// by then, and the frames a second and share of a processor from then on, as the cells of a Markdown table. With
// FRAMES_SETTLE=SECONDS the frames and the share are counted only from that long after the first frame, once the scene
// has settled.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double start, first = -1, firstBusy, firstMainBusy, last, lastBusy, settle, from = -1, fromBusy;
static long frames;

static double Seconds(clockid_t clock) {
    struct timespec time;
    clock_gettime(clock, &time);
    return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

// When the process began, on the monotonic clock: the kernel counts it in ticks after boot.
static double ProcessStart(void) {
    unsigned long long ticks = 0;
    FILE* stat = fopen("/proc/self/stat", "r");
    if (stat) {
        if (fscanf(stat, "%*d %*s %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                   &ticks) != 1)
            ticks = 0;
        fclose(stat);
    }
    return Seconds(CLOCK_MONOTONIC) - Seconds(CLOCK_BOOTTIME) + (double)ticks / (double)sysconf(_SC_CLK_TCK);
}

static void Report(void) {
    const char* name = getenv("FRAMES_REPORT");
    FILE* out = name ? fopen(name, "w") : NULL;
    if (!out)
        return;
    const double seconds = from < 0 ? 0 : last - from;
    fprintf(out, "%.0f | %.0f | %.0f | %.1f | %.0f%%", (first - start) * 1000, firstBusy * 1000, firstMainBusy * 1000,
            seconds > 0 ? (double)frames / seconds : 0, seconds > 0 ? (lastBusy - fromBusy) / seconds * 100 : 0);
    fclose(out);
}

// The loop polls once a frame, also in a frame that it does not show because nothing changed: the share is counted
// up to the last poll, which leaves out the work of ending.
int SDL_PollEvent(void* event) {
    static int (*poll)(void*);
    if (!poll)
        poll = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    if (first >= 0) {
        last = Seconds(CLOCK_MONOTONIC);
        lastBusy = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    }
    return poll(event);
}

// Counts a frame that has just been shown.
static void Shown(void) {
    last = Seconds(CLOCK_MONOTONIC);
    lastBusy = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    if (first < 0) {
        first = last;
        firstBusy = lastBusy;
        firstMainBusy = Seconds(CLOCK_THREAD_CPUTIME_ID);
        const char* wait = getenv("FRAMES_SETTLE");
        settle = wait ? atof(wait) : 0;
    }
    if (from < 0 && last - first >= settle) {
        from = last;
        fromBusy = lastBusy;
        frames = 0;
    } else if (from >= 0) {
        ++frames;
    }
}

static void Begin(void) {
    if (start == 0) {
        start = ProcessStart();
        atexit(Report);
    }
}

void SDL_GL_SwapWindow(void* window) {
    static void (*swap)(void*);
    if (!swap)
        swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    Begin();
    swap(window);
    Shown();
}

// Without a graphics card the app hands the window only the boxes that changed.
int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static int (*update)(void*, const void*, int);
    if (!update)
        update = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    Begin();
    const int result = update(window, rects, count);
    Shown();
    return result;
}
