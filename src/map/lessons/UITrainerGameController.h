#pragma once

#include "core/animation/StateAnimator.h"
#include "map/lessons/RuntimeTrainers.h"
#include "shell/assets/Addressable.h"

namespace Ruridid {

class Button;
class EventBus;
class Image;
class MiniGameRunButton;
class Text;
class Toggle;
class TriggerAnimator;
class UiRect;

using MiniGameStateAnimator = StateAnimator<MiniGameState>;

/// Reports a tap on a game that is not open yet.
class UITrainerLockedButton : public Component {
public:
    void SetMinigame(const MinigameData& gameData) { _gameData = &gameData; }

private:
    void OnCreate() override;

    Ref<Button> _button;
    Inject<EventBus> _eventBus;
    const MinigameData* _gameData = &MinigameData::Empty();

    BOOST_DESCRIBE_CLASS(UITrainerLockedButton, (Component), (), (), (_button, _eventBus))
};

/// A game's picture, loaded by its name. Until it is there, the image has what the scene gave it.
class UITrainerGamePreview : public Component {
public:
    void SetView(const MinigameData& minigame);

private:
    void OnCreate() override;
    void Show(std::shared_ptr<Picture> picture);

    Ref<Image> _image;
    std::string _groupName, _fileFormat = "{0}.png";
    std::string _imageName;
    std::unique_ptr<SpriteReference> _sprite;
    std::shared_ptr<Picture> _originSprite;

    BOOST_DESCRIBE_CLASS(UITrainerGamePreview, (Component), (), (), (_image, _groupName, _fileFormat))
};

class UITrainerGameStarsView : public Component {
public:
    void SetView(const GameProgress& progress);

private:
    /// One for each star.
    std::vector<Ref<Toggle>> _toggles;

    BOOST_DESCRIBE_CLASS(UITrainerGameStarsView, (Component), (), (), (_toggles))
};

class MiniGameTitleUIView : public Component {
public:
    void SetView(const MinigameData& minigame);

private:
    Ref<Text> _title;

    BOOST_DESCRIBE_CLASS(MiniGameTitleUIView, (Component), (), (), (_title))
};

/// One slot of the lesson panel. Its animator's states decide whether a tap starts the game or is refused.
class UITrainerGameController : public Component {
public:
    /// A highlighted game looks like the current one, inviting the child back for its missing stars.
    void SetGame(const RuntimeTrainerGame& game, bool isHighlighted);
    /// Hides a slot that the lesson has no game for.
    void Clear();

    /// Empty without a game.
    const std::string& GetGameId() const { return (_game ? _game->minigame : MinigameData::Empty()).id; }
    UiRect& GetRect() const;
    MiniGameRunButton& GetRunButton() const { return *_runButton; }
    MiniGameState GetAnimatorState() const;
    void RefreshState() { _animator->SetState(GetAnimatorState()); }
    /// Plays the opening of its lock.
    Promise<> RunFx();

private:
    Ref<MiniGameRunButton> _runButton;
    Ref<UITrainerLockedButton> _lockedButton;
    Ref<UITrainerGameStarsView> _stars;
    Ref<UITrainerGamePreview> _preview;
    std::vector<Ref<MiniGameTitleUIView>> _titles;
    Ref<MiniGameStateAnimator> _animator;
    Ref<TriggerAnimator> _unlockFx;
    const RuntimeTrainerGame* _game = nullptr;
    bool _isHighlighted = false;

    BOOST_DESCRIBE_CLASS(UITrainerGameController, (Component), (), (),
                         (_runButton, _lockedButton, _stars, _preview, _titles, _animator, _unlockFx))
};

void RegisterTrainerGameSlot(Registry& registry);

} // namespace Ruridid
