#pragma once

#include "engine/assets/Assets.h"
#include "engine/reflect/DataReader.h"
#include "engine/scene/Component.h"

#include <chrono>

namespace Ruridid {

class Config;

/// Turns a scene or template file into objects: builds them, links their references, then validates them. The objects
/// are in no scene yet, so none of their callbacks has run. Any fault is a ContentError with the file and line.
class ObjectLoader : DataReader {
public:
    /// `pattern` is for a template's objects, which are never live themselves but copied.
    static std::unique_ptr<SceneObject> Load(std::string_view address, std::string name, bool pattern = false);
    /// From data that has been through Expand.
    static std::unique_ptr<SceneObject> Build(const Data& data, std::string name, bool pattern = false);

    /// Builds a tree as Build does, a part at a time, for a scene made ready while another plays: each Step does what
    /// fits in the time that it is given, and at least one part, so that no frame need take the whole file.
    class StepwiseBuild {
    public:
        StepwiseBuild(Data data, std::string name, bool pattern = false);
        StepwiseBuild(const StepwiseBuild&) = delete;
        StepwiseBuild& operator=(const StepwiseBuild&) = delete;

        /// True once the tree stands. Throws ContentError as Build does, once every part has been read.
        bool Step(std::chrono::steady_clock::duration budget = std::chrono::steady_clock::duration::max());
        /// The tree, once Step has said that it stands.
        std::unique_ptr<SceneObject> Take() { return std::move(_root); }

    private:
        /// An object of the file still to be made, with its parent.
        struct Pending {
            SceneObject* parent;
            std::string name;
            Data data;
        };

        std::unique_ptr<SceneObject> _root;
        bool _pattern;
        std::vector<Pending> _toMake;
        std::vector<Component*> _components;
        size_t _read = 0, _checked = 0;
        std::vector<std::string> _faults;
        bool _done = false;
    };

private:
    friend class Configs;

    ObjectLoader(SceneObject* place, std::vector<std::shared_ptr<void>>& kept) : _place(place), _kept(kept) {}

    /// The object's own properties and components; its children are left for the caller.
    static void BuildObject(SceneObject& object, const Data& data, std::vector<Component*>& components);
    /// Of the class that the data's `type` names, or else of `declared`.
    static std::unique_ptr<Config> MakeConfig(const Data& data, const std::type_info* declared);
    static void ReadConfig(Config& config, const Data& data);

    void ReadReference(const TypeInfo& type, RefBase& reference, const Data& data) override;
    bool ReadReferenceList(const TypeInfo& type, void* list, const Data& data) override;
    Tracked& Resolve(const TypeInfo& type, const Data& data);
    SceneObject& FindObject(std::string_view path, const Data& where);

    /// The object that names are looked up from; null in a configuration file.
    SceneObject* _place;
    std::vector<std::shared_ptr<void>>& _kept;
};

/// The service through which others hear of each object tree that a file is turned into: `building` before the first
/// of its fields is read, `built` once it stands, before any of it is live (with null when the file was faulty, and
/// whether it is a template's). Trees may be built within one another, as a file's templates are loaded.
struct ObjectBuilds {
    Event<> building;
    Event<const SceneObject*, bool> built;
};

/// An object file that stands ready to be copied with SceneObject::Instantiate. A `Ref` field reaches one by its
/// address ("templates/star").
class Template : public Asset {
public:
    static constexpr std::string_view kExtensions = ".yaml";

    explicit Template(const AssetFile& file);

    SceneObject& Root() const { return *_root; }

private:
    std::unique_ptr<SceneObject> _root;
};

} // namespace Ruridid
