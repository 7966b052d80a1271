/*
 * Builds the older letter from strokes dragged onto dotted outlines and runs the menu around it.
 * LetterMenu picks a layout, copies the hint and the letter, and holds one completion source.
 * LetterLegacy judges the end of each drag against the outline whose turn it is, and after the
 * last stroke raises onLetterBuild, which completes the menu's wait. The menu's steps build on
 * each other: Init sets the configuration and places, ShowLetter the letter that End, AddCake and
 * Eat work on.
 */
#include "minigames/building/buildletter/legacy/LetterLegacy.h"

#include "core/animation/TriggerAnimator.h"
#include "core/async/TweenAwaiter.h"
#include "core/util/Collections.h"
#include "core/util/VoidType.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "engine/text/Text.h"
#include "kit/dragdrop/DragDrop.h"
#include "kit/dragdrop/DragDropPosition.h"
#include "kit/dragdrop/DragDropReactions.h"
#include "minigames/building/buildletter/BuildLetterScenario.h"
#include "minigames/building/buildletter/LetterPhase.h"
#include "minigames/building/buildletter/legacy/PartMenu.h"
#include "minigames/framework/MinigameEvents.h"

namespace Ruridid::Minigames::BuildLetter {

namespace {

/// The engine's equality of vectors: a squared distance below this.
constexpr float kVectorTolerance = 9.9999994e-11f;

} // namespace

// Rotations are compared as plain numbers: a difference of 0.000001 passes, one of 0.0001 does
// not, and 0 and 360 count as different.
bool PartType::Equals(const PartType& other) const {
    const Vec3 difference = rotation - other.rotation;
    return glm::dot(difference, difference) < kVectorTolerance && _lineType == other._lineType;
}

std::shared_ptr<Picture> LetterSkin::GetSprite(LineTypes type) const {
    switch (type) {
        case LineTypes::LongLine: return _longLine;
        case LineTypes::ShortLine: return _shortLine;
        case LineTypes::SmallLine: return _smallLine;
        case LineTypes::CurvedLine: return _curvedLine;
    }
    // Reached by a value that has no case above; the caller then gets no picture.
    return nullptr;
}

// The two handlers work as a pair: OnDrag keeps the latest position, and CheckPartComplete
// measures from it when the drag ends.
void LetterLegacy::Init(LetterSkin& skin) {
    _skin = &skin;
    for (const LetterPart& part : _letterParts) {
        part.dragDrop->drag += Bind(this, &LetterLegacy::OnDrag);
        part.dragDrop->endDrag += Bind(this, &LetterLegacy::CheckPartComplete);
    }
}

void LetterLegacy::OnDrag(const DragDropEventArgs& e) {
    // Where the finger has the stroke, which it glides after; the end of a drag may send it home before it is judged.
    const auto* glide = e.sender->Object().Find<DragDropPosition>();
    _dropped = glide ? glide->GetPosition() : e.sender->Object().Position();
}

void LetterLegacy::Disassemble(const std::vector<Ref<SceneObject>>& positions) {
    // Checked before anything is moved. Spare places are fine: 5 places for 3 strokes leave the
    // last two unused, while 2 places throw.
    if (positions.size() < _letterParts.size())
        throw InvalidOperationError(
            Format("{0} has {1} places for {2} strokes", Describe(), positions.size(), _letterParts.size()));
    if (!_letterParts.empty())
        _eventBus->Send(RunDragHintArgs{&_letterParts.front().dragDrop->Object(), _letterParts.front().dottedPart});
    for (size_t i = 0; i < _letterParts.size(); ++i) {
        const LetterPart& part = _letterParts[i];
        part.dragDrop->Object().SetPosition(positions[i]->Position());
        part.dragDrop->SetPosition(positions[i]->Position());
        // A cancelled stroke returns to its place in the layout, until CheckPartComplete points
        // this target at the outline instead.
        part.dragDropPositionOnCancel->SetTarget(positions[i]);
        // Only the first outline stays visible; the others are switched on one by one as their
        // turn comes.
        if (i != 0)
            part.dottedPart->SetActive(false);
    }
}

bool LetterLegacy::IsPlaced(const DragDrop& stroke) const {
    return std::ranges::any_of(_placed, [&](const Ref<DragDrop>& placed) { return placed.Get() == &stroke; });
}

void LetterLegacy::CheckPartComplete(const DragDropEventArgs& e) {
    // After the last stroke nothing is awaited, and a stroke in place stays where it is.
    if (IsBuilt() || !e.sender || IsPlaced(*e.sender))
        return;
    const LetterPart& awaited = _letterParts[size_t(_partIndex)];
    const auto dragged = std::ranges::find_if(
        _letterParts, [&](const LetterPart& part) { return part.dragDrop.Get() == e.sender.Get(); });
    // Measured to the awaited outline, not to one belonging to the dragged stroke, since strokes
    // of the same type may stand in for each other.
    const float distance = glm::distance(awaited.dottedPart->Position(), _dropped);
    // Type and rotation decide, not identity: of two equal long lines either may go first. A
    // distance of exactly _connectDistance still counts as a hit.
    if (dragged == _letterParts.end() || !dragged->type.Equals(awaited.type) || distance > _connectDistance) {
        _eventBus->Send(MistakeArgs{});
        return;
    }
    _eventBus->Send(StopHintArgs{});
    _eventBus->Send(SuccessArgs{true, true});
    e.sender->SetPosition(awaited.dottedPart->Position());
    // From now on a return after a drag leads to the outline and no longer to the layout place, so
    // an accepted stroke is not carried off again.
    dragged->dragDropPositionOnCancel->SetTarget(awaited.dottedPart);
    _placed.push_back(e.sender);
    awaited.dottedPart->SetActive(false);
    // Raised before IsBuilt is asked, so the answer includes this stroke and the index below
    // already means the next outline.
    ++_partIndex;
    if (!IsBuilt())
        _letterParts[size_t(_partIndex)].dottedPart->SetActive(true);
    else
        onLetterBuild();
}

// Dragging is switched off for the group and for each stroke before the letter grows, so that no
// stroke can be pulled out of the finished letter.
Promise<> LetterLegacy::IncreaseSize() {
    if (auto* group = Object().Find<DragDropLerpGroup>())
        group->SetEnabled(false);
    for (const LetterPart& part : _letterParts)
        part.dragDrop->SetEnabled(false);
    co_await ToPromise(Tween::Scale(Object(), _increaseSize, _increaseTime));
}

void LetterHint::Init(const std::string& letter) {
    _letter->SetText(letter);
}

Promise<> LetterHint::Show() {
    // The promise is copied out of the source because CompleteAnimation empties the source while
    // this wait is still on.
    const Promise<> shown = _completionSource.emplace().promise;
    co_await shown;
}

void LetterHint::CompleteAnimation() {
    SafeCompleteAndNull(_completionSource);
}

void LetterHint::SayLetter() {
    _eventBus->Send(SayLetterArgs{});
}

Promise<> LetterMenu::Init(LetterConfig& config) {
    _config = &config;
    // The random choice below needs at least one layout to pick from.
    if (config.Positions().empty())
        throw InvalidOperationError(Format("Letter {0} has no layout of its strokes", config.ID()));
    // The layout serves only by its name: the factory loads the template with that name and the
    // copy goes under the parts block, where its transforms become the strokes' places.
    const Ref<SceneObject> layout = GetRandom(config.Positions());
    const Ref<LetterPositions> positions =
        co_await _factory->InstantiateAsync<VoidType, LetterPositions>(layout->Name() + ".prefab", {}, *_partsBlock);
    _positions = positions->GetTransforms();
}

Promise<> LetterMenu::ShowLetterHint() {
    const Ref<LetterHint> hint =
        co_await _factory->InstantiateAsync<VoidType, LetterHint>(_hint->Name() + ".prefab", {}, *_hintPosition);
    hint->Init(_config->ID());
    co_await hint->Show();
}

Promise<> LetterMenu::ShowLetter() {
    const Ref<LetterLegacy> letter = co_await _factory->InstantiateAsync<VoidType, LetterLegacy>(
        _config->Letter()->Name() + ".prefab", {}, Object());
    if (_config->LetterSkins().empty())
        throw InvalidOperationError(Format("Letter {0} has no skin", _config->ID()));
    _letter = letter;
    _completionSource.emplace();
    letter->Init(*GetRandom(_config->LetterSkins()));
    letter->Disassemble(_positions);
    // Nothing is awaited between arming the source and this binding, so no drag can finish the
    // letter before the menu listens.
    letter->onLetterBuild += Bind(this, &LetterMenu::OnLetterBuild);
}

void LetterMenu::OnLetterBuild() {
    if (_completionSource)
        _completionSource->SetResult();
}

Promise<> LetterMenu::WaitCompleting() {
    // The source was armed when the letter came; strokes placed before this wait still count.
    if (!_completionSource)
        _completionSource.emplace();
    const Promise<> completed = _completionSource->promise;
    co_await completed;
}

Promise<> LetterMenu::End() {
    co_await _letter->IncreaseSize();
}

void LetterMenu::AddCake(SceneObject& cake) {
    cake.SetParent(&_letter->Object());
}

void LetterMenu::FadeOutPartMenu() {
    _partsBlock->Get<TriggerAnimator>().Run();
}

// Only x changes: a letter at (3, 1, -2) glides to (0, 1, -2). The bites start once it has
// arrived.
Promise<> LetterMenu::Eat() {
    const Vec3 at = _letter->Object().Position();
    co_await ToPromise(Tween::Move(_letter->Object(), Vec3(0, at.y, at.z), 1));
    co_await _bites->Eat();
}

// A bite completes the same source as the last stroke does, so WaitCompleting ends on whichever
// comes first; before the source is armed, a press does nothing.
void LetterMenu::EatCake(MouseWrapper&) {
    if (_completionSource)
        _completionSource->SetResult();
}

} // namespace Ruridid::Minigames::BuildLetter
