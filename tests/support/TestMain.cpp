/*
 * Runs the tests without needing a display, a sound device or a loopback proxy.
 */
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
