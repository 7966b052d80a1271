/*
 * Lays out a text with marker characters in its gaps, and runs what stands in each gap until it
 * opens. TextPanel checks the content, shows the filled format and records where the markers, the
 * gap centres and the stretches between them lie. TextReceiverController puts a receiver at each
 * position it is given and hands them out from a queue. A receiver then waits for its lock layers
 * one by one, and a layer finishes through its completion source or through a wait of its own.
 * Character indexes are valid for the marked text alone, so they must not be used after
 * SwitchToFinalText has replaced it.
 */
#include "minigames/dragreading/archaeologist/TextPanel.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/StateIndexAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/Timeline.h"
#include "core/util/Collections.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Archaeologist {

namespace {

/// The numbers of the placeholders of a composite format, in reading order. Doubled braces are literal ones.
std::vector<int> Placeholders(std::string_view format) {
    std::vector<int> found;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{')
            continue;
        // Stepping over both braces keeps the second from being read as an opening one: "{{0}}"
        // yields nothing, while "{0} and {1}" yields 0 and 1.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            ++i;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            break;
        int number = 0;
        // Reading stops at the first character that is not a digit, so a format suffix such as in
        // "{1:x}" is ignored and the number is 1.
        for (size_t k = i + 1; k < close && std::isdigit(static_cast<unsigned char>(format[k])); ++k)
            number = number * 10 + (format[k] - '0');
        found.push_back(number);
        i = close;
    }
    return found;
}

/// Fills a composite format with one text per placeholder number, through the checked formatter.
std::string FillFormat(std::string_view format, const std::vector<std::string>& values) {
    std::vector<FormatArgument> arguments;
    arguments.reserve(values.size());
    for (const std::string& value : values)
        arguments.emplace_back(value);
    return FormatList(format, arguments);
}

} // namespace

void TextPanel::Validate() {
    if (_gapsCount < 0)
        throw ContentError("a gap cannot have fewer than no markers");
    // One character per symbol lets a marker be found by comparing single characters. They must
    // differ because the centre alone gives a gap its position.
    if (Utf8::Length(_gapSymbol) != 1 || Utf8::Length(_centerSymbol) != 1 || _gapSymbol == _centerSymbol)
        throw ContentError("the gap and centre symbols must be two different characters");
}

void TextPanel::CheckContent(const Text2DBContent& content) const {
    const std::string& format = content.GetTextFormat();
    const int count = int(content.GetArgs().size());
    const std::vector<int> placeholders = Placeholders(format);
    // With two answers, "{1} {0}" fails at the first placeholder and "{0} {0}" at the second.
    // Order matters because receivers are handed out in the order of their positions, so a swapped
    // pair would match a gap with another gap's answer.
    bool inOrder = int(placeholders.size()) == count;
    for (int i = 0; inOrder && i < count; ++i)
        inOrder = placeholders[i] == i;
    if (!inOrder)
        throw ContentError(
            Format("the text \"{0}\" must have the gaps {{0}} to {{{1}}} once each and in order, one for "
                   "each of its {2} answers",
                   format, count - 1, count));
    // A marker in the text itself would be taken for a gap.
    std::vector<std::string> answers;
    for (const Text2DBArg& arg : content.GetArgs())
        answers.push_back(arg.GetValue());
    // The format is filled only after the placeholders have passed, so each has a value. Filling
    // in the answers first means that a marker inside an answer is refused as well.
    const std::string filled = FillFormat(format, answers);
    if (filled.find(_gapSymbol) != std::string::npos || filled.find(_centerSymbol) != std::string::npos)
        throw ContentError(Format("the text \"{0}\" holds \"{1}\" or \"{2}\", which mark its gaps", filled, _gapSymbol,
                                  _centerSymbol));
}

// The centre has equally many markers on both sides, so its character lies in the middle of the
// gap. The defaults give "____*____", nine characters.
std::string TextPanel::GapStringValue() const {
    std::string side;
    for (int i = 0; i < _gapsCount; ++i)
        side += _gapSymbol;
    return side + _centerSymbol + side;
}

std::string TextPanel::GetTextStringWithGaps(const Text2DBContent& content) const {
    // Every gap gets the same string, so its width tells nothing about the length of the answer.
    return FillFormat(content.GetTextFormat(), std::vector<std::string>(content.GetArgs().size(), GapStringValue()));
}

Promise<> TextPanel::SetContent(Text2DBContent content) {
    // Checking first leaves the panel and its shown text untouched when the content is refused.
    CheckContent(content);
    _content = content;
    const std::string textWithGaps = GetTextStringWithGaps(content);
    _textMesh->rich = false;
    _textMesh->SetText(textWithGaps);
    // Indexes counted in the string are later used on the laid-out characters, so the two counts
    // must agree. Otherwise the wrong characters would be hidden or measured.
    if (_textMesh->CharacterCount() != Utf8::Length(textWithGaps))
        throw ContentError(Format("the text \"{0}\" is not laid out one character at a time", textWithGaps));
    co_await Timeline::Delay(0.1f, true);
    _gapCharIndexes = GetCharIndexes(textWithGaps, _gapSymbol);
    const std::vector<int> centres = GetCharIndexes(textWithGaps, _centerSymbol);
    // For "a ____*____ b" the list becomes 2 to 5, 7 to 10, and then the centre, 6. It is
    // therefore not in ascending order.
    _gapCharIndexes.insert(_gapCharIndexes.end(), centres.begin(), centres.end());
    CreateTextParts(textWithGaps);
    _gapPositions = GetCharacterLocalPositions(centres);
}

std::vector<int> TextPanel::GetCharIndexes(std::string_view text, std::string_view character) {
    std::vector<int> indexes;
    const std::u32string characters = Utf8::Decode(text), symbol = Utf8::Decode(character);
    if (symbol.size() != 1)
        return indexes;
    for (int p = 0; p < int(characters.size()); ++p)
        if (characters[p] == symbol[0])
            indexes.push_back(p);
    return indexes;
}

// Puts one part in the queue for the text before each gap, and one more for text after the last
// gap. A gap at the very start, or right after another, gives an empty part; a text that ends in a
// gap gets no part after it. "a ____*____ b" gives {0, 1} and {11, 12}.
void TextPanel::CreateTextParts(std::string_view text) {
    _textPartQueue.clear();
    const std::u32string characters = Utf8::Decode(text), gap = Utf8::Decode(_gapSymbol);
    const int gapLength = Utf8::Length(GapStringValue());
    TextPart current;
    for (int p = 0; p < int(characters.size()); ++p) {
        if (gap.size() == 1 && characters[p] == gap[0]) {
            // The loop adds the last step itself: a gap of nine that starts at 2 moves p to 10,
            // and reading goes on at 11.
            p += gapLength - 1;
            _textPartQueue.push_back(std::exchange(current, {}));
            continue;
        }
        current.charIndexes.push_back(p);
        if (p == int(characters.size()) - 1)
            _textPartQueue.push_back(std::exchange(current, {}));
    }
}

void TextPanel::SetCharactersInvisible(const std::vector<int>& characterIndexes) {
    // The characters stay in the text and keep their room, so the gap stays open and the recorded
    // positions still fit.
    for (const int index : characterIndexes)
        _textMesh->Effect(index).alpha = 0;
}

void TextPanel::UpdateTransparentChars() {
    SetCharactersInvisible(_gapCharIndexes);
}

std::vector<Vec3> TextPanel::GetCharacterLocalPositions(const std::vector<int>& characterIndexes) const {
    std::vector<Vec3> positions;
    for (const int index : characterIndexes) {
        const Rect& quad = _textMesh->Character(index).quad;
        positions.emplace_back(quad.min.x + (quad.max.x - quad.min.x) * 0.5f, quad.min.y, 0);
    }
    return positions;
}

// Destroys all children of the text object, so anything else placed under it goes too. The
// recorded indexes, positions and parts are not renewed for the new text.
void TextPanel::SwitchToFinalText() {
    // The loop runs over a copy, since destroying a child may change the list it came from.
    for (SceneObject* child : std::vector(_textMesh->Object().Children()))
        child->Destroy();
    std::vector<std::string> answers;
    for (const Text2DBArg& arg : _content.GetArgs())
        answers.push_back(arg.GetValue());
    _textMesh->SetText(FillFormat(_content.GetTextFormat(), answers));
}

// One wait at a time: a second call would replace the source that the first is waiting on. A
// Complete that comes before the wait is not remembered.
Promise<> TextLockLayer::WaitComplete() {
    _completionSource.emplace();
    co_await _completionSource->promise;
}

void TextLockLayer::Complete() {
    SafeCompleteAndNull(_completionSource);
}

Promise<> TextReceiver::ShowAnimation() {
    _showAnimator->Run();
    // The time is fixed and not taken from the animation, so a longer one would still be playing
    // when this completes.
    co_await Timeline::Delay(0.5f);
}

// The type is written with its namespace because inside this class Picture names the method.
void TextReceiver::ApplySprite(std::shared_ptr<Ruridid::Picture> sprite) {
    _spriteRenderer->image = std::move(sprite);
    _applySpriteAnimator->Run();
}

void TextReceiver::SetInteractive(bool value) {
    _collider->SetEnabled(value);
}

void TextReceiver::AddLockLayer(TextLockLayer& lockLayer) {
    _lockLayers.emplace_back(&lockLayer);
    lockLayer.Object().SetParent(_lockLayerRoot.Get(), Keep::LocalPose);
    lockLayer.Object().SetLocalPosition(Vec3());
}

Promise<> TextReceiver::WaitLockLayers() {
    // The copy keeps the loop valid if a layer is added during a wait. Such a late layer is not
    // waited for in this run.
    for (const Ref<TextLockLayer>& layer : std::vector(_lockLayers))
        co_await layer->WaitComplete();
}

// The positions must come in text order, since the queue hands receivers out in the order they are
// made here. They are local to the parent, which must therefore share the space they were measured
// in.
void TextReceiverController::CreateReceivers(const std::vector<Vec3>& positions, SceneObject& parent) {
    _receivers.clear();
    _receiverQueue.clear();
    for (const Vec3& position : positions) {
        auto& receiver = _receiverPrefab->Object().Instantiate(parent).Get<TextReceiver>();
        _receivers.emplace_back(&receiver);
        _receiverQueue.emplace_back(&receiver);
        receiver.Object().SetLocalPosition(position + _positionOffset);
        receiver.SetInteractive(false);
    }
}

TextReceiver& TextReceiverController::GetNextReceiver() {
    if (_receiverQueue.empty())
        throw ContentError("the text has no gap left for this round");
    _currentReceiver = _receiverQueue.front();
    _receiverQueue.pop_front();
    return *_currentReceiver;
}

// The wait becomes pending only in the base call, so taps during the first 0.6 seconds, while the
// rock appears, are ignored.
Promise<> RockTapLayer::WaitComplete() {
    co_await Timeline::Delay(0.1f);
    _showAnimator->Run();
    co_await Timeline::Delay(0.5f);
    _pingAnimator->SetValue(true);
    RunHint();
    co_await TextLockLayer::WaitComplete();
    _pingAnimator->SetValue(false);
    StopHint();
}

void RockTapLayer::OnPointerDown(const PointerEvent&) {
    // A rock that is not yet being waited for would reach its count before its wait begins, and never complete.
    if (!IsWaiting())
        return;
    if (!_breakSounds.empty())
        _tovuAudio->Play(GetRandom(_breakSounds));
    // Counting comes first, so the first tap shows level 1. With the default of three taps the
    // levels run 1, 2, 3, and the third tap ends the wait.
    ++_tapCount;
    SetBreakLevel(_tapCount);
    CheckComplete();
}

void RockTapLayer::SetBreakLevel(int level) {
    _stateIndexAnimator->SetStateIndex(level);
}

void RockTapLayer::CheckComplete() {
    // The count is compared after it has gone up, so the total must be at least 1 for taps to
    // reach it. It is not reset, so a broken rock cannot be waited for again.
    if (_tapCount == _totalTapCount)
        Complete();
}

void RockTapLayer::RunHint() {
    _eventBus->Send(RunTapHintArgs(Object(), 0));
}

void RockTapLayer::StopHint() {
    _eventBus->Send(StopTapHintArgs{});
}

// Does not use the completion source, so IsWaiting stays false throughout and Complete cannot cut
// the animation or the delay short.
Promise<> TextTriggerAnimationLayer::WaitComplete() {
    co_await _triggerAnimator->RunAsync();
    co_await Timeline::Delay(_waitDelay);
}

} // namespace Ruridid::Minigames::Archaeologist
