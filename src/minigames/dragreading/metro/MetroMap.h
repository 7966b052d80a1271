#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "kit/TapRelay.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {
class AudioConfig;
class ContentUnitChildViews;
class Picture;
class SortingGroup;
class Sprite;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Metro {

class MetroMapStation;
using Stations = std::vector<Ref<MetroMapStation>>;

/// The kit's tap relay under the game's own name, which its scenes use. Not the wardrobe's namesake.
class PointerHandler : public TapRelay {
    BOOST_DESCRIBE_CLASS(PointerHandler, (TapRelay), (), (), ())
};

/// The place of one station on a map.
class MetroMapSlot : public Component {
public:
    const std::shared_ptr<Picture>& FrameSprite() const { return _frameSprite; }
    Vec3 Position() const;

private:
    std::shared_ptr<Picture> _frameSprite;

    BOOST_DESCRIBE_CLASS(MetroMapSlot, (Component), (), (), (_frameSprite))
};

/// One layout of the stations.
class MetroMap : public Component {
public:
    const std::vector<Ref<MetroMapSlot>>& Slots() const { return _slots; }

private:
    std::vector<Ref<MetroMapSlot>> _slots;

    BOOST_DESCRIBE_CLASS(MetroMap, (Component), (), (), (_slots))
};

/// How a station grows, bounces, pulses, flashes and flies. Every move is on scaled time.
class MetroMapStationTween : public Component {
public:
    /// Keeps the station's place, and hides it there.
    void Initialize(Vec3 slotPosition);
    /// Remembers where it flew from, and flies above the other stations.
    Promise<> MoveToTarget(Vec3 targetPosition);
    Promise<> Click();
    /// Back at its place, and grows.
    Promise<> Show();
    Promise<> HideAsync();
    Promise<> FlashWrong();
    Promise<> Pulse();
    /// Starts a flash, in the place of one that is running.
    void RunWrong();
    /// Ends the flash and the bounce, with the picture in its colours and the station at its size.
    void SetDefault();

private:
    void OnDestroy() override;

    Ref<SceneObject> _view;
    float _clickedScale = 1.1f;
    float _clickDuration = 0.5f;
    float _showDuration = 0.75f;
    Ease _showEase = Ease::OutBack;
    float _pulseScale = 1.05f;
    float _pulseDuration = 1;
    Color _wrongAnswerColor{1, 0.35f, 0.3f, 1};
    float _flashDelay = 0.2f;
    int _flashCount = 3;
    Ref<Sprite> _pictureRenderer;
    float _moveDuration = 0.5f;
    Ease _easing = Ease::InOutQuad;
    Ref<SortingGroup> _sorting;
    int _correctAnswerSortingOrder = 20;
    int _defaultSortingOrder = 0;
    Vec3 _slotPosition{};

    BOOST_DESCRIBE_CLASS(MetroMapStationTween, (Component), (), (),
                         (_view, _clickedScale, _clickDuration, _showDuration, _showEase, _pulseScale, _pulseDuration,
                          _wrongAnswerColor, _flashDelay, _flashCount, _pictureRenderer, _moveDuration, _easing,
                          _sorting, _correctAnswerSortingOrder, _defaultSortingOrder))
};

/// A station of the map, showing one answer's picture. Hidden until it is first shown.
class MetroMapStation : public Component {
public:
    void SetSlot(const MetroMapSlot& slot);
    void SetAnswer(RoundAnswerPtr answer);
    const RoundAnswerPtr& Answer() const { return _answer; }
    /// Ends a pulse, and flies to the point.
    Promise<> RunCorrectAnswer(Vec3 target);
    /// Ends when the pulse does, or at once when it is cut off.
    Promise<> Pulse();
    void RunWrongAnswer();
    Promise<> ShowAsync();
    Promise<> HideAsync();
    void OnPointerClicked();

    Event<MetroMapStation&> Clicked;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Promise<> ClickBounce();

    Ref<MetroMapStationTween> _tween;
    Ref<Sprite> _slotSprite;
    Ref<AudioConfig> _clickSound;
    Inject<TovuAudio> _audio;
    Ref<ContentUnitChildViews> _contentUnitChildViews;
    Ref<PointerHandler> _pointerHandler;
    PromiseCancellationToken _token;
    RoundAnswerPtr _answer;

    BOOST_DESCRIBE_CLASS(MetroMapStation, (Component), (), (), (_tween, _slotSprite, _clickSound, _audio))
};

/// Puts the stations on one of the maps, picked at random.
class MetroMapController : public Component {
public:
    /// Every map needs a slot for every station; the maps not picked stay as the scene has them.
    void LoadRandom();

private:
    void Validate() override;

    std::vector<Ref<MetroMap>> _maps;
    Stations _stations;

    BOOST_DESCRIBE_CLASS(MetroMapController, (Component), (), (), (_maps, _stations))
};

/// Shows, hides and pulses a round's stations together.
class MetroStationsAnimator : public Component {
public:
    Promise<> ShowAsync(const Stations* stations);
    Promise<> HideAsync(const Stations* stations);
    /// Pulses the stations one after another, in a new order every cycle, until stopped. The list is read again at
    /// the start of every cycle, so it must outlive the pulsing.
    void RunPulse(const Stations* stations);
    void StopPulse();
    Promise<> Pulsating(const Stations* stations);

private:
    Ref<AudioConfig> _showSound, _hideSound;
    Inject<TovuAudio> _audio;
    PromiseCancellationToken _token;

    BOOST_DESCRIBE_CLASS(MetroStationsAnimator, (Component), (), (), (_showSound, _hideSound, _audio))
};

/// What a tap view can report besides the tap itself.
class IClickPointViewClickResult {
public:
    virtual ~IClickPointViewClickResult() = default;

    virtual Event<>& CorrectAnswer() = 0;
    virtual Event<>& WrongAnswer() = 0;
    virtual Event<>& Clicked() = 0;
};

/// A tappable answer that a scene may wire up to animations of its own: it reports the tap, and says right or wrong
/// when told to.
class ClickPointView : public Component, public IClickPointViewClickResult {
public:
    void SetAnswer(RoundAnswerPtr answer);
    const RoundAnswerPtr& Answer() const { return _answer; }
    void OnPointerClicked();
    void OnCorrectClick() { _correctAnswer(); }
    void OnWrongClick() { _wrongAnswer(); }

    Event<>& CorrectAnswer() override { return _correctAnswer; }
    Event<>& WrongAnswer() override { return _wrongAnswer; }
    Event<>& Clicked() override { return _clicked; }

    Event<ClickPointView&> AnswerClicked;

private:
    void OnCreate() override;

    Ref<ContentUnitChildViews> _contentUnitChildViews;
    Ref<PointerHandler> _pointerHandler;
    RoundAnswerPtr _answer;
    Event<> _correctAnswer, _wrongAnswer, _clicked;

    BOOST_DESCRIBE_CLASS(ClickPointView, (Component), (OnCorrectClick, OnWrongClick), (), ())
};

/// Marks a station's sounds in a scene. It does nothing itself.
class MetroMapStationSounds : public Component {
    BOOST_DESCRIBE_CLASS(MetroMapStationSounds, (Component), (), (), ())
};

} // namespace Ruridid::Minigames::Metro
