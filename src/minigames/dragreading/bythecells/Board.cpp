/*
 * Holds the board of the cells game: its pictures, the hero's steps and the random choices behind
 * them. BoardView picks a hero with its goal and deals shuffled words to the path cells and the
 * rest. PlayerCell then judges each drop against the next cell of the path; a right one swaps the
 * places of hero and cell and completes the promise that the round awaits, while a wrong one
 * leaves it pending.
 */
#include "minigames/dragreading/bythecells/Board.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/dragdrop/DragDropReactions.h"
#include "minigames/framework/speaker/TaskSpeaker.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::ByTheCells {

void ContentWordsSpeaker::OnPointerDown(const PointerEvent&) {
    // A tap never talks over the task or another word.
    if (!_tovuAudio->IsVoiceChannelBusy())
        _tovuAudio->PlayVoice(_clip);
}

// A null unit clears the picture. The clip goes to the speaker as well as the cell, because the
// speaker plays it on a touch and the cell when the hero steps on it.
void Cell::SetValue(IContentUnit* contentUnit, std::shared_ptr<AudioClip> clip) {
    _objectSprite->image = contentUnit ? contentUnit->GetSprite() : nullptr;
    _clip = clip;
    _contentWordsSpeaker->SetClip(std::move(clip));
}

void Cell::SetVisible(bool value) {
    _animator->SetValue(value);
}

void Cell::SetSpriteVisible(bool value) {
    _animatorSprite->SetValue(value);
}

void Cell::SetSnapPosition(SceneObject& positionTransform) {
    if (!_tovuAudio->IsVoiceChannelBusy())
        _tovuAudio->PlayVoice(_clip);
    _positionTransform = positionTransform;
    _lerpDD->SetPosition(positionTransform.Position());
}

// Both sprites take the cell view's colour at 0.4 alpha, so the picture's own tint is replaced.
void Cell::SetUsed() {
    const Color color = cellView->color;
    cellView->color = {color.r, color.g, color.b, 0.4f};
    _objectSprite->color = {color.r, color.g, color.b, 0.4f};
}

void PlayerCell::SetVisible(bool value) {
    _animator->SetValue(value);
}

void PlayerCell::SetSpriteVisible(bool value) {
    _animatorSprite->SetValue(value);
}

// Finishes only after a right drop. Pair each call with ClearCheckRecievers: a handler left in
// place would be joined by a second one, and every drop would be judged twice.
Promise<> PlayerCell::AddCheckRecievers() {
    GetDragDropReceivers().checkReceiverCallback += Bind(this, &PlayerCell::CheckReceiverCallback);
    co_await _dragComplete.emplace().promise;
    co_await Timeline::Delay(0.01f);
}

Promise<> PlayerCell::ClearCheckRecievers() {
    GetDragDropReceivers().checkReceiverCallback -= Bind(this, &PlayerCell::CheckReceiverCallback);
    _dragComplete.reset();
    co_await Timeline::Delay(0.01f);
}

bool PlayerCell::CheckReceiverCallback(const DragDropReceiverEventArgs& arg) {
    Cell* cell = arg.receiver ? arg.receiver->Object().Find<Cell>() : nullptr;
    // The cell is tested for null first, since _nextCell may be null at the end of the path and a
    // drop outside any cell would then match it.
    if (cell && cell == _nextCell.Get()) {
        SafeCompleteAndNull(_dragComplete, true);
        // Refers to the object itself, so it still means the hero's former place after startPos
        // changes. If the hero stood at A and the cell at B, the hero now belongs to B and the
        // cell glides to A.
        SceneObject& old = *startPos;
        startPos = cell->PositionTransform();
        Object().Get<DragDropPositionOnApplyReceiver>().SetSnapPosition(startPos);
        Object().Get<DragDropPositionOnCancel>().SetTarget(startPos);
        Object().Get<DragDropPositionOnCancelReceiver>().SetTarget(startPos);
        _nextCell = cell->NextCell();
        cell->SetSnapPosition(old);
        cell->SetUsed();
        eventBus->Send(SuccessArgs{false});
        _mistakes = 0;
        return true;
    }
    eventBus->Send(MistakeArgs{});
    // A drop with no receiver counts too. With a limit of 2, the second mistake in a row repeats
    // the task and counting starts again from zero.
    if (++_mistakes == _mistakesBeforeRepeat) {
        _shortTaskSpeaker->RunTask();
        _mistakes = 0;
    }
    return false;
}

Promise<> PlayerCell::Finish(Ref<SceneObject> target) {
    GetDragDrop().SetEnabled(false);
    co_await Timeline::Delay(0.5f);
    GetDragDrop().SetPosition(target->Position());
    co_await Timeline::Delay(0.2f);
    _finishFx->Play();
}

// Guards the draw in OnCreate, which uses one index for both lists: hero i goes with target i, and
// targets beyond the last hero are never picked.
void BoardView::Validate() {
    if (_heroes.empty() || _targets.size() < _heroes.size())
        throw ContentError("a board needs a hero and a goal for each of its heroes");
}

void BoardView::OnCreate() {
    const size_t index = size_t(Random::Shared().Range(0, int(_heroes.size())));
    _heroSprite = _heroes.at(index);
    _targetSprite = _targets.at(index);
    _heroCell->ObjectSprite().image = _heroSprite;
    _targetCell->ObjectSprite().image = _targetSprite;
}

// The lists are taken by value, so shuffling leaves the caller's order alone. Words beyond the
// number of cells stay unused: six words for five path cells leave out a random one. Expects one
// call per board, as the words are appended but dealt from the front.
void BoardView::Initialize(const std::string& letter, std::vector<IContentLettersUnit*> correctWords,
                           std::vector<IContentLettersUnit*> incorrectWords) {
    // Short free play may deal fewer words than the board has cells: a board with empty cells cannot be played.
    if (correctWords.size() < _correctSells.size() || incorrectWords.size() < _wrongSells.size())
        throw ContentError(Format("{0} words with \"{1}\" and {2} without it cannot fill a board of {3} and {4}",
                                  correctWords.size(), letter, incorrectWords.size(), _correctSells.size(),
                                  _wrongSells.size()));
    Shuffle(correctWords);
    Shuffle(incorrectWords);
    _correct.insert(_correct.end(), correctWords.begin(), correctWords.end());
    _incorrect.insert(_incorrect.end(), incorrectWords.begin(), incorrectWords.end());
    for (size_t i = 0; i < _correctSells.size(); ++i)
        _correctSells[i]->SetValue(_correct[i], _correct[i]->GetAudioClip());
    for (size_t i = 0; i < _wrongSells.size(); ++i)
        _wrongSells[i]->SetValue(_incorrect[i], _incorrect[i]->GetAudioClip());
}

void Arrow::SetVisible(bool value) {
    _animator->SetValue(value);
}

void FactoriesConfigurator::Validate() {
    if (_templates.empty())
        throw ContentError("there is no board to choose from");
}

// Relies on Validate for a non-empty list, and on Range leaving out its upper bound.
FactoryConfig FactoriesConfigurator::CreateConfig() const {
    return _templates.at(size_t(Random::Shared().Range(0, int(_templates.size())))).CreateConfig();
}

} // namespace Ruridid::Minigames::ByTheCells
