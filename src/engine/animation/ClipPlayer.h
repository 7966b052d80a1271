#pragma once

#include "engine/animation/Rig.h"

namespace Ruridid {

/// Plays one clip at a time on one layer of a rig. It changes the rig's channels; the owner flushes them.
class ClipPlayer {
public:
    explicit ClipPlayer(size_t layer = 0) : _layer(layer) {}

    struct Entry {
        float time = 0;
        /// Seconds of cross-fade from the present pose.
        float blend = 0;
        /// Whatever has to go back to neutral does so at once.
        bool sudden = false;
        /// The other clips of the layer, when their properties are to go back to the authored values.
        std::vector<const BoundClip*> resting;
    };

    void Enter(const BoundClip& clip, const Entry& entry);
    /// Forgets the clip and leaves every value as it is.
    void Clear() { *this = ClipPlayer(_layer); }

    /// Moves the clip on by `seconds` × `speed`, shows it, and runs the cues passed. `phase` shifts a loop by that
    /// share of its length.
    void Advance(float seconds, float speed, float phase);
    /// Shows the clip where it stands, as while time stands still: it runs no cue, and leaves those of the clip's
    /// start to the first Advance.
    void ShowStill(float speed, float phase);

    /// Seconds into the clip; goes on counting in a loop.
    float GetTime() const { return _time; }
    /// How many times over the clip has played since it was entered; at most 1 unless it loops.
    float GetProgress() const;
    bool IsBlending() const { return _age < _blend; }
    /// Whether the clip has been played since it was entered, if only for no time.
    bool HasPlayed() const { return _shown; }
    /// Whether further steps at this speed would change nothing.
    bool IsStill(float speed) const;

private:
    /// Axes of a channel on their way back to neutral or, for absolute ones, to the authored value.
    struct Return {
        Channel* channel;
        bool relative;
        Axes axes;
        Vec4 from;
    };

    Vec4& Slot(Channel& channel, bool relative) const { return relative ? channel.effects[_layer] : channel.base; }
    void PlanReturns(const BoundClip& next, const Entry& entry);
    /// Takes the direction of `speed`; before the first showing, that decides which end the clip starts from.
    void TurnTo(float speed);
    void Show(float time);
    void RunCues(float from, float to, bool includingFrom);

    size_t _layer;
    const BoundClip* _bound = nullptr;
    float _time = 0, _age = 0, _blend = 0, _returnSeconds = 0;
    bool _shown = false, _backwards = false;
    /// For each track: its value on entry, and the key that it last switched to.
    std::vector<Vec4> _entryValues;
    std::vector<const BoundTrack::Key*> _switchedTo;
    std::vector<Return> _returns;
};

} // namespace Ruridid
