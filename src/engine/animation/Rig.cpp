/*
 * Looks up the paths and names in a clip and ties each track to a Channel, for values that glide,
 * or a Switch, for values that jump. Rig keeps one of these per target and aspect, so clips that
 * animate the same property share its base, its layers and its authored value. Sync belongs before
 * the tracks write, because it does nothing while a change is pending; Flush then writes base and
 * effects together. Restore puts switches back at once, but channels only at the next Flush.
 */
#include "engine/animation/Rig.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/render/DrawScope.h"
#include "engine/scene/App.h"
#include "engine/scene/Component.h"

namespace Ruridid {
namespace {

/// A smaller change is rounding from a trip through world space, not an outside write.
constexpr float kNoticeable = 1e-3f;

/// Looks below `from` first, then further and further out, as references do.
SceneObject& FindObject(SceneObject& from, std::string_view path, const Data& where) {
    // A path from the root, such as `/Hall/Door`, is tried only here: its first slash is at 0,
    // which keeps the loop below from running.
    SceneObject* found = path.empty() ? &from : (path.starts_with('/') ? from.Root() : from).FindChild(path);
    const size_t slash = std::min(path.find('/'), path.size());
    // For `Arm/Hand` each scope is searched for a descendant `Arm`, and the rest of the path is
    // followed from there. If that fails, the search moves on to the parent and does not try a
    // second `Arm` in the same scope.
    for (SceneObject* scope = &from; scope && !found && slash > 0; scope = scope->Parent())
        if (SceneObject* first = scope->FindDescendant(path.substr(0, slash)))
            found = first->FindChild(path.substr(slash));
    if (!found)
        where.Fail(Format("there is no object '{0}' to animate from {1}", path, from.Path()));
    return *found;
}

bool IsCalled(const Component& component, const std::string& name) {
    // The leading colons make the match begin at a whole name: for the type name `Ruridid::Idle`,
    // `Idle` fits and `dle` does not.
    return ("::" + NameOf(typeid(component))).ends_with("::" + name);
}

/// The first component that the path allows and that has the member.
Component& FindComponent(SceneObject& root, const MemberPath& member,
                         const std::function<bool(const TypeInfo&)>& hasMember) {
    std::string path = member.owner, className = member.component;
    // An owner given without a component may name a child or one of the root's own components. A
    // child of that name wins; otherwise the word becomes the class, and the empty path stands for
    // the root itself.
    if (className.empty() && !path.empty() && !root.FindChild(path) &&
        std::ranges::any_of(root.Components(), [&](Component* own) { return IsCalled(*own, path); }))
        std::swap(path, className);
    // Any component can be enabled, so without a class the first one on the object would be taken
    // by chance.
    if (className.empty() && member.name == "enabled")
        member.where.Fail("say which component is enabled: `Path.Component.enabled`");

    SceneObject& object = FindObject(root, path, member.where);
    for (Component* component : object.Components())
        if (component->Type() && (className.empty() || IsCalled(*component, className)) &&
            hasMember(*component->Type()))
            return *component;
    member.where.Fail(
        Format("{0} has no {1} with '{2}'", object.Path(), className.empty() ? "component" : className, member.name));
}

/// A number for all the axes, or a list with one for each.
Vec4 ReadNumbers(const Data& data, size_t count) {
    if (data.IsScalar())
        return Vec4(data.AsFloat());
    // Even a list of one item is refused where a single number is expected.
    if (data.Items().size() != count || count == 1)
        data.Fail(count == 1 ? "expected a number; keys are written `0 > 1` or [[time, value], ...]"
                             : Format("expected {0} numbers; keys are written `0 > 1` or [[time, value], ...]", count));
    Vec4 numbers;
    for (size_t i = 0; i < count; ++i)
        numbers[int(i)] = data.Items()[i].AsFloat();
    return numbers;
}

// Makes the keys of a channel track, which must have at least one. A key without a value stays
// empty.
BoundTrack Glide(Channel& channel, Axes axes, const Track& track, const Clip& clip,
                 const std::function<Vec4(const Data&)>& read) {
    BoundTrack bound{.channel = &channel, .axes = axes, .relative = track.relative};
    for (const Key& key : track.keys)
        bound.keys.push_back({key.time, key.ease, key.value.IsNull() ? std::nullopt : std::optional(read(key.value))});
    // A track whose first key comes after the delay gets a key at the delay to glide from. With no
    // delay and one key of 1 at 0.5 s, a plain clip glides from the present value to 1, while a
    // looping clip starts at 1, its last value, so that the loop closes without a jump.
    if (track.keys.front().time > clip.delay || (clip.delay > 0 && track.spread && track.keys.size() == 1))
        bound.keys.insert(bound.keys.begin(),
                          {clip.delay, Ease::Linear, clip.loop ? bound.keys.back().number : std::nullopt});
    return bound;
}

BoundTrack Jump(Switch& jumps, const Track& track, const Clip& clip,
                const std::function<Switch::Setter(const Data&)>& read) {
    BoundTrack bound{.jumps = &jumps};
    // Spread keys get equal shares of the time, so the last value has a share to hold for as well.
    // Four keys, the last timed at 2 s, with no delay, come at 0, 0.5, 1 and 1.5 s. Keys without a
    // value are left out below but still take up their share.
    const float share = (track.keys.back().time - clip.delay) / float(track.keys.size());
    for (size_t i = 0; i < track.keys.size(); ++i)
        if (const Key& key = track.keys[i]; !key.value.IsNull())
            bound.keys.push_back(
                {.time = track.spread ? clip.delay + share * float(i) : key.time, .setter = read(key.value)});
    return bound;
}

// The functions hold the object by reference, so Sync and Flush check the lifetime handed over
// with them before calling either. Scale and fade multiply their effects; position and rotation
// add them.
Channel TransformChannel(SceneObject& object, Aspect aspect) {
    switch (aspect) {
        case Aspect::Position:
            return {[&object] { return Vec4(object.LocalPosition(), 0); },
                    [&object](Vec4 value) { object.SetLocalPosition(Vec3(value)); }, object.GetLifetime()};
        case Aspect::Rotation:
            return {[&object] { return Vec4(object.LocalEuler(), 0); },
                    [&object](Vec4 value) { object.SetLocalEuler(Vec3(value)); }, object.GetLifetime()};
        case Aspect::Scale:
            return {[&object] { return Vec4(object.LocalScale(), 0); },
                    [&object](Vec4 value) { object.SetLocalScale(Vec3(value)); }, object.GetLifetime(), true};
        default:
            // The group is looked up or added at the first read or write, and again if it has gone
            // since.
            const auto group = [&object, found = Ref<AlphaGroup>()]() mutable -> AlphaGroup& {
                return *(found ? found : found = object.GetOrAdd<AlphaGroup>());
            };
            return {[find = group]() mutable { return Vec4(find().alpha); },
                    [find = group](Vec4 value) mutable { find().alpha = Clamp01(value.x); }, object.GetLifetime(),
                    true};
    }
}

/// A channel over a field that is a number, a vector or a colour; none for any other.
std::optional<Channel> FieldChannel(Component& component, const TypeInfo& type, void* field) {
    using Kind = TypeInfo::Kind;
    if (type.kind == Kind::Integer)
        return Channel{[&type, field] { return Vec4(float(type.GetInteger(field))); },
                       [&component, &type, field](Vec4 value) {
                           type.SetInteger(field, std::llround(value.x));
                           component.OnFieldsChanged();
                       },
                       component.GetLifetime()};
    if (type.kind != Kind::Vector && type.kind != Kind::Color && *type.id != typeid(float))
        return std::nullopt;
    // The field is copied as raw floats, so its type may hold four at most. This is why a number
    // that is neither an integer kind nor a float is turned away above.
    return Channel{[&type, field] {
                       Vec4 value;
                       std::memcpy(&value.x, field, type.size);
                       return value;
                   },
                   [&component, &type, field](Vec4 value) {
                       std::memcpy(field, &value.x, type.size);
                       component.OnFieldsChanged();
                   },
                   component.GetLifetime()};
}

/// A setter of the field to a value of its own, which `fill` provides. The value is held on its own, or where its type
/// cannot be, by a spare component of the same class; either way it keeps its assets loaded.
Switch::Setter FieldSetter(Component& component, const FieldInfo& field, const std::function<void(void*)>& fill) {
    std::shared_ptr<void> holder;
    void* value = nullptr;
    if (const auto make = field.type().make) {
        holder = make();
        value = holder.get();
    } else {
        const std::shared_ptr<Tracked> spare = App::Current().Classes().Find(typeid(component))->create();
        // The cast to void* gives the start of the most derived object, whatever class the pointer
        // has.
        value = field.In(dynamic_cast<void*>(spare.get()));
        holder = spare;
    }
    fill(value);
    // Capturing the holder keeps the value alive as long as any copy of the setter, so the setter
    // can run again and again.
    return [&component, &field, holder, value] {
        field.type().assign(field.In(component.Fields()), value);
        component.OnFieldsChanged();
    };
}

// The states are decided now, not when the setter runs: children added later are left alone, and
// those that have died are skipped.
Switch::Setter ChildrenSetter(const SceneObject& parent, const std::function<bool(const SceneObject&)>& isOn) {
    std::vector<std::pair<Ref<SceneObject>, bool>> children;
    for (SceneObject* child : parent.Children())
        children.emplace_back(child, isOn(*child));
    return [children] {
        for (const auto& [child, on] : children)
            if (child)
                child->SetActive(on);
    };
}

/// The sources of the scene's sound cues, so that a sound outlasts the object that made it. Effects may overlap, but a
/// voice begins its line again when its cue comes round once more, rather than say it twice at once.
struct CueSounds {
    void Play(std::shared_ptr<AudioClip> clip) {
        if (!clip)
            return;
        if (clip->UsualGroup() == AudioGroup::Voice) {
            Source(voice, "AnimationVoice").clip = std::move(clip);
            voice->Play();
        } else {
            Source(source, "AnimationSounds").PlayOneShot(std::move(clip));
        }
    }

    static AudioSource& Source(Ref<AudioSource>& held, const char* name) {
        // Made at the first sound, and made again if the source has been destroyed since.
        if (!held)
            held = SceneObject::Create(name).Add<AudioSource>();
        return *held;
    }

    Ref<AudioSource> source, voice;
};

std::function<void()> BindCue(SceneObject& root, const Cue& cue) {
    if (!cue.sound.IsNull())
        return [clip = ReadAs<std::shared_ptr<AudioClip>>(cue.sound)] { App::Current().Get<CueSounds>().Play(clip); };
    const std::string& name = cue.method.name;
    const Ref<Component> component =
        FindComponent(root, cue.method, [&](const TypeInfo& type) { return type.FindMethod(name) != nullptr; });
    // The name and argument are copied, so the cue does not depend on the Clip it was bound from.
    // Once its component has died it does nothing.
    return [component, name, argument = cue.argument] {
        if (component)
            component->Invoke(name, argument);
    };
}

} // namespace

void Channel::Sync() {
    // While a change waits to be written, base is ahead of the target, so the target is not read
    // until Flush has caught up.
    if (changed || !target.IsAlive())
        return;
    const Vec4 actual = read();
    // Axes are judged one by one. If (1, 2) was seen and (1, 5) is read, only y goes into authored
    // and base; x keeps the base that the tracks gave it. The first time, all axes count as
    // written, which is how the authored value is captured.
    const Axes written = seen ? glm::greaterThan(glm::abs(actual - *seen), Vec4(kNoticeable)) : Axes(true);
    authored = glm::mix(authored, actual, written);
    base = glm::mix(base, actual, written);
    seen = actual;
}

void Channel::Flush() {
    if (!std::exchange(changed, false) || !target.IsAlive())
        return;
    // Scale 2 with layer effects 1.5 and 1 becomes 3; position 2 with effects 0.5 and 0 becomes
    // 2.5. The base itself stays as it was, so effects do not pile up from one Flush to the next.
    Vec4 value = base;
    for (const Vec4& effect : effects)
        value = multiplies ? value * effect : value + effect;
    write(value);
    // Read back rather than copied from value, as the target may keep something else: an alpha of
    // 1.2 is stored as 1, and an integer field is rounded. Otherwise the next Sync would take the
    // difference for an outside write.
    seen = read();
}

void Switch::Set(const Setter& setter) {
    if (!target.IsAlive())
        return;
    // A later Set must not save again, or it would save a value that the animation itself had set.
    if (!saved)
        saved = save();
    setter();
}

void Switch::Restore() {
    // Emptying saved lets the next Set save anew and makes a second Restore do nothing.
    if (const Setter setter = std::exchange(saved, nullptr); setter && target.IsAlive())
        setter();
}

BoundClip Rig::Bind(const Clip& clip) {
    BoundClip bound{clip.seconds, clip.loop};
    // Field is tested first, wherever it stands in the enum; the rest relies on Aspect listing the
    // flags after Fade.
    for (const Track& track : clip.tracks)
        bound.tracks.push_back(track.aspect == Aspect::Field ? BindField(track, clip)
                               : track.aspect > Aspect::Fade ? BindFlag(track, clip)
                                                             : BindTransform(track, clip));
    for (const Cue& cue : clip.cues)
        bound.cues.push_back({cue.time, BindCue(_root, cue)});
    return bound;
}

SceneObject& Rig::Target(const Track& track) const {
    return FindObject(_root, track.member.owner, track.member.where);
}

BoundTrack Rig::BindTransform(const Track& track, const Clip& clip) {
    SceneObject& object = Target(track);
    Channel& channel = ChannelFor(&object, track.aspect, TransformChannel(object, track.aspect));
    if (track.aspect != Aspect::Rotation)
        return Glide(channel, track.axes, track, clip,
                     [&](const Data& data) { return ReadNumbers(data, track.axes.x && track.axes.y ? 2 : 1); });

    // Plain numbers turn around z alone and leave x and y to other writers. One list among the
    // keys brings in the track's own axes, and a plain 90 beside it then means (0, 0, 90).
    const bool flat = std::ranges::none_of(track.keys, [](const Key& key) { return key.value.IsList(); });
    return Glide(channel, flat ? Axes(false, false, true, false) : track.axes, track, clip,
                 [](const Data& data) { return data.IsList() ? ReadNumbers(data, 3) : Vec4(0, 0, data.AsFloat(), 0); });
}

BoundTrack Rig::BindFlag(const Track& track, const Clip& clip) {
    if (track.aspect == Aspect::Enabled) {
        Component& component = FindComponent(_root, track.member, [](const TypeInfo&) { return true; });
        const auto setter = [&component](bool on) -> Switch::Setter {
            return [&component, on] { component.SetEnabled(on); };
        };
        const Switch fresh{[&component, setter] { return setter(component.IsEnabled()); }, component.GetLifetime()};
        return Jump(SwitchFor(&component, track.aspect, fresh), track, clip,
                    [&](const Data& data) { return setter(data.AsBool()); });
    }

    SceneObject& object = Target(track);
    if (track.aspect == Aspect::Child) {
        const Switch fresh{[&object] { return ChildrenSetter(object, &SceneObject::IsActive); }, object.GetLifetime()};
        // The key's number picks the child to show: with three children, 1 gives off, on, off, and
        // a number that fits none turns them all off. Sibling indices are read while binding, so
        // later reordering changes nothing.
        return Jump(SwitchFor(&object, track.aspect, fresh), track, clip, [&](const Data& data) {
            return ChildrenSetter(object,
                                  [&](const SceneObject& child) { return child.SiblingIndex() == data.AsInteger(); });
        });
    }

    const auto setter = [&object](bool on) -> Switch::Setter { return [&object, on] { object.SetActive(on); }; };
    const Switch fresh{[&object, setter] { return setter(object.IsActive()); }, object.GetLifetime()};
    return Jump(SwitchFor(&object, track.aspect, fresh), track, clip,
                [&](const Data& data) { return setter(data.AsBool()); });
}

BoundTrack Rig::BindField(const Track& track, const Clip& clip) {
    // `alpha` on a component without such a field means the alpha of its `color`.
    const auto fieldOf = [&name = track.member.name](const TypeInfo& type) {
        const FieldInfo* field = type.FindField(name);
        return field || name != "alpha" ? field : type.FindField("color");
    };
    Component& component = FindComponent(_root, track.member, fieldOf);
    const FieldInfo& field = *fieldOf(*component.Type());
    const TypeInfo& type = field.type();
    void* address = field.In(component.Fields());

    if (std::optional<Channel> fresh = FieldChannel(component, type, address)) {
        Channel& channel = ChannelFor(address, Aspect::Field, std::move(*fresh));
        if (type.kind != TypeInfo::Kind::Color) {
            const size_t count = type.kind == TypeInfo::Kind::Vector ? type.size / sizeof(float) : 1;
            return Glide(channel, Axes(true), track, clip, [&](const Data& data) { return ReadNumbers(data, count); });
        }
        // The names differ only after that fallback, so the track moves the fourth axis and leaves
        // red, green and blue alone.
        if (field.name != track.member.name)
            return Glide(channel, Axes(false, false, false, true), track, clip,
                         [](const Data& data) { return ReadNumbers(data, 1); });
        bool translucent = false;
        BoundTrack bound = Glide(channel, Axes(true), track, clip, [&](const Data& data) {
            const Color color = ReadAs<Color>(data);
            translucent |= color.a < 1;
            return Vec4(color.r, color.g, color.b, color.a);
        });
        // Known only after Glide has read the keys. If all of them are opaque, the track leaves
        // alpha to others, such as an `alpha` track on the same field; one key with alpha 0.5
        // makes it animate alpha as well.
        bound.axes.w = translucent;
        return bound;
    }

    const auto save = [&component, &field, address] {
        return FieldSetter(component, field, [&](void* value) { field.type().assign(value, address); });
    };
    // Key values are read from the data while binding, so a wrong one fails there and not in the
    // middle of play.
    return Jump(SwitchFor(address, Aspect::Field, {save, component.GetLifetime()}), track, clip, [&](const Data& data) {
        return FieldSetter(component, field, [&](void* value) { ReadData(type, value, data); });
    });
}

// Drops the fresh channel if the property already has one. A new one starts with a neutral effect
// for each layer. The unique_ptr keeps its address steady while the list grows, since bound tracks
// hold pointers to it.
Channel& Rig::ChannelFor(const void* target, Aspect aspect, Channel fresh) {
    for (const auto& [knownTarget, knownAspect, channel] : _channels)
        if (knownTarget == target && knownAspect == aspect)
            return *channel;
    fresh.effects.assign(_layerCount, fresh.Neutral());
    return *std::get<2>(_channels.emplace_back(target, aspect, std::make_unique<Channel>(std::move(fresh))));
}

Switch& Rig::SwitchFor(const void* target, Aspect aspect, Switch fresh) {
    for (const auto& [knownTarget, knownAspect, jumps] : _switches)
        if (knownTarget == target && knownAspect == aspect)
            return *jumps;
    return *std::get<2>(_switches.emplace_back(target, aspect, std::make_unique<Switch>(std::move(fresh))));
}

void Rig::Restore() {
    for (const auto& [target, aspect, channel] : _channels) {
        // Sync comes first, so that what outside code has written since the last Flush counts as
        // authored and is not overwritten.
        channel->Sync();
        channel->base = channel->authored;
        std::ranges::fill(channel->effects, channel->Neutral());
        channel->changed = true;
    }
    for (const auto& [target, aspect, jumps] : _switches)
        jumps->Restore();
}

void Rig::Flush() {
    for (const auto& [target, aspect, channel] : _channels)
        channel->Flush();
}

} // namespace Ruridid
