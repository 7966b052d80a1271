#pragma once

#include "minigames/framework/answers/AnswersDragDropController.h"

namespace Ruridid {
class BoolAnimator;
class Sprite;
class Text;
} // namespace Ruridid

namespace Ruridid::Minigames::Shopping {

/// One line of the shopping list.
class BoardText : public Component {
public:
    bool IsCrossed() const { return _crossed; }

    Promise<> Write(std::string text);
    /// Strikes the word through, then ticks it.
    Promise<> CrossOut();
    Promise<> Hide();

private:
    Ref<BoolAnimator> _textAnimator, _checkmarkAnimator, _lineAnimator;
    Ref<Text> _text;
    /// Optional: the stroke, which is made as long as the word.
    Ref<Sprite> _line;
    bool _crossed = false;

    BOOST_DESCRIBE_CLASS(BoardText, (Component), (), (),
                         (_textAnimator, _checkmarkAnimator, _lineAnimator, _text, _line))
};

/// The shopping list: names the right words of all rounds, and crosses each out when it is bought.
class Board : public Component {
public:
    /// Starts writing the list. With too few lines it logs an error and writes nothing.
    void SetupUnits(const std::vector<const IContentUnit*>& units);
    Promise<> Clear();

private:
    void OnCreate() override;
    void OnSuccess(AnswerDragDropSlot& slot);
    Promise<> FillRequiredItemsList();

    std::vector<Ref<BoardText>> _signs;
    Ref<AnswersDragDropController> _dragDropController;
    std::vector<std::pair<const IContentUnit*, Ref<BoardText>>> _answerTexts;

    BOOST_DESCRIBE_CLASS(Board, (Component), (), (), (_signs, _dragDropController))
};

} // namespace Ruridid::Minigames::Shopping
