#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Ease.h"
#include "engine/input/Pointer.h"
#include "minigames/framework/rounds/RoundAnswers.h"

namespace Ruridid {
class AudioConfig;
class BoolAnimator;
class ContentUnitSpeaker;
class DragDropReceiver;
class ParticlesTrigger;
class SortingGroup;
class TovuAudio;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::Potions {

/// Carries and shrinks a potion.
class PotionTween : public Component {
public:
    Promise<> MoveTo(Vec3 point);
    Promise<> Hide();

private:
    float _moveDuration = 0.5f, _hideDuration = 0.5f;
    Ease _moveEasing = Ease::OutQuad, _hideEasing = Ease::OutQuad;

    BOOST_DESCRIBE_CLASS(PotionTween, (Component), (), (), (_moveDuration, _hideDuration, _moveEasing, _hideEasing))
};

/// A bottle. The same ones are dealt again in every round.
class Potion : public Component {
public:
    void SetEffectsVisible(bool value);
    Promise<> MoveTo(Vec3 point);
    Promise<> Hide() { return _tween->Hide(); }
    void SetDefaultSortingOrder() { SetSortingOrder(_defaultLayer); }
    void SetSortingOrder(int order);
    void PlayTap();

private:
    std::vector<Ref<ParticlesTrigger>> _effects;
    Inject<TriggerAnimator> _tapAnimator;
    Inject<PotionTween> _tween;
    Inject<SortingGroup> _sorting;
    int _defaultLayer = 0;

    BOOST_DESCRIBE_CLASS(Potion, (Component), (), (), (_effects, _tapAnimator, _tween, _sorting, _defaultLayer))
};

/// A place on the shelf: it holds a potion and one right answer, which it says when touched.
class PotionSlot : public Component, public IPointerDownHandler {
public:
    const RoundAnswerPtr& GetAnswer() const { return _answer; }
    DragDropReceiver& Receiver() const { return *_receiver; }

    void SetupAnswer(RoundAnswerPtr answer);
    void SetPotion(Potion& potion);
    Promise<> SetVisible(bool value);
    /// Hands the potion to the slot's parent, where it stands.
    Potion& ReleasePotion();
    void PlayWrongAnswerEffect();
    void OnPointerDown(const PointerEvent& event) override;

    Event<PotionSlot&> potionReleased;

private:
    Inject<BoolAnimator> _visibleAnimator;
    Ref<TriggerAnimator> _wrongAnswerAnimator, _clickAnimator;
    Inject<ContentUnitSpeaker> _speaker;
    Inject<DragDropReceiver> _receiver;
    Ref<AudioConfig> _appearSound;
    Inject<TovuAudio> _audio;
    RoundAnswerPtr _answer;
    Ref<Potion> _potion;

    BOOST_DESCRIBE_CLASS(PotionSlot, (Component), (), (),
                         (_visibleAnimator, _wrongAnswerAnimator, _clickAnimator, _speaker, _receiver, _appearSound,
                          _audio))
};

/// The shelf. It needs as many potions as slots, and as many right answers in each round.
class PotionSlotsController : public Component {
public:
    /// Those still waiting for their page.
    const std::vector<Ref<PotionSlot>>& ActiveSlots() const { return _activeSlots; }
    int SlotsCount() const { return int(_slots.size()); }

    void SetupAnswers(const std::vector<RoundAnswerPtr>& answers);
    /// Deals the potions at random and shows the slots one after another.
    Promise<> SetVisibleAsync();
    void DeactivateSlot(PotionSlot& slot) { std::erase(_activeSlots, &slot); }

private:
    void OnCreate() override;

    std::vector<Ref<Potion>> _potions;
    std::vector<Ref<PotionSlot>> _slots, _activeSlots;

    BOOST_DESCRIBE_CLASS(PotionSlotsController, (Component), (), (), (_potions, _slots))
};

/// The pot that the potions go into.
class Pot : public Component {
public:
    Vec3 PotionHidePoint() const { return _potionHidePoint->Position(); }
    Vec3 PotionTopPoint() const { return _potionTopPoint->Position(); }
    void PlaySound(bool value);
    void PlaySuccess();

private:
    Inject<TriggerAnimator> _successAnimator;
    Ref<SceneObject> _potionHidePoint, _potionTopPoint;
    Ref<AudioConfig> _potSound;
    Inject<TovuAudio> _audio;

    BOOST_DESCRIBE_CLASS(Pot, (Component), (), (),
                         (_successAnimator, _potionHidePoint, _potionTopPoint, _potSound, _audio))
};

} // namespace Ruridid::Minigames::Potions
