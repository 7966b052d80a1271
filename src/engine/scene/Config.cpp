#include "engine/scene/Config.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/App.h"
#include "engine/scene/Expand.h"
#include "engine/scene/ObjectLoader.h"

namespace Ruridid {

Config& Configs::LoadAny(std::string_view address) {
    const std::string key = Assets::Current().Get(address, ".yaml").address;
    auto& loaded = App::Current().Get<Configs>()._loaded;
    if (const auto found = loaded.find(key); found != loaded.end())
        return *found->second;

    const Data data = Expand(Assets::Current().LoadData(key));
    // Listed before it is read, so that two files may refer to each other.
    Config& config = *loaded.emplace(key, ObjectLoader::MakeConfig(data, nullptr)).first->second;
    config._name = std::filesystem::path(key).stem();
    try {
        ObjectLoader::ReadConfig(config, data);
    } catch (...) {
        loaded.erase(key);
        throw;
    }
    return config;
}

void Configs::ThrowWrongType(std::string_view address, const std::type_info& type) {
    throw ContentError(Format("'{0}' is not a {1}", address, NameOf(type)));
}

} // namespace Ruridid
