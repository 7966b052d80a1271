/*
 * Gives the imaging tests an app that knows the engine, core and imaging components, and lets them
 * supply assets as raw bytes.
 */
#pragma once

#include "core/Core.h"
#include "engine/Engine.h"
#include "imaging/Imaging.h"
#include "imaging/sprites/BackgroundScroll.h"
#include "support/TestApp.h"

namespace Ruridid {

/// Marks the items of a scroll that its owner drives.
class Food : public Component {
    BOOST_DESCRIBE_CLASS(Food, (Component), (), (), ())
};

class ImagingFixture : public testing::Test {
protected:
    static void Provide(const std::string& address, const std::vector<uint8_t>& bytes) {
        Assets::Current().Provide(address, std::string(bytes.begin(), bytes.end()));
    }

    TestApp app{[](Registry& registry) {
        RegisterEngine(registry);
        RegisterCore(registry);
        RegisterImaging(registry);
        registry.Add<Food>();
        // A template instance has no plain name to write in a scene, so it is registered under
        // one.
        registry.AddAs<BackgroundScrollOffset<Food>>("FoodScroll");
    }};
};

} // namespace Ruridid
