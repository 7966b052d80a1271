/*
 * Plays a book's recordings in turn. The scenario asks the player for one track at a time and
 * moves its index by the result, which the button handlers and Play share through _result. Play
 * suspends during the load and on each pass of its waiting loop, so a tap can arrive at either
 * point.
 */
#include "map/rewards/AudioBookPlayer.h"

#include "data/catalogue/RewardsData.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "map/rewards/RewardBook.h"
#include "shell/assets/Addressable.h"

namespace Ruridid {

Promise<AudioBookPlayerResult> AudioBookPlayer::Play(const RewardData* reward, bool allowNext, bool allowPrev) {
    _result = AudioBookPlayerResult::Complete;
    _readingViewController->SetView(*reward);
    _nextButton->SetInteractable(allowNext);
    _prevButton->SetInteractable(allowPrev);
    _closeButton->click += Bind(this, &AudioBookPlayer::OnClose);
    _nextButton->click += Bind(this, &AudioBookPlayer::OnNext);
    _prevButton->click += Bind(this, &AudioBookPlayer::OnPrev);

    _audioSource->clip = co_await Addressables::LoadAsync<AudioClip>(GetAddress(reward->id));
    // A tap during the load has already replaced Complete; without the second test the clip would
    // start after the user had moved on.
    if (_audioSource->clip && _result == AudioBookPlayerResult::Complete)
        _audioSource->Play();
    while (_audioSource->IsPlaying())
        co_await Promise<>::Yield();

    _nextButton->SetInteractable(false);
    _prevButton->SetInteractable(false);
    // Each Play attaches these handlers again, so leaving them on would run them more than once
    // for a later tap.
    _closeButton->click -= Bind(this, &AudioBookPlayer::OnClose);
    _nextButton->click -= Bind(this, &AudioBookPlayer::OnNext);
    _prevButton->click -= Bind(this, &AudioBookPlayer::OnPrev);
    _audioSource->clip = nullptr;
    co_return _result;
}

std::string AudioBookPlayer::GetAddress(std::string_view fileName) const {
    return AddressBuilder::Build(_tracksGroup, Format(_tracksFileFormat, fileName));
}

void AudioBookPlayer::Stop(AudioBookPlayerResult result) {
    _result = result;
    _audioSource->Stop();
}

Promise<> AudioBookScenario::RunScenario(AudioBookScenarioArgs args) {
    _tracks = std::move(args.tracks);
    _index = args.index;
    while (IsIndexValid(_index)) {
        // With tracks 0 to 2 earned and 3 null, track 2 is played with next disallowed; on
        // Complete the index becomes 3 and the loop ends.
        switch (co_await _player->Play(_tracks[_index], IsIndexValid(_index + 1), IsIndexValid(_index - 1))) {
            case AudioBookPlayerResult::Complete:
            case AudioBookPlayerResult::Next:
                _bookOpenedAnimator->TurnLeft();
                ++_index;
                break;
            case AudioBookPlayerResult::Prev:
                _bookOpenedAnimator->TurnRight();
                --_index;
                break;
            case AudioBookPlayerResult::Close: co_return;
            case AudioBookPlayerResult::None: break;
        }
        co_await _bookOpenedAnimator->SetReadingMode();
    }
}

} // namespace Ruridid
