#pragma once

#include "engine/base/Format.h"
#include "engine/scene/Config.h"

namespace Ruridid {

/// Makes the menu path at which the game map opens, from a format in which "{0}" stands for an id.
class GameMapNavigationBuilder : public Config {
public:
    template <class... Args>
    std::string Build(const Args&... arguments) const {
        return Format(_navigationPathFormat, arguments...);
    }

private:
    std::string _navigationPathFormat;

    BOOST_DESCRIBE_CLASS(GameMapNavigationBuilder, (Config), (), (), (_navigationPathFormat))
};

} // namespace Ruridid
