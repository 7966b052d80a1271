#pragma once

#include "core/async/Promise.h"
#include "core/util/BinarySearchFloat.h"
#include "engine/ui/UiRect.h"

#include <map>

namespace Ruridid {

class Camera;
class View;

/// Something that wants to know when it scrolls into and out of sight.
class IRectNotifyVisible {
public:
    virtual ~IRectNotifyVisible() = default;

    virtual const UiRect& GetRect() const = 0;
    /// How far past the screen's edges it already counts as in sight, in screens: a binary search takes no notice.
    virtual float Reach() const { return 0; }
    virtual void BecameVisible() = 0;
    virtual void BecameInvisible() = 0;
};

enum class VisibleRectPriority { None, Low, Medium, High };

struct RectNotifyVisibleEntry {
    /// Passed over once its object has been destroyed.
    Ref<IRectNotifyVisible> value;
    /// What it was last told, if anything.
    std::optional<bool> isVisible;
};

using RectNotifyVisibleEntries = std::vector<std::shared_ptr<RectNotifyVisibleEntry>>;

/// Whether a corner of the rectangle lies on the screen, or within `reach` screens of it.
bool IsWithinReach(const UiRect& rect, const View& view, float reach);

/// Finds which elements of one scrolling content are in the viewport, from an index of their horizontal extents. The
/// elements must not move within the content after Build.
class RectsBinarySearch : public Component {
public:
    /// Indexes the entries, and reports each as visible or not.
    void Build(RectNotifyVisibleEntries rects);
    /// Reports the entries that have come or gone.
    void UpdateEntries();

    static RangeFloat GetRectRange(const UiRect& rect);
    /// The viewport, where it lies over the content as that stood at Build.
    RangeFloat CreateQuery() const;
    void EntryBecameVisible(RectNotifyVisibleEntry& entry) { visibleChanged(entry, true); }
    void EntryBecameInvisible(RectNotifyVisibleEntry& entry) { visibleChanged(entry, false); }

    Event<RectNotifyVisibleEntry&, bool> visibleChanged;

private:
    Ref<UiRect> _viewPort, _root;
    /// The work of the last update, for diagnosis.
    int _nodesLookups = 0, _entriesLookups = 0, _entriesVisible = 0, _entriesUpdate = 0;

    RectNotifyVisibleEntries _entries;
    /// The tree and both sets, which are sorted, hold places in `_entries`.
    BinarySearchFloat<size_t> _binarySearch{10};
    std::vector<const BinarySearchEntry<size_t>*> _workList;
    std::vector<size_t> _workSet, _visibleEntries;
    RangeFloat _rootRange, _viewPortRange;

    BOOST_DESCRIBE_CLASS(RectsBinarySearch, (Component), (), (),
                         (_viewPort, _root, _nodesLookups, _entriesLookups, _entriesVisible, _entriesUpdate))
};

/// Tells the registered elements when they come into sight and leave it, at a bounded cost a frame: either by testing
/// so many of each priority against the screen, or through a RectsBinarySearch.
class RectsVisibleManager : public Component {
public:
    /// `told` is what the element already knows of itself, so that only a change from it is reported.
    void Add(IRectNotifyVisible& rect, VisibleRectPriority priority, std::optional<bool> told = {});
    void Clear();
    /// With a binary search, only this takes in what was added since the manager started.
    void Restart();

private:
    struct RectsPriorityList {
        /// The next entry to test.
        size_t index = 0;
        RectNotifyVisibleEntries entries;
    };

    void OnStart() override { Restart(); }

    Promise<> RunLifeCycle() { return _binarySearch ? RunSearchCycle() : RunDefaultCycle(); }
    Promise<> RunDefaultCycle();
    Promise<> RunSearchCycle();
    void TestSome(VisibleRectPriority priority, int iterations);
    void Notify(RectNotifyVisibleEntry& entry, bool visible);

    /// False makes everything count as out of sight.
    bool _isEnabled = true;
    Inject<Camera> _camera;
    int _iterationsLowPriority = 20, _iterationsMediumPriority = 200, _iterationsHighPriority = 2000;
    Ref<RectsBinarySearch> _binarySearch;
    std::map<VisibleRectPriority, RectsPriorityList> _rects;

    BOOST_DESCRIBE_CLASS(RectsVisibleManager, (Component), (), (),
                         (_isEnabled, _camera, _iterationsLowPriority, _iterationsMediumPriority,
                          _iterationsHighPriority, _binarySearch))
};

/// Switches off everything that draws, animates or runs on and below its object while its rectangle is out of sight.
class RectVisibleActivation : public Component, public IRectNotifyVisible {
public:
    const UiRect& GetRect() const override { return *_rect; }
    void BecameVisible() override { SetActive(true); }
    void BecameInvisible() override { SetActive(false); }
    void SetActive(bool value);

private:
    void OnCreate() override;

    Inject<RectsVisibleManager> _manager;
    Ref<UiRect> _rect;
    std::vector<Ref<Component>> _components;

    BOOST_DESCRIBE_CLASS(RectVisibleActivation, (Component), (), (), (_manager))
};

} // namespace Ruridid
