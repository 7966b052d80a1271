#pragma once

#include "engine/reflect/Data.h"
#include "engine/reflect/TypeInfo.h"

#include <map>

namespace Ruridid {

/// A configuration asset: a registered class with a field list. A `Ref` to one is written either as the address of a
/// file under config/ (whose `type` key names the class; one instance serves the whole run) or as its fields, inline.
class Config : public Tracked {
public:
    /// The file's name without folder and extension; empty for an inline one.
    const std::string& Name() const { return _name; }

protected:
    /// Called once the fields are read. Throw with a plain message; the loader adds the file and line.
    virtual void OnLoaded() {}

private:
    friend class ObjectLoader;
    friend class Configs;

    std::string _name;
    std::vector<std::shared_ptr<void>> _kept;
    /// For a file: the assets its fields name, the other files it refers to, and the reading turn in which a scene
    /// last asked for it.
    std::vector<std::weak_ptr<Asset>> _assets;
    std::vector<Config*> _uses;
    unsigned _askedTurn = 0;
};

/// The configuration files loaded so far.
class Configs {
public:
    /// The one instance of the file at an address such as "config/user-progress". Throws ContentError.
    template <class T>
    static T& Load(std::string_view address) {
        Config& config = LoadAny(address);
        T* typed = dynamic_cast<T*>(&config);
        if (!typed)
            ThrowWrongType(address, typeid(T));
        return *typed;
    }

    static Config& LoadAny(std::string_view address);

    void Clear() { _loaded.clear(); }

    /// Lets the assets of the files that no scene has asked for since `turn` give back what they can make again, such
    /// as a picture's decoded pixels. The files stay read; their assets are decoded again when next wanted.
    void LetGoAskedBefore(unsigned turn);

private:
    static void MarkAsked(Config& config, unsigned turn);

    /// The file being read, which learns which others it refers to.
    Config* _reading = nullptr;
    [[noreturn]] static void ThrowWrongType(std::string_view address, const std::type_info& type);

    std::map<std::string, std::unique_ptr<Config>> _loaded;
};

} // namespace Ruridid
