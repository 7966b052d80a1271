/*
 * Checks which pictures the read-ahead reports for a scene, and that a scene it cannot read yields
 * an empty list instead of an error. Each test waits for the result with get() before looking at
 * it.
 */
#include "app/Launch.h"
#include "app/Features.h"
#include "engine/base/Errors.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Ruridid {
namespace {

using testing::Contains;
using testing::Not;

std::vector<std::string> Addresses(const std::vector<ScenePicture>& pictures) {
    std::vector<std::string> addresses;
    for (const ScenePicture& picture : pictures)
        addresses.push_back(picture.file.address);
    return addresses;
}

TEST(ReadAheadTest, FindsWhatTheStartSceneShowsAsItBeginsWithItsBackgroundFirst) {
    TestApp app{RegisterFeatures};
    const std::vector<std::string> pictures = Addresses(ReadAhead().get().pictures);
    // Stops the test here when the list is empty, because front() on an empty vector is undefined.
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(pictures.front(), "start/background.png");
    // Its own and its owl's, but not the beak that only the owl's talking opens.
    for (const char* shown : {"start/tile-red.png", "owl/head.png", "fx/sparkle.png"})
        EXPECT_THAT(pictures, Contains(shown));
    EXPECT_THAT(pictures, Not(Contains("owl/beak-open.png")));
}

TEST(ReadAheadTest, ABrokenOrMissingSceneFindsNothingAndLeavesItsFaultToTheLaunch) {
    TestApp app{RegisterFeatures};
    // The bracket and the brace stay open, so the text is not valid YAML; the same scene must then
    // make the launch throw.
    Assets::Current().Provide("scenes/broken.yaml", "children: {A: [");
    EXPECT_TRUE(ReadAhead("broken").get().pictures.empty());
    EXPECT_TRUE(ReadAhead("missing").get().pictures.empty());
    EXPECT_THROW(Launch("broken"), ContentError);
}

} // namespace
} // namespace Ruridid
