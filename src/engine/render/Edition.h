#pragma once

#include <cstdint>

namespace Ruridid {

/// A number that nothing else in the run has had, renewed by its owner with every change to how it looks, and by
/// every copy: two equal editions are the same thing in the same state. The painter tells from them which parts of
/// a frame have stayed as they were.
class Edition {
public:
    Edition() : _value(Next()) {}
    Edition(const Edition&) : _value(Next()) {}
    Edition& operator=(const Edition&) {
        _value = Next();
        return *this;
    }

    void Renew() { _value = Next(); }
    uint64_t Value() const { return _value; }

private:
    static uint64_t Next();

    uint64_t _value;
};

} // namespace Ruridid
