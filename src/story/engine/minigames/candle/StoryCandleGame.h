#pragma once

#include "story/engine/minigames/common/StoryMiniGame.h"
#include "story/engine/objects/StoryObjects.h"

namespace Ruridid {
class Text;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Story::MiniGames::CandleGame {

/// One tool of the panel. Its tap area starts disabled; the panel switches it on and judges each tap.
class StoryCandleGameTool : public Component {
public:
    const std::string& Id() const { return _id; }
    void SetActive(bool value);
    void OnRightClick();
    void OnWrongClick();

    Event<StoryCandleGameTool&> clicked;

private:
    friend class StoryCandleGameToolPanel;

    void OnCreate() override;
    void OnDestroy() override;
    void Activate() { clicked(*this); }

    Ref<StoryMiniGameClickHandler> _clickHandler;
    std::string _id;
    Ref<TriggerAnimator> _rightClickAnimator, _wrongClickAnimator;

    BOOST_DESCRIBE_CLASS(StoryCandleGameTool, (Component), (), (),
                         (_clickHandler, _id, _rightClickAnimator, _wrongClickAnimator))
};

/// The row of tools: it waits for the one that the step needs, and tells off any other.
class StoryCandleGameToolPanel : public Component {
public:
    void SetActive(bool value);
    /// Completes when the tool with this id is tapped; until then every other tap is wrong.
    Promise<> WaitForToolPicked(std::string id);
    Promise<> Hide();
    /// Empty while no tool is expected.
    const std::string& ExpectedToolId() const { return _expectedToolId; }
    const std::vector<Ref<StoryCandleGameTool>>& Tools() const { return _tools; }

private:
    void ToolOnClicked(StoryCandleGameTool& tool);

    std::vector<Ref<StoryCandleGameTool>> _tools;
    Ref<StorySoundTrigger> _wrongToolSound, _clickSound;
    Ref<TriggerAnimator> _animator;
    std::optional<PromiseCompletionSource<>> _correctToolPicked;
    std::string _expectedToolId;
    bool _subscribed = false;

    BOOST_DESCRIBE_CLASS(StoryCandleGameToolPanel, (Component), (), (),
                         (_tools, _wrongToolSound, _clickSound, _animator))
};

/// The wax to melt: it melts once the child has tapped it often enough within one short window.
class StoryCandleGameWax : public Component {
public:
    Promise<> WaitForMelt();
    bool IsMelting() const { return _melting; }
    StoryMiniGameClickHandler& ClickHandler() const { return *_clickHandler; }

private:
    void OnClicked();
    Promise<> WaitClicks();
    Promise<> WaitWindow();

    Ref<StoryMiniGameClickHandler> _clickHandler;
    float _clickMaxDelay = 3;
    int _requiredClicks = 5;
    Ref<TriggerAnimator> _clickAnimator;
    Ref<StorySoundTrigger> _sound;
    int _clickCount = 0;
    std::optional<PromiseCompletionSource<>> _clickedEnough;
    bool _melting = false;

    BOOST_DESCRIBE_CLASS(StoryCandleGameWax, (Component), (), (),
                         (_clickHandler, _clickMaxDelay, _requiredClicks, _clickAnimator, _sound))
};

/// Chooses the candle's look through an integer of its animator: hidden, wax, melted, wick in, finished.
class StoryCandleGameCandleAnimator : public StoryObjectAnimator {
public:
    /// Completes once the animator shows the wax.
    Promise<> ShowWax();
    void ShowMelt() { SetLook(_meltIndex); }
    void ShowWick() { SetLook(_wickIndex); }
    void ShowFinish() { SetLook(_finishIndex); }
    void Hide() { SetLook(_hiddenIndex); }

private:
    void Validate() override;
    void SetLook(int index);

    std::string _stateIndexName = "State";
    std::string _waxStateName = "State";
    int _hiddenIndex = 0;
    int _waxIndex = 1;
    int _meltIndex = 2;
    int _wickIndex = 3;
    int _finishIndex = 4;

    BOOST_DESCRIBE_CLASS(StoryCandleGameCandleAnimator, (StoryObjectAnimator), (), (),
                         (_stateIndexName, _waxStateName, _hiddenIndex, _waxIndex, _meltIndex, _wickIndex,
                          _finishIndex))
};

class StoryCandleGameCandle : public Component {
public:
    Promise<> ShowWax();
    Promise<> WaitForMelt();
    void ShowMelt();
    void ShowWick();
    void ShowFinish();
    void Hide();
    StoryCandleGameWax& Wax() const { return *_waxStageController; }

private:
    Ref<StoryCandleGameWax> _waxStageController;
    Ref<StoryCandleGameCandleAnimator> _animator;

    BOOST_DESCRIBE_CLASS(StoryCandleGameCandle, (Component), (), (), (_waxStageController, _animator))
};

/// The number of candles made.
class StoryCandleGameCounter : public Component {
public:
    void ShowCount(int count);

private:
    Ref<Text> _text;

    BOOST_DESCRIBE_CLASS(StoryCandleGameCounter, (Component), (), (), (_text))
};

/// Makes the candles one after another, each in four steps: wax, melting, wick, shape.
class StoryCandleGameController : public Component {
public:
    void StartGame();
    /// One whole candle. A step raises `candleCreated` with false, the finished candle with true.
    Promise<> CreateCandle();
    Promise<> EndGame();
    int CandleCount() const { return _candleCount; }
    StoryCandleGameToolPanel& ToolPanel() const { return *_toolPanel; }
    StoryCandleGameCandle& Candle() const { return *_candle; }

    Event<bool> candleCreated;

private:
    Promise<> WaxPhase();
    Promise<> MeltPhase();
    Promise<> WickPhase();
    Promise<> ShapePhase();

    Ref<StoryCandleGameToolPanel> _toolPanel;
    Ref<StoryCandleGameCandle> _candle;
    Ref<StoryCandleGameCounter> _counter;
    Ref<StoryMiniGameCommentProvider> _commentProvider;
    Ref<StoryPhrase> _waxPhrase, _wickPhrase;
    Ref<StoryMiniGameRightAnswerEffect> _successEffect;
    Ref<StorySoundTrigger> _correctActionSound;
    std::string _waxId = "wax";
    std::string _wickId = "wick";
    std::string _shapeId = "shape";
    int _candleCount = 0;
    bool _firstTimePlaying = true;

    BOOST_DESCRIBE_CLASS(StoryCandleGameController, (Component), (), (),
                         (_toolPanel, _candle, _counter, _commentProvider, _waxPhrase, _wickPhrase, _successEffect,
                          _correctActionSound, _waxId, _wickId, _shapeId))
};

/// Make the candles: every step is a round that scores nothing, every finished candle one that scores one.
class StoryCandleGameGameplay : public StoryMiniGameGameplay {
public:
    int Initialize() override;
    Promise<> StartGame() override;
    Promise<int> PlayRound() override;
    Promise<> FinishGame() override;

    StoryCandleGameController& Controller() const { return *_controller; }

private:
    void SetRoundWon(bool value);
    void StartCandle();

    Ref<StoryCandleGameController> _controller;
    Ref<TriggerAnimator> _finishSceneAnimator;
    Ref<StoryPhrase> _introPhrase;
    int _candlesRequired = 3;
    std::optional<PromiseCompletionSource<bool>> _roundWon;

    BOOST_DESCRIBE_CLASS(StoryCandleGameGameplay, (StoryMiniGameGameplay), (), (),
                         (_controller, _finishSceneAnimator, _introPhrase, _candlesRequired))
};

} // namespace Ruridid::Story::MiniGames::CandleGame
