#pragma once

#include "core/util/Collections.h"
#include "data/content/Content.h"

#include <memory>

namespace Ruridid {

/// Makes what one run of a game draws its rounds from.
template <class TGameContent>
struct IGameContentFactory {
    virtual ~IGameContentFactory() = default;
    virtual std::unique_ptr<TGameContent> Create(const Content& content, const RunMinigameArgs& arg) const = 0;
};

/// The factory of a game content that is constructed from the database and the run's arguments.
template <class TGameContent>
struct GameContentFactory : IGameContentFactory<TGameContent> {
    std::unique_ptr<TGameContent> Create(const Content& content, const RunMinigameArgs& arg) const override {
        return std::make_unique<TGameContent>(content, arg);
    }
};

/// Whether the run is a lesson rather than free play, which the mode None counts as. Throws for any other value.
bool IsLesson(MinigameMode runMode);

/// Throws the ContentError that says that a database has nothing for a game to ask.
[[noreturn]] void ThrowNoUnits(std::string_view database);

/// `count` items, going round the list as often as it takes; none from an empty list.
template <class T>
std::vector<T> TakeCycling(const std::vector<T>& items, int count) {
    std::vector<T> taken;
    for (int i = 0; i < count && !items.empty(); ++i)
        taken.push_back(items[size_t(i) % items.size()]);
    return taken;
}

/// Hands out units along a fixed order, which goes on in a shuffled copy once it is used up.
template <class TUnit>
class ContentQueryList {
public:
    explicit ContentQueryList(std::vector<TUnit*> contentOrder)
        : _contentOrder(std::move(contentOrder)), _contentShuffleOrder(ShuffleElements(_contentOrder)) {}

    /// `count` units from the position on. The position is the caller's to move.
    std::vector<TUnit*> Query(const ContentIndex& index, int count) const { return Take(index.GetIndex(), count); }
    /// Every unit before the position.
    std::vector<TUnit*> QueryPrevious(const ContentIndex& index) const { return Take(0, index.GetIndex()); }

private:
    std::vector<TUnit*> Take(long long start, int count) const {
        std::vector<TUnit*> units;
        for (long long position = start; position < start + count; ++position) {
            const auto& order = position < std::ssize(_contentOrder) ? _contentOrder : _contentShuffleOrder;
            units.push_back(AtWrapped(order, position, "the content order"));
        }
        return units;
    }

    std::vector<TUnit*> _contentOrder;
    std::vector<TUnit*> _contentShuffleOrder;
};

} // namespace Ruridid
