#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>

namespace Ruridid {

class SceneObject;

/// One gliding property of one target. Its value is a base, which absolute tracks and outside code write, with the
/// relative tracks of each layer on top.
struct Channel {
    /// Takes whatever outside code has written since the last Flush as the new base.
    void Sync();
    /// Writes the value to the target if a track has changed it.
    void Flush();
    Vec4 Neutral() const { return Vec4(multiplies ? 1.f : 0.f); }

    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    Lifetime target;
    bool multiplies = false;

    Vec4 authored, base;
    std::vector<Vec4> effects;
    /// What the target reported after the last write.
    std::optional<Vec4> seen;
    bool changed = false;
};

/// One property of one target that jumps from value to value.
struct Switch {
    using Setter = std::function<void()>;

    void Set(const Setter& setter);
    /// Puts back the value from before the first Set.
    void Restore();

    /// Gives a setter of the present value.
    std::function<Setter()> save;
    Lifetime target;
    Setter saved;
};

/// A track tied to either a channel or a switch, with its keys in the form that this needs.
struct BoundTrack {
    struct Key {
        float time;
        Ease ease;
        /// For a channel; empty for the value that it has when the clip begins.
        std::optional<Vec4> number;
        Switch::Setter setter;
    };

    Channel* channel = nullptr;
    Switch* jumps = nullptr;
    Axes axes{true};
    bool relative = false;
    std::vector<Key> keys;
};

/// A clip whose paths and names have been looked up.
struct BoundClip {
    struct Cue {
        float time;
        std::function<void()> run;
    };

    float seconds = 0;
    bool loop = false;
    std::vector<BoundTrack> tracks;
    std::vector<Cue> cues;
};

/// Everything that the clips of one animator or director reach from its object. Targets may die before it does.
class Rig {
public:
    Rig(SceneObject& root, size_t layerCount) : _root(root), _layerCount(layerCount) {}

    /// Throws ContentError, with file and line, for a path, property or value that does not fit.
    BoundClip Bind(const Clip& clip);

    /// The object that a track of a clip animates, found as Bind finds it.
    SceneObject& Target(const Track& track) const;

    /// Returns every property that has been animated to its authored value.
    void Restore();
    void Flush();

private:
    BoundTrack BindTransform(const Track& track, const Clip& clip);
    BoundTrack BindFlag(const Track& track, const Clip& clip);
    BoundTrack BindField(const Track& track, const Clip& clip);
    Channel& ChannelFor(const void* target, Aspect aspect, Channel fresh);
    Switch& SwitchFor(const void* target, Aspect aspect, Switch fresh);

    SceneObject& _root;
    size_t _layerCount;
    /// In order of first mention.
    std::vector<std::tuple<const void*, Aspect, std::unique_ptr<Channel>>> _channels;
    std::vector<std::tuple<const void*, Aspect, std::unique_ptr<Switch>>> _switches;
};

} // namespace Ruridid
