#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Random.h"

#include <functional>
#include <limits>
#include <ranges>
#include <vector>

namespace Ruridid {

template <class List>
void Shuffle(List& list) {
    Random::Shuffling().Shuffle(list);
}

/// A shuffled copy.
template <std::ranges::input_range Sequence>
auto ShuffleElements(Sequence&& sequence) {
    std::vector<std::ranges::range_value_t<Sequence>> list;
    for (auto&& element : sequence)
        list.push_back(element);
    Shuffle(list);
    return list;
}

/// A random element, or the default value when there is none.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> GetRandom(Sequence&& sequence) {
    const int count = int(std::ranges::distance(sequence));
    if (count == 0)
        return {};
    return *std::ranges::next(std::ranges::begin(sequence), Random::Shared().Range(0, count));
}

/// Takes a random element out of the list; the default value when there is none.
template <class List>
typename List::value_type RemoveRandom(List& list) {
    if (list.empty())
        return {};
    const auto position = std::next(list.begin(), Random::Shared().Range(0, int(list.size())));
    auto element = std::move(*position);
    list.erase(position);
    return element;
}

/// The earliest element with the smallest finite distance, or the default value.
template <std::ranges::input_range Sequence, class DistanceGetter>
std::ranges::range_value_t<Sequence> Nearest(Sequence&& sequence, DistanceGetter distanceGetter) {
    std::ranges::range_value_t<Sequence> best{};
    float bestDistance = std::numeric_limits<float>::max();
    for (auto&& element : sequence) {
        if (const float distance = std::invoke(distanceGetter, element); distance < bestDistance) {
            best = element;
            bestDistance = distance;
        }
    }
    return best;
}

template <class Map>
void AddIfNot(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    dictionary.try_emplace(key, std::move(value));
}

template <class Map>
typename Map::mapped_type GetOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                       typename Map::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? defaultValue : found->second;
}

template <class Map>
typename Map::mapped_type& GetOrAdd(Map& dictionary, const typename Map::key_type& key) {
    return dictionary[key];
}

/// Calls `constructor(args...)` only when the key is absent.
template <class Map, class Constructor, class... Args>
typename Map::mapped_type& GetOrAdd(Map& dictionary, const typename Map::key_type& key, Constructor constructor,
                                    Args&&... args) {
    if (const auto found = dictionary.find(key); found != dictionary.end())
        return found->second;
    return dictionary.emplace(key, constructor(std::forward<Args>(args)...)).first->second;
}

/// Hands out a fixed set of items without end: each once in a cycle, in a fresh random order every cycle.
template <class T>
class RandomQueue {
public:
    RandomQueue() = default;
    explicit RandomQueue(std::vector<T> items) : _originList(std::move(items)) { Shuffle(); }
    template <std::ranges::input_range Sequence>
    explicit RandomQueue(const Sequence& items) : RandomQueue(std::vector<T>(std::begin(items), std::end(items))) {}

    /// The default value when there are no items.
    T Dequeue() {
        if (_originList.empty())
            return {};
        if (_next == _originList.size())
            Shuffle();
        return _originList[_next++];
    }

    /// Begins a new cycle.
    void Shuffle() {
        Ruridid::Shuffle(_originList);
        _next = 0;
    }

private:
    std::vector<T> _originList;
    size_t _next = 0;
};

/// Hands out a fixed sequence of items without end, starting again after the last.
template <class T>
class RingQueue {
public:
    RingQueue() = default;
    explicit RingQueue(std::vector<T> items) : _originList(std::move(items)) {}
    template <std::ranges::input_range Sequence>
    explicit RingQueue(const Sequence& items) : _originList(std::begin(items), std::end(items)) {}

    int Count() const { return int(_originList.size()); }
    /// The position of the next item. One outside the items makes Dequeue throw.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    /// The default value when there are no items.
    T Dequeue() {
        if (_originList.empty())
            return {};
        T item = At(_originList, _index, "ring queue");
        _index = (_index + 1) % Count();
        return item;
    }

private:
    std::vector<T> _originList;
    int _index = 0;
};

} // namespace Ruridid
