#pragma once

#include "engine/base/Delegate.h"

#include <memory>
#include <vector>

namespace Ruridid {

/// A list of handlers, raised with `changed(arguments)`. A raise calls the handlers that were subscribed when it
/// began, in order, and skips those whose target has died; so a bound handler needs no unsubscribing on destruction.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void operator+=(Handler handler) {
        List& handlers = Edit();
        if (handlers.size() == handlers.capacity())
            std::erase_if(handlers, [](const Handler& existing) { return !existing; });
        handlers.push_back(std::move(handler));
    }

    /// Removes the last subscription of the same function, if there is one.
    void operator-=(const Handler& handler) {
        for (size_t i = _handlers ? _handlers->size() : 0; i-- > 0;) {
            if ((*_handlers)[i] == handler) {
                // Left as a gap, which does nothing when called and which += sweeps away once the list is full:
                // closing it would move every later handler, and long lists lose many in one frame. A list that a
                // raise is walking is copied anyway, and the copy leaves the gaps out.
                if (_handlers.use_count() > 1)
                    _handlers = CopyWithout(i);
                else
                    (*_handlers)[i] = nullptr;
                return;
            }
        }
    }

    void operator()(Args... arguments) const {
        if (const std::shared_ptr<const List> snapshot = _handlers)
            for (const Handler& handler : *snapshot)
                handler(arguments...);
    }

    /// The handlers as they are now, for a caller that guards each call itself.
    std::shared_ptr<const std::vector<Handler>> Snapshot() const { return _handlers; }

    bool HasHandlers() const {
        if (_handlers)
            for (const Handler& handler : *_handlers)
                if (handler)
                    return true;
        return false;
    }

    void Clear() { _handlers.reset(); }

private:
    using List = std::vector<Handler>;

    List& Edit() {
        if (!_handlers)
            _handlers = std::make_shared<List>();
        else if (_handlers.use_count() > 1)
            _handlers = CopyWithout(_handlers->size());
        return *_handlers;
    }

    /// The handlers that still do something, but for the one at `left`.
    std::shared_ptr<List> CopyWithout(size_t left) const {
        auto copy = std::make_shared<List>();
        copy->reserve(_handlers->size());
        for (size_t i = 0; i < _handlers->size(); ++i)
            if (i != left && (*_handlers)[i])
                copy->push_back((*_handlers)[i]);
        return copy;
    }

    std::shared_ptr<List> _handlers;
};

} // namespace Ruridid
