#include "engine/scene/World.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Workers.h"
#include "engine/base/Abandoning.h"
#include "engine/base/Errors.h"
#include "engine/base/FetchAhead.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/Device.h"
#include "engine/scene/App.h"
#include "engine/scene/Config.h"
#include "engine/scene/Container.h"
#include "engine/scene/Expand.h"
#include "engine/scene/ObjectLoader.h"

#include <unordered_map>

namespace Ruridid {

namespace {

/// How many loads before a scene's own keep the files that they read parsed once it has come in.
constexpr unsigned kLoadsKeepingData = 3;

/// How long a held load's data may take on a virtual clock before the frame waits for it.
constexpr int kFramesForData = 6;
/// How long each frame may spend building a prepared scene's objects while another scene plays: little beside what
/// the scene that plays needs, since a prepared scene has the whole of the other one's waits to be built in.
constexpr std::chrono::microseconds kPreparingPerFrame(500);

/// The trees of the loads whose data has been read, while they are being built.
struct SceneBuilds {
    std::unordered_map<const SceneLoad*, std::unique_ptr<ObjectLoader::StepwiseBuild>> building;
};

} // namespace

World::World() : _persistentRoot(std::make_unique<SceneObject>("persistent")) {
    App::Current()._world = this;
    _persistentRoot->_container = std::make_unique<Container>(nullptr);
    _persistentRoot->_isLiveRoot = _persistentRoot->_activeInHierarchy = true;
    SetScene(std::make_unique<SceneObject>(""));
    _sceneRoot->_isLiveRoot = _sceneRoot->_activeInHierarchy = true;
    App::Current().On(FramePhase::Loading) += Bind(this, &World::AdvanceLoads);
}

World& World::Current() {
    return *App::Current()._world;
}

SceneObject& World::LoadProject(const std::string& name) {
    Trace::Scope scope("scenes", "load project");
    if (scope)
        scope.Arg("scene", name);
    SceneObject& project = _persistentRoot->Attach(ObjectLoader::Load("scenes/" + name, name));
    Container::Install(project);
    project.RefreshActive();
    return project;
}

SceneObject& World::LoadScene(const std::string& name) {
    Trace::Scope scope("scenes", "load scene");
    if (scope)
        scope.Arg("scene", name);
    const unsigned turn = Assets::Current().NewReadingTurn();
    return Enter(ObjectLoader::Load("scenes/" + name, name), turn);
}

void World::GiveWay(SceneLoad& load, const std::string& to) {
    if (SceneBuilds* builds = App::Current().Find<SceneBuilds>())
        builds->building.erase(&load);
    load._failure =
        std::make_exception_ptr(InvalidOperationError(Format("The load of '{0}' gave way to '{1}'", load._name, to)));
    load._done = true;
    load.completed();
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name, bool held) {
    const auto waiting = std::ranges::stable_partition(_loads, [](const auto& earlier) { return !earlier->_held; });
    std::vector<std::shared_ptr<SceneLoad>> dropped(waiting.begin(), waiting.end());
    _loads.erase(waiting.begin(), waiting.end());
    std::shared_ptr<SceneLoad> load;
    if (_prepared && _prepared->_name == name)
        load = std::exchange(_prepared, nullptr);
    else if (_prepared && held)
        dropped.push_back(std::exchange(_prepared, nullptr));
    if (!load) {
        load = std::make_shared<SceneLoad>();
        load->_name = name;
    }
    Trace::Instant("scenes", held ? "scene prepared" : "scene asked for", "scene", name);
    load->_held = held;
    if (!load->_done)
        _loads.push_back(load);
    for (const std::shared_ptr<SceneLoad>& earlier : dropped)
        GiveWay(*earlier, name);
    return load;
}

void World::PrepareScene(const std::string& name) {
    if (_prepared && _prepared->_name == name)
        return;
    if (const std::shared_ptr<SceneLoad> earlier = std::exchange(_prepared, nullptr))
        GiveWay(*earlier, name);
    _prepared = std::make_shared<SceneLoad>();
    _prepared->_name = name;
    _prepared->_held = true;
}

void World::AdvanceLoads() {
    // A prepared load goes as far as it may while the current scene goes on; a failure waits for its taker.
    if (_prepared && !_prepared->_done && Advance(*_prepared))
        _prepared->_done = true;
    if (_loads.empty())
        return;
    const std::shared_ptr<SceneLoad> load = _loads.front();
    if (!Advance(*load))
        return;
    std::erase(_loads, load);
    load->_done = true;
    load->completed();
}

bool World::Advance(SceneLoad& load) {
    auto& building = App::Current().Get<SceneBuilds>().building;
    try {
        const bool realTime = App::Current().Options().realTime;
        // On a virtual clock a load that is let in reads its data at once, and a held one waits for it a fixed number
        // of frames later, so that a run enters its scenes on the same frames every time. A prepared scene enters no
        // frame of its own: on either clock it is read and built as the window does it, without holding up the scene
        // that plays, and only the load that takes it over keeps to the clock's rules.
        const bool prepared = &load == _prepared.get();
        const bool waits = !load._held && !realTime;
        const auto found = building.find(&load);
        if (!load._root && found == building.end()) {
            // The data is read once; it is taken from its future as the building begins.
            if (!load._data.valid()) {
                load._readingTurn = Assets::Current().NewReadingTurn();
                auto expand = std::make_shared<std::packaged_task<Data()>>(
                    [address = "scenes/" + load._name, &assets = Assets::Current(), held = load._held] {
                        Trace::Scope scope("scenes", "expand");
                        if (scope)
                            scope.Arg("scene", address);
                        Data data = Expand(assets.LoadData(address), assets);
                        if (held)
                            ParseNamedFiles(data, assets);
                        return data;
                    });
                load._data = expand->get_future();
                load._framesForData = kFramesForData;
                if (waits)
                    (*expand)();
                else
                    Workers::Current().Run([expand] { (*expand)(); });
            }
            const bool due = realTime || prepared
                                 ? load._data.wait_for(std::chrono::seconds(0)) == std::future_status::ready
                                 : waits || load._framesForData-- <= 0;
            if (!due)
                return false;
            building.emplace(&load, std::make_unique<ObjectLoader::StepwiseBuild>(load._data.get(), load._name));
        }
        if (!load._root) {
            // A prepared scene is built a part at a time, so that the scene that plays keeps its pace; once it is
            // taken over, at once.
            ObjectLoader::StepwiseBuild& build = *building.at(&load);
            Trace::Scope scope("scenes", "build");
            if (scope)
                scope.Arg("scene", load._name);
            if (!build.Step(prepared ? kPreparingPerFrame : std::chrono::steady_clock::duration::max()))
                return false;
            load._root = build.Take();
            building.erase(&load);
            return false;
        }
        if (load._held)
            return false;
        Workers& workers = Workers::Current();
        if (!realTime)
            workers.Finish();
        // The scene's pictures, queued as it was built, are decoded first; work queued since then, which may come
        // in every frame, does not hold it up.
        if (!load._workGiven)
            load._workGiven = workers.Given();
        if (!workers.HasReported(*load._workGiven))
            return false;
        Enter(std::move(load._root), load._readingTurn);
    } catch (...) {
        building.erase(&load);
        load._failure = std::current_exception();
    }
    return true;
}

SceneObject& World::Enter(std::unique_ptr<SceneObject> root, unsigned readingTurn) {
    Trace::Scope scope("scenes", "enter");
    if (scope)
        scope.Arg("scene", root->Name());
    SetScene(std::move(root));
    _sceneTurn = readingTurn;
    // What the scenes before read is let go with them. A switch passes through a transit scene, so the last three
    // loads before this one are those of the transit, of the scene left and of the transit into it: the files of the
    // scene left stay parsed, and a trip there and back reads them once.
    if (readingTurn > kLoadsKeepingData)
        if (Assets* assets = App::Current().Find<Assets>())
            assets->ForgetDataReadBefore(readingTurn - kLoadsKeepingData);
    std::exception_ptr failure;
    try {
        Container::Install(*_sceneRoot);
    } catch (...) {
        failure = std::current_exception();
        SetScene(std::make_unique<SceneObject>(""));
    }
    _sceneRoot->_isLiveRoot = true;
    _sceneRoot->RefreshActive();
    if (failure)
        std::rethrow_exception(failure);
    sceneLoaded();
    return *_sceneRoot;
}

void World::SetScene(std::unique_ptr<SceneObject> root) {
    if (_sceneRoot) {
        TearDown(*_sceneRoot);
        // An empty scene, such as the transit between two, leaves too little to be worth a walk over the heap.
        _sceneDestroyed = _sceneDestroyed || !_sceneRoot->Children().empty();
        _destroyed.push_back(std::move(_sceneRoot));
    }
    _sceneRoot = std::move(root);
    _sceneRoot->_container = std::make_unique<Container>(_persistentRoot->_container.get());
    // What was remembered about the old scene's objects must not be taken for the new one's.
    ++_hierarchyVersion;
}

void World::TearDown(SceneObject& object) {
    std::vector<SceneObject*> objects;
    object.CollectSubtree(objects);
    for (SceneObject* dying : objects) {
        dying->_dying = true;
        dying->BeginEnding();
        for (Component* component : dying->_components)
            component->BeginEnding();
        if (dying->_container)
            for (Tracked* service : dying->_container->_tracked)
                service->BeginEnding();
    }
    try {
        tearingDown(object);
    } catch (...) {
        Log::Exception();
    }
    object.RefreshActive();

    std::vector<Component*> components;
    for (SceneObject* dying : objects)
        components.insert(components.end(), dying->_components.begin(), dying->_components.end());
    for (Component* component : components)
        if (!std::exchange(component->_dying, true))
            component->Guarded(component->_created ? &Component::OnDestroy : &Component::OnDiscard);

    // The callbacks may have added objects and components.
    objects.clear();
    object.CollectSubtree(objects);
    for (SceneObject* dying : objects) {
        for (Component* component : dying->_components)
            component->EndLifetime();
        dying->EndLifetime();
    }
}

void World::Shutdown(const Action& endFrame) {
    _loads.clear();
    _prepared.reset();
    if (SceneBuilds* builds = App::Current().Find<SceneBuilds>())
        builds->building.clear();
    SetScene(std::make_unique<SceneObject>(""));
    TearDown(*_persistentRoot);
    endFrame();
    _destroyed.push_back(std::exchange(_persistentRoot, std::make_unique<SceneObject>("")));
    ++_hierarchyVersion;
    FreeDestroyed();
    if (Configs* configs = App::Current().Find<Configs>())
        configs->Clear();
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> objects;
    _sceneRoot->CollectSubtree(objects);
    _persistentRoot->CollectSubtree(objects);
    for (SceneObject* object : objects)
        if (object->IsActiveInHierarchy() && object->Tag() == tag)
            return object;
    return nullptr;
}

void World::Enlist(Component& component) {
    if (!component._started)
        _unstarted.emplace_back(component);
    const auto known = _unusedByClass.find(&typeid(component));
    for (size_t callback = 0; callback < Component::CallbackCount; ++callback) {
        if (known != _unusedByClass.end() && known->second[callback])
            component._unused[callback] = true;
        if (!component._unused[callback] && !std::exchange(component._listed[callback], true))
            _listeners[callback].emplace_back(component);
    }
}

void World::StartPending() {
    while (!_unstarted.empty())
        for (const Ref<Component>& component : std::exchange(_unstarted, {}))
            if (component && component->_live && !std::exchange(component->_started, true))
                component->Guarded(&Component::OnStart);
}

void World::Call(Component::Callback callback) {
    static constexpr void (Component::* kMethods[])() = {&Component::OnPhysicsStep, &Component::OnUpdate,
                                                         &Component::OnLateUpdate, &Component::OnBeforeRender};
    StartPending();
    std::vector<Ref<Component>>& listeners = _listeners[callback];
    // Most frames nobody leaves the list, so it is swept only when a listener has died, stopped or been found to need
    // no call; one that does so after its call waits for the next sweep.
    bool sweep = false;
    for (size_t i = 0, count = listeners.size(); i < count; ++i) {
        // The listeners lie all over memory: asking for later ones now lets the waits for them overlap.
        if (i + kFetchAhead < count)
            listeners[i + kFetchAhead].Prefetch();
        Component* component = listeners[i].Get();
        if (!component || !component->_live || component->_unused[callback]) {
            sweep = true;
        } else if (component->_started) {
            component->Guarded(kMethods[callback]);
            sweep |= component->_unused[callback];
        }
    }
    if (!sweep)
        return;
    std::erase_if(listeners, [&](const Ref<Component>& component) {
        if (!component)
            return true;
        if (component->_unused[callback]) {
            const Component& unused = *component;
            _unusedByClass[&typeid(unused)][callback] = true;
        }
        return !(component->_listed[callback] = component->_live && !component->_unused[callback]);
    });
}

void World::DestroyPending() {
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_pendingComponents, {}))
            if (component)
                component->DestroyImmediately();
        for (const Ref<SceneObject>& object : std::exchange(_pendingObjects, {}))
            if (object && object->Parent())
                object->DestroyImmediately();
    }
}

void World::FreeDestroyed() {
    const Abandoning abandoning;
    for (std::unique_ptr<Tracked>& destroyed : std::exchange(_destroyed, {}))
        destroyed.reset();
    // The pictures that only the files of scenes gone still name are given back with them.
    if (_sceneDestroyed)
        if (Configs* configs = App::Current().Find<Configs>())
            configs->LetGoAskedBefore(_sceneTurn);
    // What a dead scene held goes back to the system rather than staying counted as the app's for the next scene.
    if (std::exchange(_sceneDestroyed, false))
        Device::ReturnFreedMemory();
}

} // namespace Ruridid
