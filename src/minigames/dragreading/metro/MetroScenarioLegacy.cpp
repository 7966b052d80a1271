/*
 * Plays a sentence-matching game: a train slides in with a sentence, and the child taps pictures
 * until one matches. Loading turns the sentences into units, which the board and the task queue
 * receive in the same shuffled order. The round loop takes tasks off the queue and drives the
 * train and the lamp, waiting for each slide to end before it goes on.
 */
#include "minigames/dragreading/metro/MetroScenarioLegacy.h"

#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "minigames/framework/answers/PointClickBoard.h"

namespace Ruridid::Minigames::Metro {

void TrainView::StartPosition() {
    Vec3 position = _root->LocalPosition();
    position.x = float(_positionRange.min);
    _root->SetLocalPosition(position);
}

void TrainView::SetText(const std::string& text) {
    _textMesh->SetText(text);
}

Promise<> TrainView::ShowAnimation() {
    // The last departure left the train at the far end, so it is put back first. With the default
    // range it slides from x -20 to 0 here, and on to 20 in HideAnimation.
    StartPosition();
    co_await ToPromise(Tween::MoveLocalX(*_root, 0, _moveDuration).SetEase(Ease::OutCubic));
}

Promise<> TrainView::HideAnimation() {
    co_await ToPromise(Tween::MoveLocalX(*_root, float(_positionRange.max), _moveDuration).SetEase(Ease::InCubic));
}

void LampView::Initialize() {
    // Must run before the first Show: DeactivateAll walks this list, and while it is empty a new
    // state would not switch the previous one off.
    _states = {_waitState, _correctState, _incorrectState};
}

void LampView::DeactivateAll() {
    for (const auto& state : _states)
        state->SetActive(false);
}

void LampView::Show(const Ref<SceneObject>& state) {
    DeactivateAll();
    state->SetActive(true);
}

std::vector<std::unique_ptr<IContentUnit>>
MetroScenarioLegacy::GetTestContent(std::vector<SentenceData>& sentenceList) {
    Shuffle(sentenceList);
    std::vector<std::unique_ptr<IContentUnit>> units;
    for (const SentenceData& sentence : sentenceList) {
        auto word = std::make_unique<Word>(ContentGroupsNames(),
                                           WordData({}, sentence.value, {}, {}, {}, ImportContentRequirements::None),
                                           std::vector<Syllable*>(), std::vector<Letter*>());
        word->SetSprite(sentence.sprite);
        units.push_back(std::move(word));
    }
    return units;
}

Promise<> MetroScenarioLegacy::OnLoad() {
    _units = GetTestContent(_sentenceList);
    Shuffle(_units);
    std::vector<IContentUnit*> units;
    for (const auto& unit : _units)
        units.push_back(unit.get());
    // The queue and the board get bare pointers; _units keeps the ownership, so it must not be
    // cleared or refilled while they are in use.
    _taskQueue.assign(units.begin(), units.end());
    _pointClickController->Initialize(units);
    _trainView->StartPosition();
    _lampView->Initialize();
    return {};
}

Promise<> MetroScenarioLegacy::OnRunScenario() {
    // One task is taken per board element, so the queue must hold at least this many.
    const int rounds = _pointClickController->ElementCount();
    for (int round = 0; round < rounds; ++round) {
        IContentUnit* task = _taskQueue.front();
        _taskQueue.pop_front();
        _trainView->SetText(task->GetValue());
        _lampView->Wait();
        co_await _trainView->ShowAnimation();
        while (true) {
            const Ref<Transportation::PointClickView> tapped = co_await _pointClickController->WaitClickElement();
            // Compared by text, not by object: if two units share a sentence, either picture is
            // accepted, and the other is left for the second asking.
            if (tapped->GetContentUnit()->GetValue() == task->GetValue()) {
                tapped->Object().SetActive(false);
                _lampView->Correct();
                co_await Timeline::Delay(1);
                co_await _trainView->HideAnimation();
                co_await Timeline::Delay(1);
                break;
            }
            _lampView->Incorrect();
            co_await Timeline::Delay(1);
            _lampView->Wait();
        }
    }
    co_await Timeline::Delay(1);
}

} // namespace Ruridid::Minigames::Metro
