#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Container.h"
#include "shell/audio/AudioConfig.h"

namespace Ruridid {

class EventBus;
class TovuAudio;
class TutorialFinger;
class UiRect;

struct GameHintArgs {
    Ref<UiRect> target;
    /// Of the finger, in degrees.
    float rotation = 0;
};

class GameMapHintCondition : public Component {
public:
    virtual bool CheckCondition() = 0;
};

class GameMapHintTarget : public Component {
public:
    /// Nothing when there is nothing to point at.
    virtual std::optional<GameHintArgs> GetHintArgs() = 0;
};

/// What the finger points at on one screen of the map. Condition, target and phrase are all optional.
class GameMapHint : public Component {
public:
    const std::string& GetLocation() const { return _location; }
    GameMapHintCondition* GetCondition() const { return _condition.Get(); }
    GameMapHintTarget* GetTarget() const { return _target.Get(); }
    const Ref<AudioConfig>& GetPhrase() const { return _phrase; }
    std::optional<GameHintArgs> GetHintArgs() const { return _target ? _target->GetHintArgs() : std::nullopt; }

private:
    /// The navigation path at which it applies.
    std::string _location;
    Ref<GameMapHintCondition> _condition;
    Ref<GameMapHintTarget> _target;
    Ref<AudioConfig> _phrase;

    BOOST_DESCRIBE_CLASS(GameMapHint, (Component), (), (), (_location, _condition, _target, _phrase))
};

/// Shows the first of the hints on and below its object that suits the map's location, except during tutorials and
/// the opening of a reward. It chooses anew only when one of those, or the selected lesson, changes.
class GameMapHintsController : public Component {
public:
    const GameMapHint* GetCurrentHint() const { return _currentHint.Get(); }

private:
    void OnCreate() override;
    void UpdateHints();
    GameMapHint* FindHint() const;
    /// Keeps quiet if anything else is being said by then.
    Promise<> SpeakHint();

    Inject<TutorialFinger> _tutorialFinger;
    Inject<EventBus> _eventBus;
    Inject<TovuAudio> _tovuAudio;
    float _phraseDelay = 3;
    std::optional<std::string> _location;
    Ref<GameMapHint> _currentHint;
    bool _isTutorialRunning = true;
    bool _isDialogRunning = false;

    BOOST_DESCRIBE_CLASS(GameMapHintsController, (Component), (), (),
                         (_tutorialFinger, _eventBus, _tovuAudio, _phraseDelay))
};

void RegisterMapHints(Registry& registry);

} // namespace Ruridid
