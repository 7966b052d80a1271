/*
 * Works out which registered rectangles are in sight and tells their owners. Without a
 * RectsBinarySearch, the manager tests a slice of each priority's list against the camera's view,
 * yields and goes on where it stopped. With one, it hands over all entries once and then has the
 * index compare the viewport with the content's scroll position on each pass. Both ways end in
 * Notify, and RectVisibleActivation is a listener that switches components on and off.
 */
#include "map/visibility/RectsVisibleManager.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/ObjectUtilities.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"

namespace Ruridid {

bool IsWithinReach(const UiRect& rect, const View& view, float reach) {
    if (reach <= 0)
        return IsVisibleFrom(rect, view);
    const Vec2 screen = view.ScreenSize();
    // With a reach of 1 and a screen 1000 wide, x may run from -1000 up to, but not including,
    // 2000.
    const Vec2 low = -screen * reach, high = screen * (1 + reach);
    return std::ranges::any_of(rect.WorldCorners(), [&](Vec3 corner) {
        const Vec2 point = view.WorldToScreen(corner);
        return point.x >= low.x && point.y >= low.y && point.x < high.x && point.y < high.y;
    });
}

RangeFloat RectsBinarySearch::GetRectRange(const UiRect& rect) {
    const Rect bounds = rect.WorldRect();
    return {bounds.min.x, bounds.max.x};
}

void RectsBinarySearch::Build(RectNotifyVisibleEntries rects) {
    _entries = std::move(rects);
    // This must come before indexing: the tree and the visible set hold positions in `_entries`,
    // so nothing may be erased from it afterwards.
    std::erase_if(_entries, [](const auto& entry) { return !entry->value; });
    _rootRange = GetRectRange(*_root);
    _viewPortRange = GetRectRange(*_viewPort);
    _visibleEntries.clear();
    _binarySearch.Clear();
    for (size_t i = 0; i < _entries.size(); ++i)
        _binarySearch.AddEntry(GetRectRange(_entries[i]->value->GetRect()), i);
    _binarySearch.Build();
    UpdateEntries();
    // UpdateEntries reports only changes against the set just emptied, so entries that start out
    // of view are first told here.
    for (size_t i = 0; i < _entries.size(); ++i)
        visibleChanged(*_entries[i], std::ranges::binary_search(_visibleEntries, i));
}

RangeFloat RectsBinarySearch::CreateQuery() const {
    // The index keeps the positions from Build, so the viewport is moved instead of the entries.
    // If the content has scrolled from 0 to -300, the shift is 300 and a viewport of 0 to 800 asks
    // for 300 to 1100.
    const float shift = _rootRange.min - GetRectRange(*_root).min;
    return {_viewPortRange.min + shift, _viewPortRange.max + shift};
}

void RectsBinarySearch::UpdateEntries() {
    _binarySearch.GetEntries(CreateQuery(), _workList);
    _workSet.clear();
    for (const BinarySearchEntry<size_t>* found : _workList)
        _workSet.push_back(found->userData);
    // The binary searches below, and those of the next update once the sets are swapped, need this
    // order.
    std::ranges::sort(_workSet);
    _nodesLookups = _binarySearch.Statistics().nodesIterations;
    _entriesLookups = _binarySearch.Statistics().entriesIterations;
    _entriesVisible = int(_workList.size());

    _entriesUpdate = 0;
    for (const size_t index : _workSet) {
        if (!std::ranges::binary_search(_visibleEntries, index)) {
            EntryBecameVisible(*_entries[index]);
            ++_entriesUpdate;
        }
    }
    for (const size_t index : _visibleEntries) {
        if (!std::ranges::binary_search(_workSet, index)) {
            EntryBecameInvisible(*_entries[index]);
            ++_entriesUpdate;
        }
    }
    _visibleEntries.swap(_workSet);
}

void RectsVisibleManager::Add(IRectNotifyVisible& rect, VisibleRectPriority priority, std::optional<bool> told) {
    // An empty `told` differs from both true and false, so the first test in TestSome reports
    // either way.
    _rects[priority].entries.push_back(std::make_shared<RectNotifyVisibleEntry>(rect, told));
}

void RectsVisibleManager::Clear() {
    for (auto& [priority, list] : _rects)
        list = {};
}

void RectsVisibleManager::Restart() {
    RunPromise(Object(), Bind(this, &RectsVisibleManager::RunLifeCycle));
}

Promise<> RectsVisibleManager::RunDefaultCycle() {
    for (;;) {
        TestSome(VisibleRectPriority::Low, _iterationsLowPriority);
        TestSome(VisibleRectPriority::Medium, _iterationsMediumPriority);
        TestSome(VisibleRectPriority::High, _iterationsHighPriority);
        co_await Promise<>::Yield();
    }
}

void RectsVisibleManager::TestSome(VisibleRectPriority priority, int iterations) {
    RectsPriorityList& list = _rects[priority];
    if (list.entries.empty())
        return;
    const std::optional<View> view = _isEnabled ? std::optional(_camera->GetView()) : std::nullopt;
    // Stopping at the list's size keeps a short list from being tested twice in one pass. With
    // 1000 entries and 20 iterations, a full round takes 50 passes.
    for (int i = 0; i < iterations && i < std::ssize(list.entries); ++i) {
        // The copied pointer keeps the entry alive if a listener calls Add or Clear while it is
        // being notified.
        const std::shared_ptr<RectNotifyVisibleEntry> entry = list.entries[list.index];
        list.index = (list.index + 1) % list.entries.size();
        if (!entry->value)
            continue;
        const bool visible = view && IsWithinReach(entry->value->GetRect(), *view, entry->value->Reach());
        if (std::exchange(entry->isVisible, visible) != visible)
            Notify(*entry, visible);
    }
}

Promise<> RectsVisibleManager::RunSearchCycle() {
    constexpr int kLayoutFrames = 3;
    RectNotifyVisibleEntries entries;
    // The entries are gathered before the wait, so one added during the skipped frames is left out
    // until the next Restart.
    for (const auto& [priority, list] : _rects)
        entries.insert(entries.end(), list.entries.begin(), list.entries.end());
    co_await Timeline::SkipFrames(kLayoutFrames);

    // Unbinding first keeps a second run from leaving Notify bound twice.
    _binarySearch->visibleChanged -= Bind(this, &RectsVisibleManager::Notify);
    _binarySearch->visibleChanged += Bind(this, &RectsVisibleManager::Notify);
    _binarySearch->Build(std::move(entries));
    for (;;) {
        _binarySearch->UpdateEntries();
        co_await Promise<>::Yield();
    }
}

void RectsVisibleManager::Notify(RectNotifyVisibleEntry& entry, bool visible) {
    if (!entry.value)
        return;
    if (visible)
        entry.value->BecameVisible();
    else
        entry.value->BecameInvisible();
}

// Collects only what is enabled at this moment, so a component that was already off is not
// switched on when the rectangle comes into sight. `_rect` is set before Add, since the manager
// reads it through GetRect.
void RectVisibleActivation::OnCreate() {
    _rect = Object().Get<UiRect>();
    // Rectangles keep working, or nothing would be in its place when it came back.
    for (Component* component : Object().FindAllInChildren<Component>())
        if (component != this && component->IsEnabled() && !dynamic_cast<UiRect*>(component))
            _components.emplace_back(component);
    _manager->Add(*this, VisibleRectPriority::Medium);
}

void RectVisibleActivation::SetActive(bool value) {
    for (const Ref<Component>& component : _components)
        if (component)
            component->SetEnabled(value);
}

} // namespace Ruridid
