/*
 * Drives a snake with a trail of letters and a syllable carried by vehicles in one scene. Play
 * fills the trail and runs the intro, while OnUpdate steers the snake each frame and does not wait
 * for Play.
 */
#include "minigames/building/BuildingFixture.h"

#include "core/async/PromiseExtension.h"
#include "data/content/Content.h"
#include "engine/scene/App.h"
#include "minigames/building/addingsyllables/AddingSyllablesViews.h"
#include "minigames/building/radizaziza/SnakeBody.h"
#include "minigames/building/radizaziza/SnakeSteering.h"

namespace Ruridid::Minigames::Building {

void BuildingFixture::OnCreate() {
    RunPromise(Object(), Bind(this, &BuildingFixture::Play));
}

void BuildingFixture::OnUpdate() {
    const float dt = Time::Delta();
    // The angle is in degrees and the turn in degrees per second: 90 gives the direction (0, 1).
    _angle += _turn * dt;
    const Vec2 direction{std::cos(glm::radians(_angle)), std::sin(glm::radians(_angle))};
    const Vec2 offset = direction * _speed * dt;
    _head->SetDirection(direction);
    _trail->UpdateScroll(offset, dt);

    Radizaziza::SnakePolyGeometry& path = _move->Geometry();
    // The path gets the opposite offset, so the points already laid fall behind the head. The new
    // head point is added afterwards, or it would be shifted too.
    path.UpdateScroll(-offset);
    path.AddHead(Vec2(_move->Object().Position()));
    // With 5 dots and a step of 0.5 the path keeps a length of 2.5, and the last dot sits at 2.0,
    // one step before its end.
    path.LimitLength(_dotStep * float(_dots.size()));
    for (size_t i = 0; i < _dots.size(); ++i)
        _dots[i]->SetPosition(Vec3(path.GetSegmentInfo(_dotStep * float(i)).Position, 0));
}

Promise<> BuildingFixture::Play() {
    _trail->Clear();
    for (const std::string& value : _words)
        if (const Word* word = _content->GetWordByValue(value))
            _trail->AddUnits(AsUnits(word->GetLetters()));
    // Brings the segments up to one per letter unit: 7 units and 3 segments add 4.
    _trail->AddSegments(_trail->UnitsCount() - _trail->SegmentCount());

    const std::vector<Syllable*> syllables = _content->GetSyllablesByValues(std::vector{_syllable});
    // A syllable that is missing or has fewer than two parts is not set, but the intro still runs.
    if (!syllables.empty() && syllables.front()->GetSubDivision().size() >= 2)
        _vehicles->SetSyllable(*syllables.front());
    co_await _vehicles->SetIntroAsync();
    _vehicles->RunHint();
    _ready = true;
}

} // namespace Ruridid::Minigames::Building

namespace Ruridid {

void RegisterBuildingFixture(Registry& registry) {
    registry.Add<Minigames::Building::BuildingFixture>();
}

} // namespace Ruridid
