/*
 * Loads each configuration file once and keeps track of which files and assets belong together.
 * LoadAny notes, while a file is being read, the files it asks for and the assets it loads.
 * MarkAsked passes a reading turn along those links, and LetGoAskedBefore uses the turns to find
 * files whose assets can give memory back.
 */
#include "engine/scene/Config.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/App.h"
#include "engine/scene/Expand.h"
#include "engine/scene/ObjectLoader.h"

namespace Ruridid {

Config& Configs::LoadAny(std::string_view address) {
    Assets& assets = Assets::Current();
    const std::string key = assets.Get(address, ".yaml").address;
    Configs& configs = App::Current().Get<Configs>();
    auto& loaded = configs._loaded;
    if (const auto found = loaded.find(key); found != loaded.end()) {
        // A file that is already loaded still has to be linked to the one being read, or later
        // turns would not reach it.
        if (configs._reading)
            configs._reading->_uses.push_back(found->second.get());
        MarkAsked(*found->second, assets.ReadingTurn());
        return *found->second;
    }

    const Data data = Expand(assets.LoadData(key));
    // Listed before it is read, so that two files may refer to each other.
    Config& config = *loaded.emplace(key, ObjectLoader::MakeConfig(data, nullptr)).first->second;
    config._name = std::filesystem::path(key).stem();
    config._askedTurn = assets.ReadingTurn();
    if (configs._reading)
        configs._reading->_uses.push_back(&config);
    // Reading can come back into LoadAny for another file, so the outer file and its asset list
    // are set aside and put back on success and on failure.
    Config* const outer = std::exchange(configs._reading, &config);
    std::vector<std::weak_ptr<Asset>>* const noted = std::exchange(assets.noteLoads, &config._assets);
    const auto restore = [&] {
        configs._reading = outer;
        assets.noteLoads = noted;
    };
    try {
        ObjectLoader::ReadConfig(config, data);
    } catch (...) {
        restore();
        if (outer)
            std::erase(outer->_uses, &config);
        loaded.erase(key);
        throw;
    }
    restore();
    return config;
}

void Configs::MarkAsked(Config& config, unsigned turn) {
    // Files already marked for this turn end the walk, so two files that refer to each other do
    // not recurse for ever.
    if (config._askedTurn >= turn)
        return;
    config._askedTurn = turn;
    for (Config* used : config._uses)
        MarkAsked(*used, turn);
}

void Configs::LetGoAskedBefore(unsigned turn) {
    for (auto& [key, config] : _loaded) {
        // With turn 5, a file last asked for in turn 4 is handled and one asked for in turn 5 is
        // passed over.
        if (config->_askedTurn >= turn)
            continue;
        for (const std::weak_ptr<Asset>& named : config->_assets)
            // Held by the file and here alone: nothing else, such as a renderer, uses it.
            if (const std::shared_ptr<Asset> asset = named.lock(); asset && asset.use_count() <= 2)
                asset->LetGo();
    }
}

void Configs::ThrowWrongType(std::string_view address, const std::type_info& type) {
    throw ContentError(Format("'{0}' is not a {1}", address, NameOf(type)));
}

} // namespace Ruridid
