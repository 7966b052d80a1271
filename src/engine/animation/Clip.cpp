/*
 * Turns a clip's data map into tracks and cues whose times are in seconds. Clip::Read takes the
 * settings first, because the readers of cues and tracks need the finished Timing for percentages
 * and default eases; each entry that is no setting and not among `otherKeys` then becomes a track.
 * Until the last step times count from the end of the delay; that step shifts them all and
 * stretches the clip to the latest one.
 */
#include "engine/animation/Clip.h"

#include "engine/base/Format.h"
#include "engine/reflect/TypeInfo.h"

#include <cctype>

namespace Ruridid {
namespace {

// Ties a name in data to what it drives. `x` and `dx` reach the same axis of the same aspect and
// differ only in `relative`. A name that isn't in the table leaves the track a Field with all four
// axes on.
struct Property {
    std::string_view name;
    Aspect aspect;
    bool relative;
    Axes axes;
};

const Axes kX(true, false, false, false), kY(false, true, false, false), kXY(true, true, false, false),
    kXYZ(true, true, true, false);

const Property kProperties[] = {
    {"at", Aspect::Position, false, kXY},
    {"x", Aspect::Position, false, kX},
    {"y", Aspect::Position, false, kY},
    {"offset", Aspect::Position, true, kXY},
    {"dx", Aspect::Position, true, kX},
    {"dy", Aspect::Position, true, kY},
    {"rotation", Aspect::Rotation, false, kXYZ},
    {"turn", Aspect::Rotation, true, kXYZ},
    {"scale", Aspect::Scale, false, kXY},
    {"scaleX", Aspect::Scale, false, kX},
    {"scaleY", Aspect::Scale, false, kY},
    {"zoom", Aspect::Scale, true, kXY},
    {"zoomX", Aspect::Scale, true, kX},
    {"zoomY", Aspect::Scale, true, kY},
    {"fade", Aspect::Fade, true, kX},
    {"active", Aspect::Active, false, kX},
    {"child", Aspect::Child, false, kX},
    {"enabled", Aspect::Enabled, false, kX},
};

constexpr std::string_view kSettings[] = {"seconds", "delay", "ease", "loop", "call", "sound"};

/// The settings that keys are read against.
struct Timing {
    std::optional<float> seconds;
    Ease ease = Ease::Smooth;

    // Asked for only when a time depends on it, so a clip whose keys all have plain times can do
    // without `seconds`.
    float Length(const Data& where) const {
        if (!seconds)
            where.Fail("these keys need the state's `seconds`");
        return *seconds;
    }

    float ReadTime(const Data& data) const {
        const std::string& text = data.Text();
        // A share of the clip's `seconds`: with 2 seconds, `25%` is 0.5.
        if (text.ends_with('%'))
            return data.WithText(text.substr(0, text.size() - 1)).AsFloat() / 100 * Length(data);
        return ReadSeconds(data);
    }

    static float ReadSeconds(const Data& data) {
        const float seconds = data.AsFloat();
        if (seconds < 0 || !std::isfinite(seconds))
            data.Fail("a time cannot be negative or endless");
        return seconds;
    }
};

// Null is how a Key says "the value at the clip's start", so the word `now` becomes null here,
// both for whole values and for pieces between arrows.
Data ValueOrPresent(const Data& value) {
    return value.IsScalar() && value.Text() == "now" ? Data() : value;
}

/// One of the values between the arrows of "0 > 1 0.5 > 0".
Data ReadPiece(std::string_view piece, const Data& where) {
    std::vector<Data> numbers;
    for (const std::string& word : Split(Trim(piece), ' '))
        numbers.push_back(where.WithText(word));
    // `1 0.5` becomes a list of two numbers. A single word, or several that don't end in a number,
    // stays one text.
    if (numbers.size() > 1 && numbers.back().IsNumber())
        return where.WithItems(std::move(numbers));
    return ValueOrPresent(where.WithText(std::string(Trim(piece))));
}

void ReadKeys(Track& track, const Data& data, const Timing& timing) {
    // The first item alone decides: `[[0, 1], [0.5, 2]]` is a list of keys, while `[1, 2]` is one
    // value with two numbers.
    if (data.IsList() && !data.Items().empty() && data.Items()[0].IsList()) {
        for (const Data& item : data.Items()) {
            const std::vector<Data>& parts = item.Items();
            if (parts.size() != 2 && parts.size() != 3)
                item.Fail("a key is [time, value] or [time, value, ease]");
            track.keys.push_back({timing.ReadTime(parts[0]), parts.size() == 3 ? ReadAs<Ease>(parts[2]) : timing.ease,
                                  ValueOrPresent(parts[1])});
        }
        // Playback finds keys by binary search, so order matters. Equal times pass, and make the
        // value jump at that moment.
        if (!std::ranges::is_sorted(track.keys, {}, &Key::time))
            data.Fail("the keys must be in order of time");
        return;
    }

    track.spread = true;
    if (data.IsNull())
        data.Fail("a track needs a value (a colour that begins with # needs quotes)");
    // Without ` > `, spaces included, the whole is one value: a single key at the clip's
    // `seconds`, or at 0 if none are given.
    if (!data.IsScalar() || data.Text().find(" > ") == std::string::npos)
        return track.keys.push_back({timing.seconds.value_or(0), timing.ease, ValueOrPresent(data)});
    const std::vector<std::string> pieces = Split(data.Text(), '>');
    // The first piece lands on 0 and the last on the full length: `0 > 1 > 0` over 2 seconds gives
    // keys at 0, 1 and 2.
    for (size_t i = 0; i < pieces.size(); ++i)
        track.keys.push_back(
            {timing.Length(data) * (float(i) / float(pieces.size() - 1)), timing.ease, ReadPiece(pieces[i], data)});
}

Track ReadTrack(const std::string& name, const Data& data, const Timing& timing) {
    Track track{MemberPath::Parse(name, data)};
    const auto property = std::ranges::find(kProperties, track.member.name, &Property::name);
    // With a component named, `x` means that component's own field and not the object's position,
    // so the table is passed over. `enabled` is the exception, as it can apply to a component.
    if (property != std::end(kProperties) && (track.member.component.empty() || property->aspect == Aspect::Enabled)) {
        track.aspect = property->aspect;
        track.axes = property->axes;
        track.relative = property->relative;
    }
    ReadKeys(track, data, timing);
    return track;
}

/// Reads `value`, `{time: value}` or `{time: [values]}`.
void ReadCues(Clip& clip, const Data& data, const Timing& timing, Cue (*read)(const Data&)) {
    // A value without times is treated as a map with the one time `0`, so both forms share the
    // loop. With 2 seconds, `{50%: [a, b]}` gives two cues at 1.
    for (const auto& [time, values] : data.IsMap() ? data.Entries() : std::vector<Data::Entry>{{"0", data}}) {
        for (const Data& value : values.IsList() ? values.Items() : std::vector{values}) {
            clip.cues.push_back(read(value));
            clip.cues.back().time = timing.ReadTime(value.WithText(time));
        }
    }
}

Cue ReadCall(const Data& data) {
    const std::string& text = data.Text();
    // `Door.Open 1 0.5` calls `Door.Open` with the list of 1 and 0.5; without a space the argument
    // is null.
    const size_t space = text.find(' ');
    return {.method = MemberPath::Parse(text.substr(0, space), data),
            .argument = space == std::string::npos ? Data() : ReadPiece(text.substr(space), data)};
}

} // namespace

// Splits from the right, since only the owner's path may hold further dots.
// `Hand.Sword.Sprite.color` gives the owner `Hand.Sword`, the component `Sprite` and the name
// `color`.
MemberPath MemberPath::Parse(const std::string& text, const Data& where) {
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos)
        return {.name = text, .where = where};
    MemberPath member{.owner = text.substr(0, dot), .name = text.substr(dot + 1), .where = where};
    const size_t before = member.owner.rfind('.');
    // Only a capital letter tells a component from an object, so `Hand.sword.x` keeps `Hand.sword`
    // as its owner. The cast is needed because isupper is undefined for negative characters.
    if (before != std::string::npos && std::isupper(static_cast<unsigned char>(member.owner[before + 1]))) {
        member.component = member.owner.substr(before + 1);
        member.owner.resize(before);
    }
    return member;
}

Clip Clip::Read(const Data& data, std::span<const std::string_view> otherKeys) {
    Clip clip;
    Timing timing;
    if (const Data* seconds = data.Find("seconds"))
        timing.seconds = Timing::ReadSeconds(*seconds);
    if (const Data* ease = data.Find("ease"))
        timing.ease = ReadAs<Ease>(*ease);
    if (const Data* delay = data.Find("delay"))
        clip.delay = Timing::ReadSeconds(*delay);
    if (const Data* loop = data.Find("loop"))
        clip.loop = loop->AsBool();
    if (const Data* calls = data.Find("call"))
        ReadCues(clip, *calls, timing, ReadCall);
    if (const Data* sounds = data.Find("sound"))
        ReadCues(clip, *sounds, timing, [](const Data& sound) { return Cue{.sound = sound}; });
    // Stable, so cues of the same moment keep the order in which they were read, calls before
    // sounds.
    std::ranges::stable_sort(clip.cues, {}, &Cue::time);

    for (const auto& [name, value] : data.Entries())
        if (std::ranges::count(kSettings, name) + std::ranges::count(otherKeys, name) == 0)
            clip.tracks.push_back(ReadTrack(name, value, timing));

    // Keys and cues may lie beyond `seconds`: with 2 seconds, a delay of 0.5 and a key at 3, the
    // clip lasts 3.5.
    clip.seconds = clip.delay + timing.seconds.value_or(0);
    for (Track& track : clip.tracks)
        for (Key& key : track.keys)
            clip.seconds = std::max(clip.seconds, key.time += clip.delay);
    for (Cue& cue : clip.cues)
        clip.seconds = std::max(clip.seconds, cue.time += clip.delay);
    // The player divides by a loop's length, so a clip of no length must not loop.
    clip.loop = clip.loop && clip.seconds > 0;
    return clip;
}

} // namespace Ruridid
