#include "engine/base/Ref.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <boost/core/demangle.hpp>

#include <mutex>
#include <unordered_map>

namespace Ruridid {
namespace {

/// Generation counters. They are never freed, so that a Lifetime can be asked at any time, even during exit.
struct Slots {
    std::deque<uint64_t> generations;
    std::vector<uint64_t*> free;
    uint64_t ended = 0;
};

Slots& GetSlots() {
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

std::string NameOf(const std::type_info& type) {
    // Animators and loads ask for the same few names over and over. Never freed, so that it serves during exit too.
    static auto* names = new std::unordered_map<const std::type_info*, std::string>;
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    auto [name, added] = names->try_emplace(&type);
    if (added)
        name->second =
            ReplaceAll(ReplaceAll(boost::core::demangle(type.name()), "Ruridid::", ""), "(anonymous namespace)::", "");
    return name->second;
}

Tracked::Tracked() {
    Slots& slots = GetSlots();
    if (slots.free.empty()) {
        _lifetime._slot = &slots.generations.emplace_back();
    } else {
        _lifetime._slot = slots.free.back();
        slots.free.pop_back();
    }
    _lifetime._generation = *_lifetime._slot;
}

Tracked::~Tracked() {
    EndLifetime();
}

uint64_t Tracked::EndedCount() {
    return GetSlots().ended;
}

void Tracked::EndLifetime() {
    if (!_lifetime.IsAlive())
        return;
    Slots& slots = GetSlots();
    ++*_lifetime._slot;
    ++slots.ended;
    slots.free.push_back(_lifetime._slot);
}

void RefBase::ThrowEmpty(const std::type_info& pointerType) const {
    const std::string name = ReplaceAll(NameOf(pointerType), "*", "");
    throw EmptyReferenceError(
        Format(_pointer ? "The {0} has been destroyed" : "The reference to a {0} is not set", name));
}

} // namespace Ruridid
