#pragma once

#include "engine/scene/App.h"
#include "engine/scene/World.h"

namespace Ruridid {

class Body;
class Camera;
class Renderer;
class UiRect;
class View;

namespace GameObjectLookup {

/// The T of the first active object that carries the tag and has one.
template <class T>
T* ByTag(std::string_view tag) {
    for (T* component : World::Current().FindAll<T>())
        if (component->Object().Tag() == tag)
            return component;
    return nullptr;
}

template <class T>
std::vector<T*> ByType() {
    return World::Current().FindAll<T>();
}

} // namespace GameObjectLookup

// These replace single coordinates of the world or the local position.
void SetX(SceneObject& object, float x);
void SetY(SceneObject& object, float y);
void SetZ(SceneObject& object, float z);
void SetXY(SceneObject& object, float x, float y);
void SetLocalX(SceneObject& object, float x);
void SetLocalY(SceneObject& object, float y);
void SetLocalZ(SceneObject& object, float z);
void SetX(Body& body, float x);
void SetY(Body& body, float y);

void LocalIdentity(SceneObject& object);
/// Deferred, like Destroy.
void DestroyAllChildren(SceneObject& object);
/// Breadth first, beginning with `parent` itself.
SceneObject* FindDeepChild(SceneObject& parent, std::string_view name);
void SetAlpha(Renderer& renderer, float alpha);

Bounds GetWorldBounds(const UiRect& rect);
/// A corner exactly on the screen's right or top edge does not count. A caller that asks about many rectangles in one
/// frame can take the camera's view once and pass that.
int CountCornersVisibleFrom(const UiRect& rect, const View& view);
int CountCornersVisibleFrom(const UiRect& rect, const Camera& camera);
inline bool IsVisibleFrom(const UiRect& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}
inline bool IsVisibleFrom(const UiRect& rect, const View& view) {
    return CountCornersVisibleFrom(rect, view) > 0;
}
inline bool IsFullyVisibleFrom(const UiRect& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

/// Where the ray through a screen point meets the plane that faces the camera at `screenPoint.z` from the world's
/// origin.
Vec3 ScreenToWorld(const Camera& camera, Vec3 screenPoint);

template <class TArgs>
class ISingletonBinderAgs {
public:
    virtual ~ISingletonBinderAgs() = default;

    virtual void SetArgs(const TArgs& args) = 0;
};

/// Gives the run's one T, which is copied from a template when first asked for and outlives scenes.
template <class T, class TArgs = void>
class SingletonBinder;

template <class T>
class SingletonBinder<T> : public Component {
public:
    T& Instance() {
        Ref<T>& instance = App::Current().Get<Shared>().instance;
        if (!instance) {
            instance = _prototype->Object().Instantiate(World::Current().SceneRoot()).template Get<T>();
            Prepare(*instance);
            instance->Object().KeepAcrossScenes();
        }
        return *instance;
    }

private:
    struct Shared {
        Ref<T> instance;
    };

    virtual void Prepare(T&) {}

    Ref<T> _prototype;

    BOOST_DESCRIBE_CLASS(SingletonBinder, (Component), (), (), (_prototype))
};

template <class T, class TArgs>
class SingletonBinder : public SingletonBinder<T> {
    void Prepare(T& instance) override { instance.SetArgs(_args); }

    TArgs _args{};

    BOOST_DESCRIBE_CLASS(SingletonBinder, (SingletonBinder<T>), (), (), (_args))
};

} // namespace Ruridid
