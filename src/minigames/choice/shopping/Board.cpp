/*
 * Writes the shopping list line by line and crosses out a word when its item is dropped
 * successfully. SetupUnits pairs each unit with a sign, and OnSuccess searches those pairs to find
 * the line to strike. Clear hides the signs one after another.
 */
#include "minigames/choice/shopping/Board.h"

#include "core/animation/BoolAnimator.h"
#include "core/async/PromiseExtension.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

namespace Ruridid::Minigames::Shopping {

namespace {

constexpr float kLineOverhang = 0.3f;

} // namespace

Promise<> BoardText::Write(std::string text) {
    _crossed = false;
    _text->SetText(Utf8::ToUpper(text));
    // Measured after the text is set, so the stroke fits the new word: a text 2 wide gets a stroke
    // of 2.3.
    if (_line)
        _line->size.x = _text->RenderedSize().x + kLineOverhang;
    return _textAnimator->SetValueAsync(true);
}

Promise<> BoardText::CrossOut() {
    _crossed = true;
    co_await _lineAnimator->SetValueAsync(true);
    co_await _checkmarkAnimator->SetValueAsync(true);
}

Promise<> BoardText::Hide() {
    co_await _textAnimator->SetValueAsync(false);
    // The marks are reset after the text has gone, ready for the next word.
    if (_crossed) {
        _checkmarkAnimator->SetValue(false);
        _lineAnimator->SetValue(false);
    }
}

void Board::OnCreate() {
    _dragDropController->success += Bind(this, &Board::OnSuccess);
}

void Board::SetupUnits(const std::vector<const IContentUnit*>& units) {
    if (units.size() > _signs.size()) {
        Log::Error("Not enough board texts");
        return;
    }
    _answerTexts.clear();
    for (size_t i = 0; i < units.size(); ++i)
        _answerTexts.emplace_back(units[i], _signs[i]);
    // Runs in the background, so the caller does not wait for the writing.
    RunPromise(Object(), Bind(this, &Board::FillRequiredItemsList));
}

Promise<> Board::FillRequiredItemsList() {
    for (const auto& [unit, sign] : _answerTexts)
        co_await sign->Write(unit->GetValue());
}

void Board::OnSuccess(AnswerDragDropSlot& slot) {
    // Units are compared by address, so the list must hold the same unit objects as the answers.
    for (const auto& [unit, sign] : _answerTexts)
        if (unit == slot.GetAnswer()->GetUnit())
            RunPromise(Object(), Bind(sign.Get(), &BoardText::CrossOut));
}

Promise<> Board::Clear() {
    for (const Ref<BoardText>& sign : _signs)
        co_await sign->Hide();
}

} // namespace Ruridid::Minigames::Shopping
