/*
 * Runs the map game a tap at a time: a round offers the tools still in play plus the marks of the
 * picked-up tool, waits for one tap, and scores 1 for a mark or 0 for a tool. Initialize must come
 * first, as it fills the tool list and the relation pointers that the rounds look through. A tool
 * whose last mark is mended leaves the list, and the next round picks up the front tool in its
 * place.
 */
#include "story/engine/minigames/map/StoryMapGame.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::MapGame {

Promise<> MapObject::WaitActivate() {
    co_await StoryClickableObject::WaitActivate();
    Activate(true);
}

void MapObject::Activate(bool value) {
    _animator->SetValue(value);
}

void MapMark::PlayWrongClick() {
    _wrongClickAnimator->Run();
}

void MapTool::Activate(bool value) {
    MapObject::Activate(value);
    _highlight->SetVisible(value);
}

void MapToolMarksRelation::RemoveMark(MapMark& mark) {
    std::erase_if(_marks, [&](const Ref<MapMark>& each) { return each.Get() == &mark; });
}

int StoryMapGameGameplay::Initialize() {
    _tools.clear();
    _selection.clear();
    _toolRelations.clear();
    _activeTool = nullptr;
    _activated = nullptr;
    int total = 0;
    // The stored pointers lead into _relations, so that vector must not grow or be reordered while
    // they are in use. The total counts marks, not tools: two tools with 3 and 2 marks give 5
    // steps.
    for (MapToolMarksRelation& relation : _relations) {
        _toolRelations.push_back(&relation);
        _tools.emplace_back(&relation.Tool());
        total += int(relation.Marks().size());
    }
    return total;
}

Promise<> StoryMapGameGameplay::StartGame() {
    co_await CommentProvider().PlayPhraseAsync(_introPhrase);
}

MapToolMarksRelation* StoryMapGameGameplay::RelationOf(const MapTool& tool) {
    for (MapToolMarksRelation* relation : _toolRelations)
        if (&relation->Tool() == &tool)
            return relation;
    return nullptr;
}

void StoryMapGameGameplay::UpdateSelection() {
    _selection.assign(_tools.begin(), _tools.end());
    if (!_activeTool)
        return;
    if (const MapToolMarksRelation* relation = RelationOf(*_activeTool))
        _selection.insert(_selection.end(), relation->Marks().begin(), relation->Marks().end());
}

void StoryMapGameGameplay::RemoveActiveTool() {
    // The erase compares with _activeTool, so it has to come before that is cleared.
    std::erase_if(_tools, [&](const Ref<MapTool>& each) { return each == _activeTool; });
    _activeTool->Activate(false);
    _activeTool = nullptr;
}

Promise<int> StoryMapGameGameplay::PlayRound() {
    co_await Timeline::SkipFrame();
    if (!_activeTool && !_tools.empty()) {
        _activeTool = _tools.front();
        _activeTool->Activate(true);
    }
    UpdateSelection();
    CommentProvider().RunHint();
    _activated = co_await PromiseAnyGetResult<MapObject>(&Object(), _selection);
    CommentProvider().StopHint();
    int result = 0;
    if (auto* tool = dynamic_cast<MapTool*>(_activated.Get())) {
        // The tapped tool was already switched on by its own WaitActivate, so just the old one has
        // to be put down here. Tapping the tool in hand skips this, and either tap scores 0.
        if (tool != _activeTool.Get()) {
            if (_activeTool)
                _activeTool->Activate(false);
            _activeTool = tool;
        }
    } else if (auto* mark = dynamic_cast<MapMark*>(_activated.Get())) {
        _markRepairSound->Play();
        if (MapToolMarksRelation* relation = _activeTool ? RelationOf(*_activeTool) : nullptr) {
            relation->RemoveMark(*mark);
            if (relation->Marks().empty())
                RemoveActiveTool();
        }
        result = 1;
    }
    co_return result;
}

Promise<> StoryMapGameGameplay::FinishGame() {
    co_await Timeline::Delay(0.5f);
}

} // namespace Ruridid::Story::MiniGames::MapGame
