#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

#include <future>
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace Ruridid {

/// A scene on its way in; see World::LoadSceneAsync.
class SceneLoad : public AsyncOperation {
public:
    float Progress() const override { return _done ? 1 : _root ? 0.5f : 0; }
    /// Lets a load that was asked for held go on and enter its scene.
    void Enter() { _held = false; }

private:
    friend class World;

    std::string _name;
    /// The scene's file with its templates in place, made off the main thread.
    std::future<Data> _data;
    int _framesForData = 0;
    /// The jobs given to the workers when the load was let in: it enters once they have reported.
    std::optional<uint64_t> _workGiven;
    std::unique_ptr<SceneObject> _root;
    bool _held = false;
    /// The turn of reading that began with the load's data.
    unsigned _readingTurn = 0;
};

/// All the live objects: those of the one current scene, and the persistent ones that outlive scenes.
class World : public Tracked {
public:
    World();

    static World& Current();

    SceneObject& SceneRoot() const { return *_sceneRoot; }
    SceneObject& PersistentRoot() const { return *_persistentRoot; }
    const std::string& SceneName() const { return _sceneRoot->Name(); }

    /// Adds "scenes/NAME" to the persistent objects. Its installers bind into the project's scope.
    SceneObject& LoadProject(const std::string& name);
    /// Replaces the current scene with "scenes/NAME". Throws ContentError: for a fault in the file, with the old
    /// scene still in place; for a fault in installing or injecting, with an empty one.
    SceneObject& LoadScene(const std::string& name);
    /// The same over the next frames, once the scene's pictures are decoded. Loads take turns in the order asked.
    /// A held load reads the scene's objects and starts on its pictures, then waits for SceneLoad::Enter; a later
    /// load drops it if it is still held. A scene prepared under that name is taken over as far as it has come.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, bool held = false);
    /// Reads "scenes/NAME", builds its objects and starts on their pictures over the next frames while the current
    /// scene goes on, but lets nothing of it in: none of its objects is created, enabled or injected until a later
    /// LoadSceneAsync of that name takes it over. A held load of another scene, or another preparation, drops it.
    void PrepareScene(const std::string& name);

    // Active objects only, the scene's before the persistent ones.
    template <class T>
    T* Find() const {
        T* found = _sceneRoot->FindInChildren<T>();
        return found ? found : _persistentRoot->FindInChildren<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found = _sceneRoot->FindAllInChildren<T>();
        for (T* persistent : _persistentRoot->FindAllInChildren<T>())
            found.push_back(persistent);
        return found;
    }
    SceneObject* FindWithTag(std::string_view tag) const;

    /// Differs from its earlier value whenever an object or component was added, removed, moved in the hierarchy,
    /// or switched on or off.
    uint64_t StructureVersion() const { return _structureVersion; }
    /// The same for parents and components alone: it stays as it is when things are only switched on and off.
    uint64_t HierarchyVersion() const { return _hierarchyVersion; }

    /// The first step of destroying an object or a whole scene: it is ending, but nothing is disabled yet.
    Event<SceneObject&> tearingDown;
    /// Raised after the new scene's objects are created and enabled.
    Event<> sceneLoaded;

private:
    friend class App;
    friend class Component;
    friend class SceneObject;

    /// Lets in a scene whose files were read from `readingTurn` on.
    SceneObject& Enter(std::unique_ptr<SceneObject> root, unsigned readingTurn);
    void SetScene(std::unique_ptr<SceneObject> root);
    void AdvanceLoads();
    /// One frame's step of a load; true once it has entered its scene or failed.
    bool Advance(SceneLoad& load);
    static void GiveWay(SceneLoad& load, const std::string& to);
    void TearDown(SceneObject& object);
    void Shutdown(const Action& endFrame);

    void Enlist(Component& component);
    void StartPending();
    void Call(Component::Callback callback);
    void DestroyPending();
    void FreeDestroyed();

    std::unique_ptr<SceneObject> _persistentRoot, _sceneRoot;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    /// Read and built ahead of its load, and held.
    std::shared_ptr<SceneLoad> _prepared;
    std::vector<Ref<Component>> _unstarted, _pendingComponents;
    std::array<std::vector<Ref<Component>>, Component::CallbackCount> _listeners;
    /// The callbacks that each class of component leaves alone, learnt from its first instances: a scene of thousands
    /// of components would otherwise call each of them once in every callback before it knew.
    std::unordered_map<const std::type_info*, std::array<bool, Component::CallbackCount>> _unusedByClass;
    std::vector<Ref<SceneObject>> _pendingObjects;
    std::vector<std::unique_ptr<Tracked>> _destroyed;
    /// Whether a scene's root is among the destroyed.
    bool _sceneDestroyed = false;
    uint64_t _structureVersion = 1, _hierarchyVersion = 1;
    /// The reading turn of the scene entered last.
    unsigned _sceneTurn = 0;
};

} // namespace Ruridid
