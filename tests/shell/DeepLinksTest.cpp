/*
 * Checks that a link activated before its listener loads is kept and logged first, ahead of links
 * activated later.
 */
#include "engine/platform/Links.h"
#include "shell/Shell.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

TEST(DeepLinks, TheOpeningLinkAndLaterOnesAreLogged) {
    TestApp app(RegisterShell);
    Links::Current().Activate("ruridid://first");
    app.Load("DeepLinksListener: {}");
    // The braces must reach the log as they are, not be taken for a format placeholder.
    Links::Current().Activate("ruridid://{0}");
    EXPECT_THAT(app.log, testing::ElementsAre("ApplicationOnDeepLinkActivated", "ruridid://first",
                                              "ApplicationOnDeepLinkActivated", "ruridid://{0}"));
}

} // namespace
} // namespace Ruridid
