#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class Content;
class Registry;
} // namespace Ruridid

namespace Ruridid::Minigames::AddingSyllables {
class VehiclesController;
}

namespace Ruridid::Minigames::Radizaziza {
class SnakeDirection;
class SnakeMove;
class SnakeTrail;
} // namespace Ruridid::Minigames::Radizaziza

namespace Ruridid::Minigames::Building {

/// For developers: plays what the building games have but do not call. A path of its own goes round under a row of
/// dots, a snake's body carries two words with a gap between them, and the finger shows how to push the cars together.
class BuildingFixture : public Component {
public:
    bool IsReady() const { return _ready; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    Promise<> Play();

    Ref<Radizaziza::SnakeMove> _move;
    std::vector<Ref<SceneObject>> _dots;
    Ref<Radizaziza::SnakeTrail> _trail;
    Ref<Radizaziza::SnakeDirection> _head;
    Ref<AddingSyllables::VehiclesController> _vehicles;
    std::vector<std::string> _words{"сок", "оса"};
    std::string _syllable = "ма";
    /// Units a second, and degrees a second of turning.
    float _speed = 2.5f;
    float _turn = 50;
    float _dotStep = 0.7f;
    Inject<Content> _content;
    float _angle = 0;
    bool _ready = false;

    BOOST_DESCRIBE_CLASS(BuildingFixture, (Component), (), (),
                         (_move, _dots, _trail, _head, _vehicles, _words, _syllable, _speed, _turn, _dotStep, _content))
};

} // namespace Ruridid::Minigames::Building

namespace Ruridid {

void RegisterBuildingFixture(Registry& registry);

} // namespace Ruridid
