#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Ruridid {

/// A reference to a scene, written in data as the scene's name.
struct SceneField {
    bool IsNull() const { return scenePath.empty(); }
    operator const std::string&() const { return scenePath; }

    std::string scenePath;
};
BOOST_DESCRIBE_STRUCT(SceneField, (), (scenePath))

} // namespace Ruridid
