#pragma once

#include "engine/input/Pointer.h"
#include "story/engine/minigames/common/StoryMiniGame.h"

namespace Ruridid {
class BoolAnimator;
class Collider;
class Picture;
class Sprite;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story {
class StoryHighlight;
}

// The tool games: the child picks one of a row of tools (it lights up, and so does the worked object), then taps the
// object, and the game judges the tool against the next one of a fixed order.
namespace Ruridid::Story::MiniGames::ToolGame {

/// One tool. Tapped while enabled, it asks to be picked; disabled, it ignores taps and shows itself unpicked.
class StoryToolGameTool : public Component, public IPointerClickHandler {
public:
    const std::string& Id() const { return _toolId; }
    /// The picked look and the glow, together.
    void SetActive(bool value);
    /// Runs its state animation, if it has one.
    void ChangeState();
    void OnPointerClick(const PointerEvent& event) override;

    Event<StoryToolGameTool&> picked;

private:
    void OnDisable() override { SetActive(false); }

    std::string _toolId;
    Ref<BoolAnimator> _activeAnimator;
    Ref<TriggerAnimator> _stateAnimator;
    Ref<StoryHighlight> _highlight;

    BOOST_DESCRIBE_CLASS(StoryToolGameTool, (Component), (), (), (_toolId, _activeAnimator, _stateAnimator, _highlight))
};

/// The row of tools: at most one is picked at a time. A tool taken out of play is left alone for good.
class StoryToolGameToolController : public Component {
public:
    void Initialize();
    void SetToolsEnabled(bool value);
    void SetActiveTool(StoryToolGameTool& pickedTool);
    /// Unpicks the tool, which stays in play.
    void ClearToolSlot();
    /// Takes the picked tool out of play.
    void RemoveActiveTool();

    StoryToolGameTool* ActiveTool() const { return _activeTool.Get(); }
    const std::vector<Ref<StoryToolGameTool>>& Tools() const { return _tools; }
    /// The tools still in play.
    const std::vector<Ref<StoryToolGameTool>>& ToolList() const { return _toolList; }

    Event<> toolPicked;

private:
    void OnDestroy() override;

    std::vector<Ref<StoryToolGameTool>> _tools;
    std::vector<Ref<StoryToolGameTool>> _toolList;
    Ref<StoryToolGameTool> _activeTool;

    BOOST_DESCRIBE_CLASS(StoryToolGameToolController, (Component), (), (), (_tools))
};

/// The object that the tools work on, one look per step done.
class StoryToolGameTarget : public Component {
public:
    Collider& Collision() const;
    /// Waits for a tap, then answers it with a sound and a bounce and puts the glow out.
    Promise<> WaitClick();
    virtual void SetState(int index);
    void Highlight();
    int PhaseCount() const { return int(_phaseSprites.size()); }
    /// The look shown now.
    const Picture* ShownPicture() const;

private:
    void OnCreate() override;

    Ref<StorySoundTrigger> _clickSound;
    Ref<StoryClickAnimator> _clickAnimator;
    Ref<Sprite> _renderer;
    Ref<StoryHighlight> _highlight;
    std::vector<std::shared_ptr<Picture>> _phaseSprites;

    BOOST_DESCRIBE_CLASS(StoryToolGameTarget, (Component), (), (),
                         (_clickSound, _clickAnimator, _renderer, _highlight, _phaseSprites))
};

/// What the speaker says when one tool is used where another was wanted.
class StoryToolGameComment {
public:
    const std::string& ExpectedTool() const { return _expectedTool; }
    const std::string& UsedTool() const { return _usedTool; }
    const Ref<StoryPhrase>& CommentPhrase() const { return _commentPhrase; }

private:
    std::string _expectedTool, _usedTool;
    Ref<StoryPhrase> _commentPhrase;

    BOOST_DESCRIBE_CLASS(StoryToolGameComment, (), (), (), (_expectedTool, _usedTool, _commentPhrase))
};

class StoryToolGameComments : public Component {
public:
    void Initialize(StoryMiniGameCommentProvider& provider);
    /// Speaks the first comment for the pair. Cut off, it stops the line and hides the speaker. A pair that has no
    /// comment says nothing and completes at once.
    Promise<> GiveComment(std::string expectedTool, std::string usedTool);
    const StoryToolGameComment* Find(std::string_view expectedTool, std::string_view usedTool) const;

private:
    std::vector<StoryToolGameComment> _comments;
    Ref<StoryMiniGameCommentProvider> _provider;

    BOOST_DESCRIBE_CLASS(StoryToolGameComments, (Component), (), (), (_comments))
};

} // namespace Ruridid::Story::MiniGames::ToolGame
