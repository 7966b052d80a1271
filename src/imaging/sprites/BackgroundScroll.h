#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

/// The base of the components that carry objects through the box between two markers, from the start to the finish
/// and round again. The items are those found at creation. Along an axis on which the box has no size nothing moves.
class BackgroundScrollBox : public Component {
protected:
    /// Places run from 0 at the start marker to 1 at the finish.
    struct BackgroundScrollItem {
        Ref<SceneObject> transform;
        Vec2 position, originPosition;
    };

    template <class T>
    void CollectItems() {
        for (T* component : _itemsRoot->FindAllInChildren<T>())
            AddItem(component->Object());
    }

    Vec2 BoxSize() const;
    /// Moves every item on by a distance in units; y is left alone unless `vertical`.
    void Advance(Vec2 distance, bool vertical);
    /// Puts every item at an offset from where it first stood, and gives the offset less whole boxes.
    Vec2 PlaceAt(Vec2 offset);

private:
    void AddItem(SceneObject& object);
    void Place(const BackgroundScrollItem& item, bool vertical) const;

    Ref<SceneObject> _startPosition, _finishPosition, _itemsRoot;
    std::vector<BackgroundScrollItem> _items;

    BOOST_DESCRIBE_CLASS(BackgroundScrollBox, (Component), (), (), (_startPosition, _finishPosition, _itemsRoot))
};

/// Carries every renderer below a root along x. The velocity counts towards the finish marker, wherever that is; with a
/// negative one the items gather at the start.
class BackgroundHorizontalScroll : public BackgroundScrollBox {
public:
    float WorldVelocity() const { return _worldVelocity; }
    void SetWorldVelocity(float velocity) { _worldVelocity = velocity; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    float _worldVelocity = 1;

    BOOST_DESCRIBE_CLASS(BackgroundHorizontalScroll, (BackgroundScrollBox), (), (), (_worldVelocity))
};

/// Like BackgroundHorizontalScroll, along both axes.
class BackgroundScroll : public BackgroundScrollBox {
public:
    Vec2 WorldVelocity() const { return _worldVelocity; }
    void SetWorldVelocity(Vec2 velocity) { _worldVelocity = velocity; }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Vec2 _worldVelocity{1, 0};

    BOOST_DESCRIBE_CLASS(BackgroundScroll, (BackgroundScrollBox), (), (), (_worldVelocity))
};

/// Carries the objects that have a TChild, when its owner changes the offset and calls UpdateScroll.
template <class TChild>
class BackgroundScrollOffset : public BackgroundScrollBox {
public:
    Vec2 WorldOffset() const { return _worldOffset; }
    void SetWorldOffset(Vec2 offset) { _worldOffset = offset; }
    void UpdateScroll() { _worldOffset = PlaceAt(_worldOffset); }

protected:
    void OnCreate() override { CollectItems<TChild>(); }

private:
    Vec2 _worldOffset;

    BOOST_DESCRIBE_CLASS(BackgroundScrollOffset, (BackgroundScrollBox), (), (), (_worldOffset))
};

} // namespace Ruridid
