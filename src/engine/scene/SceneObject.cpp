/*
 * Keeps the tree of objects: who owns whom, which objects are active, and where they stand in the
 * world. Owning runs through the raw pointers in `_children` and `_components`, which Attach takes
 * out of a unique_ptr and Detach hands back in one. Attach starts nothing by itself; RefreshActive
 * works out which objects changed state and then calls Create and SyncLive on their components. A
 * change of transform marks the subtree stale, and RefreshWorld computes a matrix anew. Counters
 * in World and in the objects let others notice changes without comparing trees.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/Container.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/World.h"

#include <pthread.h>

#include <array>
#include <memory>
#include <new>
#include <typeinfo>

namespace Ruridid {
namespace {

// Gives 0 rather than infinity for an axis scaled to nearly nothing: (2, 4, 0) becomes (0.5, 0.25,
// 0). SetParent relies on that 0 to recognise such an axis.
Vec3 Reciprocal(Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = std::abs(scale[axis]) > 1e-9f ? 1 / scale[axis] : 0;
    return scale;
}

/// What casting a component of one class to the type that a caster stands for gives: null, or an offset.
struct CastSlot {
    // Differs from an offset of 0, which is a successful cast to a base at the very start of the
    // component.
    static constexpr ptrdiff_t kNone = PTRDIFF_MIN;

    const std::type_info* type = nullptr;
    void* (*cast)(Tracked*) = nullptr;
    ptrdiff_t offset = kNone;
};

} // namespace

/// A dynamic cast compares class names on its way through the classes, and the searches that look through every
/// component of an object make many. Without virtual bases its answer depends only on the component's class, so the
/// answers for the pairs of class and caster seen last are kept, one table for each thread that searches.
void* CastRemembered(void* (*cast)(Tracked*), Tracked* component) {
    constexpr int kBits = 10;
    using Slots = std::array<CastSlot, size_t(1) << kBits>;
    // A thread's table is freed as the thread ends by a key of the thread library, not by a thread-local object with
    // a destructor: the first use of such an object waits for any library that another thread is loading, as the
    // display's thread does while the first scene is loaded.
    static const pthread_key_t owner = [] {
        pthread_key_t key;
        if (pthread_key_create(&key, [](void* table) { delete static_cast<Slots*>(table); }) != 0)
            throw std::bad_alloc();
        return key;
    }();
    thread_local Slots* slots = nullptr;
    if (!slots) {
        auto made = std::make_unique<Slots>();
        // The key takes charge of the table before `made` lets go of it, so a failure here still
        // frees it.
        if (pthread_setspecific(owner, made.get()) != 0)
            throw std::bad_alloc();
        slots = made.release();
    }
    const std::type_info* type = &typeid(*component);
    const uintptr_t key = reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15u + reinterpret_cast<uintptr_t>(cast);
    // The top ten bits of the product choose one of 1024 slots. Two pairs may share a slot, so
    // both the class and the caster are compared below, and the later pair replaces the earlier
    // one.
    CastSlot& slot = (*slots)[(key * 0xC2B2AE3D27D4EB4Fu) >> (64 - kBits)];
    if (slot.type != type || slot.cast != cast) {
        void* found = cast(component);
        // The offset is stored instead of the pointer, so the answer holds for other components of
        // the same class.
        slot = {type, cast, found ? static_cast<char*>(found) - reinterpret_cast<char*>(component) : CastSlot::kNone};
    }
    return slot.offset == CastSlot::kNone ? nullptr : reinterpret_cast<char*>(component) + slot.offset;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (SceneObject* child : _children)
        delete child;
    for (Component* component : _components)
        delete component;
}

// The new object goes below the root of the current scene and may become active before this
// returns.
SceneObject& SceneObject::Create(std::string name) {
    return World::Current().SceneRoot().AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = Attach(std::make_unique<SceneObject>(std::move(name)));
    child.RefreshActive();
    return child;
}

// The copy is attached first, so that Install finds it in its place in the tree, and is activated
// last, so that its components start only after Install has succeeded. If Install throws, the copy
// is removed again.
SceneObject& SceneObject::Instantiate(SceneObject& parent) const {
    SceneObject& copy = parent.Attach(ObjectCopier::Copy(*this));
    try {
        Container::Install(copy);
    } catch (...) {
        copy.DestroyImmediately();
        throw;
    }
    copy.RefreshActive();
    return copy;
}

// Only puts the object on the World's list; it stays in the tree for now.
void SceneObject::Destroy() {
    World::Current()._pendingObjects.emplace_back(this);
}

void SceneObject::DestroyImmediately() {
    if (_dying)
        return;
    if (!_parent)
        throw InvalidOperationError(Format("'{0}' is the root of a scene or template and cannot be destroyed", _name));
    World& world = World::Current();
    world.TearDown(*this);
    // Ownership passes to `_destroyed` instead of ending here, so the memory outlives this call,
    // which may come from one of the object's own components.
    world._destroyed.push_back(_parent->Detach(*this));
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&World::Current().PersistentRoot());
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active)
        RefreshActive();
}

// To be called after anything that may change whether the object is active, such as attaching it.
// The affected components are gathered before any of them is called, so a callback that changes
// the tree does not disturb the walk. Create has run on all of them before SyncLive starts on the
// first.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    // An object without a parent is active only if it is marked as a live root, which keeps the
    // objects of a template from starting.
    SpreadActive(_parent ? _parent->_activeInHierarchy : _isLiveRoot, affected);
    ++World::Current()._structureVersion;
    for (Component* component : affected)
        component->Create();
    for (Component* component : affected)
        component->SyncLive();
}

void SceneObject::SpreadActive(bool parentIsActive, std::vector<Component*>& affected) {
    const bool active = parentIsActive && _active && !_dying;
    // The state of the children depends on nothing above them but this one value, so when it stays
    // the same the whole subtree can be skipped. Switching on an object below an inactive parent
    // ends here.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children)
        child->SpreadActive(active, affected);
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

// Moves the object with its subtree; null means the root of the current scene. Nothing happens if
// the parent is the same or either side is dying. A root cannot be moved, nor can an object be put
// into itself or something below it.
void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent)
        parent = &World::Current().SceneRoot();
    if (parent == _parent || _dying || parent->_dying)
        return;
    if (!_parent || parent->IsWithin(*this))
        throw InvalidOperationError(Format("'{0}' cannot be moved into '{1}'", Path(), parent->Path()));

    // The world pose has to be read before the move, as afterwards it would be worked out from the
    // new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    parent->Attach(_parent->Detach(*this));
    _origin = {};
    // The loop runs over a copy of the list, since a callback may add or remove components.
    for (Component* component : std::vector(_components))
        component->Guarded(&Component::OnParentChanged);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inverse = Reciprocal(parent->WorldScale());
        // A world scale of 6 below a parent of scale 2 gives a local scale of 6 * 0.5 = 3. On an
        // axis where the parent's scale is 0 no local scale could restore the old one, so the
        // present value is kept.
        SetLocalScale(glm::mix(scale * inverse, _scale, glm::equal(inverse, Vec3(0))));
    }
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    return _parent ? int(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

// The index counts among the other siblings, as the object is taken out before it is put back. In
// A, B, C, moving A to 1 gives B, A, C. An index out of range is clamped to the first or last
// place.
void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    std::vector<SceneObject*>& siblings = _parent->_children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    ++World::Current()._structureVersion;
}

// Follows the path step by step through direct children, with ".." for the parent. Empty steps and
// "." stay where they are, so "/Handle" equals "Handle" and an empty path gives the object itself.
// The result is null as soon as a step leads nowhere, including above the root.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    for (const std::string& step : Split(path, '/')) {
        if (step == "..") {
            object = object->_parent;
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(object->_children, step, &SceneObject::_name);
            object = child == object->_children.end() ? nullptr : *child;
        }
        if (!object)
            break;
    }
    return object;
}

// Goes breadth first by letting the queue grow while it is read, so the shallowest match wins. The
// object itself is not considered.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    std::vector<SceneObject*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->_name == name)
            return object;
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position)
        MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale)
        MarkWorldStale();
}

// Keeps `_euler` in step with the rotation. Normalising matters because other methods use the
// conjugate as the inverse, which holds for unit quaternions only.
void SceneObject::SetLocalRotation(Quat rotation) {
    _rotation = glm::normalize(rotation);
    _euler = ToEuler(_rotation);
    MarkWorldStale();
}

// The degrees are stored as given, not derived back from the rotation, so 370 is still 370 when
// read again.
void SceneObject::SetLocalEuler(Vec3 degrees) {
    if (std::exchange(_euler, degrees) == degrees)
        return;
    _rotation = FromEuler(degrees);
    MarkWorldStale();
}

void SceneObject::SetOrigin(Vec2 origin) {
    if (std::exchange(_origin, origin) != origin)
        MarkWorldStale();
}

void SceneObject::SetSqueeze(float factor) {
    if (std::exchange(_squeeze, factor) != factor)
        MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) {
    // The origin is taken off because RefreshWorld adds it to the position. Below an unturned,
    // unscaled parent at x = 10, with an origin of 2, a world x of 15 gives 15 - 10 - 2 = 3.
    SetLocalPosition((_parent ? _parent->InverseTransformPoint(position) : position) - Vec3(_origin, 0));
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

// Multiplies the scales axis by axis up to the root, without regard to rotations between them and
// without `_squeeze`.
Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

Mat4 SceneObject::WorldToLocal() const {
    // Undoes the steps of RefreshWorld in reverse order: first the translation, then the rotation,
    // then the scale with the squeeze. An axis of scale 0 is flattened to 0, where a general
    // matrix inverse would have no result.
    const Mat4 inverse =
        glm::translate(glm::scale(Mat4(1), Reciprocal(_scale * _squeeze)) * glm::mat4_cast(glm::conjugate(_rotation)),
                       -_position - Vec3(_origin, 0));
    return _parent ? inverse * _parent->WorldToLocal() : inverse;
}

void SceneObject::MarkWorldStale() {
    // Relies on everything below a stale object being stale as well, so a second change before the
    // next refresh costs nothing. RefreshWorld keeps to this by asking the parent for its matrix
    // before clearing the object's own flag.
    if (std::exchange(_worldIsStale, true))
        return;
    for (SceneObject* child : _children)
        child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
    const glm::mat3 turn = glm::mat3_cast(_rotation) * _squeeze;
    // The columns are the turned axes, each times its scale and the squeeze, followed by the
    // position with the origin added.
    const Mat4 local(Vec4(turn[0] * _scale.x, 0), Vec4(turn[1] * _scale.y, 0), Vec4(turn[2] * _scale.z, 0),
                     Vec4(_position + Vec3(_origin, 0), 1));
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldIsStale = false;
    ++_transformVersion;
}

// Without `all` the first match ends the search. With it each match is appended and the result is
// null, which is what keeps the walk going through the rest. The object's own components are
// searched even if it is inactive; only children that are switched off are passed over.
void* SceneObject::Search(Caster cast, Reach reach, Inactive inactive, std::vector<void*>* all) const {
    for (Component* component : _components) {
        if (void* found = CastRemembered(cast, component)) {
            if (!all)
                return found;
            all->push_back(found);
        }
    }
    if (reach == Reach::Up && _parent)
        return _parent->Search(cast, reach, inactive, all);
    if (reach == Reach::Down)
        for (const SceneObject* child : _children)
            if (child->_active || inactive == Inactive::Include)
                if (void* found = child->Search(cast, reach, inactive, all))
                    return found;
    return nullptr;
}

// Searches the object's own subtree breadth first, then its parent's, and so on up to the root.
// `searched` is the subtree of the round before, which is skipped as it is known to hold no match.
// Inactive objects count too.
Component* SceneObject::FindNearest(void* (*cast)(Tracked*)) const {
    const SceneObject* searched = nullptr;
    for (const SceneObject* scope = this; scope; searched = std::exchange(scope, scope->_parent)) {
        std::vector<const SceneObject*> queue{scope};
        for (size_t i = 0; i < queue.size(); ++i) {
            const SceneObject* object = queue[i];
            if (object == searched)
                continue;
            for (Component* component : object->_components)
                if (CastRemembered(cast, component))
                    return component;
            queue.insert(queue.end(), object->_children.begin(), object->_children.end());
        }
    }
    return nullptr;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw InvalidOperationError(Format("'{0}' has no {1}", Path(), NameOf(type)));
}

// The closest container on the way up serves the object. A tree that is not part of a scene falls
// back on the container of the current scene's root.
Container& SceneObject::GetContainer() const {
    if (_container)
        return *_container;
    return (_parent ? *_parent : World::Current().SceneRoot()).GetContainer();
}

void SceneObject::AddAndStart(Component* component, const ClassInfo* info) {
    Attach(std::unique_ptr<Component>(component), info);
    // Injection comes before Create, so a component can use what was injected from its first
    // callback on.
    GetContainer().InjectComponent(*component);
    component->Create();
    component->SyncLive();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ClassInfo* info) {
    component->_object = this;
    component->_class = info;
    return *_components.emplace_back(component.release());
}

// The child's world matrix was worked out under another parent or none, so it is marked stale. The
// caller has to call RefreshActive once the child may start.
SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->MarkWorldStale();
    return *_children.emplace_back(child.release());
}

std::unique_ptr<Component> SceneObject::Detach(Component& component) {
    std::erase(_components, &component);
    ++World::Current()._structureVersion;
    // The stamp goes on the object that lost the component. In the overload for children it goes
    // on the child instead, since what changed is the chain of parents above that child.
    _hierarchyStamp = ++World::Current()._hierarchyVersion;
    return std::unique_ptr<Component>(&component);
}

std::unique_ptr<SceneObject> SceneObject::Detach(SceneObject& child) {
    std::erase(_children, &child);
    child._parent = nullptr;
    ++World::Current()._structureVersion;
    child._hierarchyStamp = ++World::Current()._hierarchyVersion;
    return std::unique_ptr<SceneObject>(&child);
}

// Tells whether this object or one above it was stamped after `version`. With `last` the walk
// stops there, with `last` itself included, and nothing is remembered, because the kept answers
// are about the whole way up to the root.
bool SceneObject::HierarchyChangedSince(uint64_t version, const SceneObject* last) const {
    if (last) {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (object->_hierarchyStamp > version)
                return true;
            if (object == last)
                break;
        }
        return false;
    }
    // The layout and the idles ask this of every one of their objects with the same version, and most objects share
    // their ancestors; so each answer is kept until the hierarchy changes again, and a walk up ends at the first
    // object that has been asked.
    const uint64_t now = World::Current().HierarchyVersion();
    if (_changeAnswer.now == now && _changeAnswer.since == version)
        return _changeAnswer.changed;
    const bool changed = _hierarchyStamp > version || (_parent && _parent->HierarchyChangedSince(version));
    _changeAnswer = {.now = now, .since = version, .changed = changed};
    return changed;
}

// Lists each object before those below it, beginning with this one.
void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (SceneObject* child : _children)
        child->CollectSubtree(objects);
}

} // namespace Ruridid
