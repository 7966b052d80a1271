/*
 * Runs a text with picture gaps from loading to the closing puzzle. ArchaeologistScenario sets the
 * order and passes the rounds to TextBuildScenario, which reads the next queued part of the text,
 * opens the next gap and then lets the drag and drop round run. Text must be set before the
 * artifact, because the artifact's layers are put on the receivers that the text creates.
 */
#include "minigames/dragreading/archaeologist/ArchaeologistScenario.h"

#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/input/Raycaster.h"
#include "engine/text/Text.h"
#include "minigames/dragreading/archaeologist/Artifacts.h"
#include "minigames/dragreading/archaeologist/TextPanel.h"
#include "minigames/dragreading/archaeologist/TextRead.h"
#include "minigames/framework/answers/AnswersDragDropRoundScenario.h"
#include "shell/audio/TovuAudioSource.h"
#include "shell/ui/ScrollRect2D.h"

namespace Ruridid::Minigames::Archaeologist {

void TextBuildScenario::Initialize() {
    _scrollRect->SetInteractive(false);
    _dragDropController->success += Bind(this, &TextBuildScenario::OnAnswerSuccess);
}

Promise<> TextBuildScenario::SetContent(Text2DBContent content) {
    co_await _textPanel->SetContent(content);
    Text& text = _textPanel->TextMesh();
    _textReceiverController->CreateReceivers(_textPanel->GapPositions(), text.Object());
    _textReadAnimator->Initialize(text);
    co_await Timeline::Delay(0.1f, true);
    _textPanel->SetCharactersInvisible(_textPanel->GapCharIndexes());
}

void TextBuildScenario::SetArtifact(const ArtifactView& artifact) {
    _artifactReceiverController->SetupArtifactsLayers(artifact, _textReceiverController->Receivers());
}

Promise<> TextBuildScenario::StartGame() {
    co_await _dragDropRoundScenario->StartGame();
    co_await Timeline::Delay(3);
}

Promise<> TextBuildScenario::RunRound(RoundArgs roundArgs) {
    // With _debugSkip set, a round consumes no text part and opens no gap, and FinishGame reads
    // nothing. StartGame is not affected and still waits its 3 seconds.
    if (_debugSkip)
        co_return;
    co_await ToNextTextPart();
    co_await _dragDropRoundScenario->RunRound(std::move(roundArgs));
}

Promise<> TextBuildScenario::FinishGame() {
    if (!_debugSkip)
        co_await ReadNextTextPartAnimation();
}

Promise<> TextBuildScenario::ToNextTextPart() {
    co_await ReadNextTextPartAnimation();
    TextReceiver& receiver = _textReceiverController->GetNextReceiver();
    // Input through this raycaster is on while the gap's lock layers are waited for and the gap
    // opens, and off again before the receiver becomes interactive.
    _raycaster->SetEnabled(true);
    co_await receiver.WaitLockLayers();
    co_await receiver.ShowAnimation();
    _raycaster->SetEnabled(false);
    receiver.SetInteractive(true);
    // The hint target moves on with every round, otherwise a hint would still point at the
    // previous gap.
    _dragDropRoundScenario->SetHintTarget(&receiver.Object());
}

Promise<> TextBuildScenario::ReadNextTextPartAnimation() {
    // The queue is shared with the panel and shrinks as it is read. With two gaps and three parts,
    // the two rounds take the first two and FinishGame takes the third.
    std::deque<TextPart>& parts = _textPanel->TextPartQueue();
    if (parts.empty())
        co_return;
    // Moved into a local because pop_front destroys the element, while the animation below still
    // needs its character indexes.
    const TextPart part = std::move(parts.front());
    parts.pop_front();
    co_await _textReadAnimator->AnimateText(part.charIndexes);
}

void TextBuildScenario::OnAnswerSuccess(AnswerDragDropSlot& sender) {
    // There may be no current receiver, and then the drop changes no picture here.
    if (TextReceiver* receiver = _textReceiverController->CurrentReceiver())
        receiver->ApplySprite(sender.GetAnswer()->GetUnit()->GetSprite());
}

Promise<> ArchaeologistScenario::OnLoad() {
    co_await MinigameBuildTextScenario::OnLoad();
    _textBuildScenario->Initialize();
    co_await _textBuildScenario->SetContent(TextContent());
    // Picks the artifact, so Current() may be dereferenced only after this call.
    _artifactPuzzleScenario->Initialize();
    _textBuildScenario->SetArtifact(*_artifactPuzzleScenario->Current());
}

Promise<> ArchaeologistScenario::OnStartGame() {
    co_await MinigameBuildTextScenario::OnStartGame();
    co_await _textBuildScenario->StartGame();
}

Promise<> ArchaeologistScenario::OnRunRound(RoundArgs roundArgs) {
    return _textBuildScenario->RunRound(std::move(roundArgs));
}

Promise<> ArchaeologistScenario::OnFinishGame() {
    // The puzzle comes last because its transition switches off the elements of the text screen,
    // which the reading before it still needs.
    co_await MinigameBuildTextScenario::OnFinishGame();
    co_await _textBuildScenario->FinishGame();
    co_await _textReadScenario->WaitReadText();
    co_await _artifactPuzzleScenario->RunPuzzle();
}

void AudioShotTrigger::OnEnable() {
    Object().Get<TovuAudioSource>().PlayOneShot();
}

} // namespace Ruridid::Minigames::Archaeologist
