#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {

/// Plays one clip from its start, for a film that needs no states.
class Director : public Component {
public:
    /// What happens at the end. Only Stop raises `stopped`.
    enum class Wrap { Stop, Hold, Loop };
    BOOST_DESCRIBE_NESTED_ENUM(Wrap, Stop, Hold, Loop)

    Director();
    ~Director() override;

    /// Starts over, unless it is playing already.
    void Play();
    /// Leaves everything as it stands. Disabling stops it too.
    void Stop();
    bool IsPlaying() const { return _playing; }

    Event<> stopped;

protected:
    void Validate() override { Running(); }
    void OnStart() override;
    void OnDisable() override { Stop(); }

private:
    struct Runtime;

    Runtime& Running();
    void Step();

    Data clip;
    Wrap wrap = Wrap::Stop;
    bool playOnStart = false;
    bool unscaled = false;

    std::unique_ptr<Runtime> _runtime;
    bool _playing = false, _entered = false;
    /// Where it is in the app's list of steps while it plays.
    size_t _stepPlace = 0;

    BOOST_DESCRIBE_CLASS(Director, (Component), (Play, Stop), (), (clip, wrap, playOnStart, unscaled))
};

} // namespace Ruridid
