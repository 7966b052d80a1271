#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {

class AudioSource;
class BookOpenedAnimator;
class Button;
struct RewardData;
class RewardOpenBookReadingViewController;

enum class AudioBookPlayerResult { None, Complete, Close, Next, Prev };

/// Shows one track on the reading page and plays it, until it ends or a button stops it.
class AudioBookPlayer : public Component {
public:
    /// A track without a recording counts as played to its end.
    Promise<AudioBookPlayerResult> Play(const RewardData* reward, bool allowNext, bool allowPrev);
    std::string GetAddress(std::string_view fileName) const;

private:
    void OnClose() { Stop(AudioBookPlayerResult::Close); }
    void OnNext() { Stop(AudioBookPlayerResult::Next); }
    void OnPrev() { Stop(AudioBookPlayerResult::Prev); }
    void Stop(AudioBookPlayerResult result);

    Ref<Button> _closeButton, _nextButton, _prevButton;
    Ref<RewardOpenBookReadingViewController> _readingViewController;
    std::string _tracksGroup = "AudioTracks";
    std::string _tracksFileFormat = "{0}.wav";
    Ref<AudioSource> _audioSource;
    AudioBookPlayerResult _result = AudioBookPlayerResult::None;

    BOOST_DESCRIBE_CLASS(AudioBookPlayer, (Component), (), (),
                         (_closeButton, _nextButton, _prevButton, _readingViewController, _tracksGroup,
                          _tracksFileFormat, _audioSource))
};

struct AudioBookScenarioArgs {
    /// In book order, with null for those not yet earned.
    std::vector<const RewardData*> tracks;
    int index = 0;
};

/// Reads a book's tracks one after another, turning its pages, until it is closed or the earned ones run out.
class AudioBookScenario : public Component {
public:
    Promise<> RunScenario(AudioBookScenarioArgs args);
    bool IsIndexValid(int index) const { return index >= 0 && index < std::ssize(_tracks) && _tracks[index]; }

private:
    Ref<AudioBookPlayer> _player;
    Ref<BookOpenedAnimator> _bookOpenedAnimator;
    std::vector<const RewardData*> _tracks;
    int _index = 0;

    BOOST_DESCRIBE_CLASS(AudioBookScenario, (Component), (), (), (_player, _bookOpenedAnimator))
};

} // namespace Ruridid
