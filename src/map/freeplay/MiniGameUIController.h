/*
 * Declares the card of a free-play game as a controller over separate parts for text, picture,
 * badge and glow. A factory instantiates the card from a prefab and passes it MiniGameUIInitArgs,
 * from which the controller sets up its parts. Glow is apart from this flow and can be switched at
 * any time afterwards. The parts are references set on the prefab, while the game's id and the
 * view's record pointers are filled in at run time.
 */
#pragma once

#include "core/animation/StateAnimator.h"
#include "map/visibility/StreamedPicture.h"
#include "shell/assets/Factories.h"

namespace Ruridid {

class Canvas;
class GameProgress;
class MiniGameRunButton;
struct MinigameData;
class ParticlesTriggerByCanvas;
class Text;

/// `Complete` is a game that has given all its stars.
enum class MiniGameUIState { None = 0, Default = 1, Complete = 3 };
BOOST_DESCRIBE_ENUM(MiniGameUIState, None, Default, Complete)

using MiniGameUIStateAnimator = StateAnimator<MiniGameUIState>;

// Both members are references, and the view goes on pointing at the same records after Init, so
// they must outlive the card.
struct MiniGameUIInitArgs {
    const MinigameData& minigame;
    const GameProgress& progress;
};

/// A card's title and stars.
class MiniGameUIView : public Component {
public:
    void SetView(const MinigameData& minigame, const GameProgress& progress);
    // Writes the title and stars again from the records given to SetView, to pick up a changed
    // star count.
    void Refresh();

private:
    std::vector<Ref<Text>> _titles, _stars;
    // {0} is the number of stars earned and {1} the game's limit.
    std::string _starsFormat = "{0}/{1}";
    // Not owned. Both pointers are null until SetView, which sets them together, so a check of
    // this one covers the other.
    const MinigameData* _minigame = nullptr;
    const GameProgress* _progress = nullptr;

    BOOST_DESCRIBE_CLASS(MiniGameUIView, (Component), (), (), (_titles, _stars, _starsFormat))
};

// Ties one badge to one status name; the badge is visible while the name equals the status shown.
class MiniGameStatusEntry {
public:
    void Show(std::string_view status) const;

private:
    Ref<Canvas> _statusView;
    std::string _statusName;

    BOOST_DESCRIBE_CLASS(MiniGameStatusEntry, (), (), (), (_statusView, _statusName))
};

/// Shows the badge of a game's status in the catalogue, or that of "Dev" for an unfinished game.
class MiniGameUIStatusView : public Component {
public:
    void SetView(const MinigameData& minigame);

private:
    std::vector<MiniGameStatusEntry> _entries;

    BOOST_DESCRIBE_CLASS(MiniGameUIStatusView, (Component), (), (), (_entries))
};

class MiniGameUIGlow : public Component {
public:
    void SetGlow(bool value);

private:
    Ref<Canvas> _glowCanvas;
    Ref<ParticlesTriggerByCanvas> _particlesTrigger;

    BOOST_DESCRIBE_CLASS(MiniGameUIGlow, (Component), (), (), (_glowCanvas, _particlesTrigger))
};

class UIMinigamePreview : public StreamedPicture {
public:
    void SetView(const MinigameData& minigame);

    BOOST_DESCRIBE_CLASS(UIMinigamePreview, (StreamedPicture), (), (), ())
};

/// The card of one free-play game.
class MiniGameUIController : public Component {
public:
    void Init(const MiniGameUIInitArgs& args);
    // Updates the badge and the animator's state. Title and stars are left as they are; those
    // belong to the view.
    void ApplyState(const MiniGameUIInitArgs& args);
    void SetGlow(bool value) { _glow->SetGlow(value); }

    const std::string& GetMinigameId() const { return _minigameId; }
    UiRect& GetRect() const { return Object().Get<UiRect>(); }

private:
    Ref<MiniGameUIGlow> _glow;
    Ref<MiniGameUIView> _view;
    Ref<UIMinigamePreview> _minigamePreview;
    std::vector<Ref<MiniGameRunButton>> _gameRunButtons;
    Ref<MiniGameUIStateAnimator> _stateAnimator;
    Ref<MiniGameUIStatusView> _statusView;
    // A copy of the catalogue id, empty until Init, by which the strip looks up its cards.
    std::string _minigameId;

    BOOST_DESCRIBE_CLASS(MiniGameUIController, (Component), (), (),
                         (_glow, _view, _minigamePreview, _gameRunButtons, _stateAnimator, _statusView))
};

using MiniGameUIControllerFactory = PrefabFactoryBehaviour<MiniGameUIInitArgs, MiniGameUIController>;

void RegisterGameCard(Registry& registry);

} // namespace Ruridid
