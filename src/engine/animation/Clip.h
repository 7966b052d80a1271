#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"
#include "engine/reflect/Data.h"

#include <span>

namespace Ruridid {

/// Which of a value's up to four numbers a track drives.
using Axes = glm::bvec4;

/// What a track changes. A Field is any other property, found by name among the components' listed fields.
enum class Aspect { Position, Rotation, Scale, Fade, Active, Child, Enabled, Field };

/// A property or method as data names it: `Path.Component.name`, where either of the first two may be missing.
struct MemberPath {
    static MemberPath Parse(const std::string& text, const Data& where);

    /// An object's path; or, when `component` is empty, perhaps a component of the animated object itself.
    std::string owner;
    std::string component, name;
    Data where;
};

struct Key {
    float time = 0;
    /// On the way to this key.
    Ease ease = Ease::Smooth;
    /// Null stands for the value that the property has when the clip begins.
    Data value;
};

struct Track {
    MemberPath member;
    Aspect aspect = Aspect::Field;
    Axes axes{true};
    /// Applies on top of the property's own value.
    bool relative = false;
    /// In order of time; at least one.
    std::vector<Key> keys;
    /// The keys were spread evenly over the clip rather than given times.
    bool spread = false;
};

/// A method to call, or a sound to play, at a moment of the clip.
struct Cue {
    float time = 0;
    MemberPath method;
    Data argument, sound;
};

/// Tracks and cues as they were written, not yet tied to any object; docs/animation.md gives the format.
struct Clip {
    /// Reads a map in which every key is a clip's setting, a track, or one of `otherKeys`. Throws ContentError.
    static Clip Read(const Data& data, std::span<const std::string_view> otherKeys = {});

    /// With the delay.
    float seconds = 0;
    float delay = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
};

} // namespace Ruridid
