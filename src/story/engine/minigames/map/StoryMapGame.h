#pragma once

#include "story/engine/minigames/common/StoryMiniGame.h"

namespace Ruridid {
class BoolAnimator;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story {
class StoryHighlight;
}

namespace Ruridid::Story::MiniGames::MapGame {

/// A piece of the torn map that the child taps: a tool, or a spot that a tool mends. Tapped, it takes its other look
/// (picked up, or mended) before anyone looks at the tap.
class MapObject : public StoryClickableObject {
public:
    Promise<> WaitActivate() override;
    virtual void Activate(bool value);

protected:
    BoolAnimator& Animator() const { return *_animator; }

private:
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(MapObject, (StoryClickableObject), (), (), (_animator))
};

/// A damaged spot, mended by one tool.
class MapMark : public MapObject {
public:
    /// A shake for a tap that does not belong; the game itself never asks for it.
    void PlayWrongClick();

private:
    Ref<TriggerAnimator> _wrongClickAnimator;

    BOOST_DESCRIBE_CLASS(MapMark, (MapObject), (PlayWrongClick), (), (_wrongClickAnimator))
};

/// A tool beside the map. Picked up, it glows as well.
class MapTool : public MapObject {
public:
    void Activate(bool value) override;

private:
    Ref<StoryHighlight> _highlight;

    BOOST_DESCRIBE_CLASS(MapTool, (MapObject), (), (), (_highlight))
};

/// A tool and the spots that it mends. Mended spots leave the list for good.
class MapToolMarksRelation {
public:
    MapTool& Tool() const { return *_tool; }
    const std::vector<Ref<MapMark>>& Marks() const { return _marks; }
    void RemoveMark(MapMark& mark);

private:
    Ref<MapTool> _tool;
    std::vector<Ref<MapMark>> _marks;

    BOOST_DESCRIBE_CLASS(MapToolMarksRelation, (), (), (), (_tool, _marks))
};

/// Mend the map: pick a tool, then tap the spots that it mends, one at a time. Every spot mended is a step, and there
/// are no mistakes.
class StoryMapGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    /// What the round now in play takes taps on: the tools still in play, then the marks of the one picked up.
    void UpdateSelection();
    /// Puts the picked-up tool down for good, once it has nothing left to mend.
    void RemoveActiveTool();

    MapTool* ActiveTool() const { return _activeTool.Get(); }
    const std::vector<Ref<MapTool>>& Tools() const { return _tools; }
    const std::vector<Ref<MapObject>>& Selection() const { return _selection; }
    const std::vector<MapToolMarksRelation>& Relations() const { return _relations; }

private:
    MapToolMarksRelation* RelationOf(const MapTool& tool);

    std::vector<MapToolMarksRelation> _relations;
    Ref<StorySoundTrigger> _markRepairSound;
    Ref<StoryPhrase> _introPhrase;

    std::vector<Ref<MapTool>> _tools;
    std::vector<Ref<MapObject>> _selection;
    std::vector<MapToolMarksRelation*> _toolRelations;
    Ref<MapTool> _activeTool;
    Ref<MapObject> _activated;

    BOOST_DESCRIBE_CLASS(StoryMapGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_relations, _markRepairSound, _introPhrase))
};

} // namespace Ruridid::Story::MiniGames::MapGame
