/*
 * Moves a bound clip through time, writes its tracks into the rig's channels and runs the cues it
 * passes. Enter comes first: it notes the values to blend from and plans which axes go back to
 * rest. Advance and ShowStill then settle the direction and hand a time to Show, which writes the
 * returning axes and then the tracks. A loop's time is kept unwrapped, since both its progress and
 * its cues depend on the full count; only what goes to Show is wrapped.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Log.h"

#include <cmath>

namespace Ruridid {
namespace {

/// How long a relative track that was cut off takes to go back to neutral, when no cross-fade says.
constexpr float kReturnSeconds = 0.12f;

// The end is returned as it is, so that rounding in the lerp can't leave a finished change just
// off `to`.
Vec4 Mix(Vec4 from, Vec4 to, float t) {
    return t == 1 ? to : LerpUnclamped(from, to, t);
}

/// The first key later than `time`.
auto KeyAfter(const BoundTrack& track, float time) {
    return std::ranges::upper_bound(track.keys, time, {}, &BoundTrack::Key::time);
}

// A key without a number takes `present`. The next key is strictly later than `time` and the last
// one is not, so the division is never by zero; of several keys at one time, the last in the list
// counts.
Vec4 Sample(const BoundTrack& track, float time, Vec4 present) {
    const auto valueOf = [&](const BoundTrack::Key& key) { return key.number.value_or(present); };
    const auto next = KeyAfter(track, time);
    if (next == track.keys.begin())
        return valueOf(*next);
    const BoundTrack::Key& last = *std::prev(next);
    if (next == track.keys.end())
        return valueOf(last);
    return Mix(valueOf(last), valueOf(*next), Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace

void ClipPlayer::Enter(const BoundClip& bound, const Entry& entry) {
    // Jumping about within the same clip keeps the old entry values. Reading them again would take
    // what the clip itself has written for the values it began with.
    const bool scrubbing = &bound == _bound && entry.sudden && entry.time != 0;
    // Has to run before the fields below change, as it reads the outgoing clip, its time and its
    // direction.
    PlanReturns(bound, entry);
    _bound = &bound;
    _time = entry.time;
    _age = 0;
    _blend = entry.blend;
    _shown = _backwards = false;

    const std::vector<BoundTrack>& tracks = bound.tracks;
    _switchedTo.assign(tracks.size(), nullptr);
    _entryValues.resize(tracks.size());
    for (size_t i = 0; i < tracks.size() && !scrubbing; ++i) {
        if (Channel* channel = tracks[i].channel) {
            channel->Sync();
            _entryValues[i] = Slot(*channel, tracks[i].relative);
        }
    }
}

void ClipPlayer::PlanReturns(const BoundClip& next, const Entry& entry) {
    // Only a clip that loops or was cut short has its relative tracks taken back; one that reached
    // its end leaves them as they are.
    if (_bound && (_bound->loop || GetProgress() < 1))
        for (const BoundTrack& track : _bound->tracks)
            if (track.relative)
                _returns.push_back({track.channel, true, track.axes});

    // Tracks with a channel go back gradually. The others can only switch, so they are restored at
    // once, unless the next clip drives the same target.
    for (const BoundClip* other : entry.resting) {
        for (const BoundTrack& track : other->tracks) {
            if (track.channel)
                _returns.push_back({track.channel, track.relative, track.axes});
            else if (std::ranges::count(next.tracks, track.jumps, &BoundTrack::jumps) == 0)
                track.jumps->Restore();
        }
    }

    // The list may still hold returns from an earlier Enter; they start afresh from where they are
    // now. Axes that the next clip drives are taken out: if x and y were to return and it drives
    // x, only y does.
    for (Return& planned : _returns) {
        for (const BoundTrack& track : next.tracks)
            if (track.channel == planned.channel && track.relative == planned.relative)
                planned.axes = planned.axes && glm::not_(track.axes);
        planned.channel->Sync();
        planned.from = Slot(*planned.channel, planned.relative);
    }
    std::erase_if(_returns, [](const Return& planned) { return !glm::any(planned.axes); });

    // With clips to rest, the return lasts as long as a next clip that doesn't loop. With a blend
    // of 0.2 and a next clip of 1 second it takes 1 second; without resting clips, 0.2.
    const float restSeconds = entry.resting.empty() || next.loop ? 0 : next.seconds;
    _returnSeconds = entry.sudden ? 0 : std::max({entry.blend, restSeconds, kReturnSeconds});
}

void ClipPlayer::Advance(float seconds, float speed, float phase) {
    const BoundClip& clip = *_bound;
    const bool first = !_shown;
    TurnTo(speed);
    _shown = true;

    // Read after TurnTo, which may have moved the start to the clip's end; a cue there then counts
    // as lying on the first step's start.
    const float before = _time;
    _age += seconds;
    _time += seconds * speed;
    if (!clip.loop)
        _time = std::clamp(_time, 0.f, clip.seconds);

    // A phase of 0.25 in a loop of 2 seconds shows it 0.5 seconds further on. The cues get the
    // same shift, so they stay in step with the picture.
    const float shift = clip.loop ? phase * clip.seconds : 0;
    Show(clip.loop ? Repeat(_time + shift, clip.seconds) : _time);
    RunCues(before + shift, _time + shift, first);
}

void ClipPlayer::ShowStill(float speed, float phase) {
    const BoundClip& clip = *_bound;
    TurnTo(speed);
    const float shift = clip.loop ? phase * clip.seconds : 0;
    Show(clip.loop ? Repeat(_time + shift, clip.seconds) : _time);
}

void ClipPlayer::TurnTo(float speed) {
    // At speed 0 the last direction holds, and with it the sense of GetProgress.
    if (speed != 0)
        _backwards = speed < 0;
    // A clip played backwards starts from its end.
    if (!_shown && _backwards && _time == 0 && !_bound->loop)
        _time = _bound->seconds;
}

void ClipPlayer::Show(float time) {
    // The comparison comes first, so a return time of 0 counts as finished and is never divided
    // by.
    const float returned = _age >= _returnSeconds ? 1 : Evaluate(Ease::Smooth, _age / _returnSeconds);
    for (const Return& planned : _returns) {
        Channel& channel = *planned.channel;
        channel.Sync();
        Vec4& slot = Slot(channel, planned.relative);
        const Vec4 goal = planned.relative ? channel.Neutral() : channel.authored;
        // The mask picks axis by axis: those outside it keep what the slot holds.
        slot = glm::mix(slot, Mix(planned.from, goal, returned), planned.axes);
        channel.changed = true;
    }
    if (returned == 1)
        _returns.clear();

    const float weight = IsBlending() ? Evaluate(Ease::Smooth, _age / _blend) : 1;
    for (size_t i = 0; i < _bound->tracks.size(); ++i) {
        const BoundTrack& track = _bound->tracks[i];
        if (Channel* channel = track.channel) {
            channel->Sync();
            Vec4& slot = Slot(*channel, track.relative);
            // The entry value serves twice: as the start of the cross-fade and as the value of
            // keys that have none.
            slot = glm::mix(slot, Mix(_entryValues[i], Sample(track, time, _entryValues[i]), weight), track.axes);
            channel->changed = true;
        } else {
            // A track without a channel acts only when its current key changes, and not before its
            // first key. Storing null there too lets the first key act again after a step back
            // past it.
            const auto next = KeyAfter(track, time);
            const BoundTrack::Key* key = next == track.keys.begin() ? nullptr : &*std::prev(next);
            if (std::exchange(_switchedTo[i], key) != key && key)
                track.jumps->Set(key->setter);
        }
    }
}

void ClipPlayer::RunCues(float from, float to, bool includingFrom) {
    const BoundClip& clip = *_bound;
    for (const auto& [at, run] : clip.cues) {
        // In a loop, a cue is passed when the count of whole rounds since it changes. With 2
        // seconds and a cue at 0.5, going from 0.4 to 0.6 takes the floor from -1 to 0. A step
        // over several rounds still runs it once. Otherwise the step's start is left out and its
        // end included, so steps that meet on a cue don't run it twice.
        const bool passed = clip.loop ? std::floor((from - at) / clip.seconds) != std::floor((to - at) / clip.seconds)
                                      : (from < at && at <= to) || (to <= at && at < from);
        if (!passed && !(includingFrom && at == from))
            continue;
        // A cue that throws is logged, and the rest still run.
        try {
            run();
        } catch (...) {
            Log::Exception("in a call from an animation");
        }
    }
}

// A clip of no length counts as finished. A loop of 2 seconds at time -3 gives 1.5; played
// backwards without looping, 2 seconds at time 0.5 give 0.75.
float ClipPlayer::GetProgress() const {
    const BoundClip& clip = *_bound;
    if (clip.seconds <= 0)
        return 1;
    if (clip.loop)
        return std::abs(_time) / clip.seconds;
    return _backwards ? 1 - _time / clip.seconds : _time / clip.seconds;
}

bool ClipPlayer::IsStill(float speed) const {
    if (!_shown || IsBlending() || !_returns.empty())
        return false;
    const BoundClip& clip = *_bound;
    // The exact comparison works because Advance clamps the time to these very ends.
    return speed == 0 || (!clip.loop && _time == (speed > 0 ? clip.seconds : 0));
}

} // namespace Ruridid
