#pragma once

#include "minigames/dragreading/archaeologist/BuildText.h"

namespace Ruridid {
class AnswerDragDropSlot;
class AnswersDragDropController;
class AnswersDragDropRoundScenario;
class PhysicsRaycaster;
class ScrollRect2D;
} // namespace Ruridid

namespace Ruridid::Minigames::Archaeologist {

class ArtifactPuzzleScenario;
class ArtifactReceiverController;
class ArtifactView;
class TextPanel;
class TextReadAnimator;
class TextReadScenario;
class TextReceiverController;

/// The building of the text: before each gap the text up to it is read, the gap's rock is broken and the gap opens
/// for the right picture.
class TextBuildScenario : public Component {
public:
    /// Keeps the text still while it is built, and follows the right drops.
    void Initialize();
    /// Fails when the text and its answers disagree.
    Promise<> SetContent(Text2DBContent content);
    /// Fails when the text has too few gaps for the artifact's pieces.
    void SetArtifact(const ArtifactView& artifact);
    Promise<> StartGame();
    Promise<> RunRound(RoundArgs roundArgs);
    /// Reads what follows the last gap.
    Promise<> FinishGame();
    Promise<> ToNextTextPart();
    /// Reads nothing when no part is left.
    Promise<> ReadNextTextPartAnimation();
    void OnAnswerSuccess(AnswerDragDropSlot& sender);

    bool IsDebugSkip() const { return _debugSkip; }

private:
    Ref<TextPanel> _textPanel;
    Ref<ScrollRect2D> _scrollRect;
    Ref<PhysicsRaycaster> _raycaster;
    Ref<TextReceiverController> _textReceiverController;
    Ref<ArtifactReceiverController> _artifactReceiverController;
    Ref<TextReadAnimator> _textReadAnimator;
    Ref<AnswersDragDropRoundScenario> _dragDropRoundScenario;
    Ref<AnswersDragDropController> _dragDropController;
    bool _debugSkip = false;

    BOOST_DESCRIBE_CLASS(TextBuildScenario, (Component), (), (),
                         (_textPanel, _scrollRect, _raycaster, _textReceiverController, _artifactReceiverController,
                          _textReadAnimator, _dragDropRoundScenario, _dragDropController, _debugSkip))
};

/// An excavation of a text. The child fills its gaps with pictures, breaking the rocks that lie over some of them and
/// finding the pieces of an artifact there; then reads the finished text and puts the artifact together.
class ArchaeologistScenario : public MinigameBuildTextScenario {
private:
    Promise<> OnLoad() override;
    Promise<> OnStartGame() override;
    Promise<> OnRunRound(RoundArgs roundArgs) override;
    Promise<> OnFinishGame() override;

    Ref<TextBuildScenario> _textBuildScenario;
    Ref<TextReadScenario> _textReadScenario;
    Ref<ArtifactPuzzleScenario> _artifactPuzzleScenario;

    BOOST_DESCRIBE_CLASS(ArchaeologistScenario, (MinigameBuildTextScenario), (), (),
                         (_textBuildScenario, _textReadScenario, _artifactPuzzleScenario))
};

/// Plays the sound source beside it once each time that its object is switched on.
class AudioShotTrigger : public Component {
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(AudioShotTrigger, (Component), (), (), ())
};

} // namespace Ruridid::Minigames::Archaeologist
