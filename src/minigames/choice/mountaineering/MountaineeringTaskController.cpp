/*
 * Deals a round's units out to the answer variants and turns a tap on one into the result of the
 * question. SetRound fills the variants in random order, a click reaches VariantOnClick through
 * the event bound in OnCreate, and that completes the wait with right or wrong.
 */
#include "minigames/choice/mountaineering/MountaineeringTaskController.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Mountaineering {

void MountaineeringVariantAnimator::Correct() {
    Object().Get<Animator>().SetTrigger(_correctTrigger);
}

void MountaineeringVariantAnimator::Incorrect() {
    Object().Get<Animator>().SetTrigger(_incorrectTrigger);
}

void MountaineeringVariantController::SetContentUnit(IContentUnit* unit, bool correct) {
    _contentUnit = unit;
    _isCorrect = unit && correct;
    _text->SetText(unit ? unit->GetValue() : "");
    Object().SetActive(unit != nullptr);
}

void MountaineeringVariantController::OnPointerClick(const PointerEvent&) {
    if (!_contentUnit)
        return;
    if (_isCorrect)
        _animator->Correct();
    else
        _animator->Incorrect();
    RunPromise(Object(), Bind(this, &MountaineeringVariantController::PlayAudioAsync));
    click(*this);
}

Promise<> MountaineeringVariantController::PlayAudioAsync() {
    _tovuAudio->Play(_clickAudio);
    co_await Timeline::Delay(_delay);
    // Checked again, since SetContentUnit may have taken the unit away during the delay.
    if (_contentUnit)
        _tovuAudio->PlayVoice(_contentUnit->GetAudioClip());
}

void MountaineeringTaskController::SetRound(const IChooseCorrectRound& round) {
    std::vector<IContentUnit*> units = round.correctUnits;
    units.insert(units.end(), round.incorrectUnits.begin(), round.incorrectUnits.end());
    const std::vector<MountaineeringVariantController*> variants = ShuffleElements(Variants());
    // Right answers stand first, so cutting drops wrong ones before them: 1 right and 4 wrong for
    // 3 variants leave 1 and 2. With too few units, the remaining entries are null and their
    // variants are hidden.
    units.resize(variants.size());
    // The first variant gets units[0], a right answer when the round has one.
    _correctTarget = variants.empty() ? nullptr : &variants.front()->Object();

    for (size_t i = 0; i < variants.size(); ++i) {
        // Judged by spelling, so a unit from the wrong list with a right one's text also counts as
        // right.
        const auto spelledAlike = [&](const IContentUnit* right) { return right->GetValue() == units[i]->GetValue(); };
        variants[i]->SetContentUnit(units[i], units[i] && std::ranges::any_of(round.correctUnits, spelledAlike));
    }
}

void MountaineeringTaskController::SetVisible(bool value) {
    _taskAnimator->SetValue(value);
}

void MountaineeringTaskController::OnCreate() {
    for (MountaineeringVariantController* variant : Variants())
        variant->click += Bind(this, &MountaineeringTaskController::VariantOnClick);
}

void MountaineeringTaskController::VariantOnClick(MountaineeringVariantController& sender) {
    SafeCompleteAndNull(_waitChooseCompletionSource, sender.IsCorrect());
}

std::vector<MountaineeringVariantController*> MountaineeringTaskController::Variants() const {
    // Spare variants are inactive after SetContentUnit; leaving them out here would keep them out
    // of later rounds.
    return Object().FindAllInChildren<MountaineeringVariantController>(Inactive::Include);
}

} // namespace Ruridid::Minigames::Mountaineering
