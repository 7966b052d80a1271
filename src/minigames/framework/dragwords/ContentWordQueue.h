#pragma once

#include "core/util/Range.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Ruridid {
class IContentLettersUnit;
class IContentUnit;
} // namespace Ruridid

namespace Ruridid::Minigames::ChestLetters {

/// Decides which words a scene of word cards starts with and which comes next, so that a word with the task letter is
/// always on the scene while any is left.
class ContentWordQueue : public Component {
public:
    /// Shuffles both lists in place. Words already drawn stay on the scene.
    void Initialize(std::string letter, std::vector<IContentLettersUnit*>& correctWords,
                    std::vector<IContentLettersUnit*>& incorrectWords);
    /// Two or three right words by default, the rest wrong, in random order. Fails, naming the letter, when the
    /// words do not fill so many places.
    std::vector<IContentUnit*> GetStartWords(int maxSceneWordCount);
    /// From the other queue when the one asked for is empty; fails when both are.
    IContentUnit* GetNextWord(bool isCorrect);
    /// A right word when none is on the scene, else one time in four.
    IContentUnit* GetNextWord();
    void RemoveSceneWord(const IContentUnit* contentUnit);

    /// The drawn words not yet removed, in drawing order.
    const std::vector<IContentUnit*>& SceneWords() const { return _sceneWords; }
    size_t CorrectLeft() const { return _correctWordQueue.size(); }
    size_t IncorrectLeft() const { return _incorrectWordsQueue.size(); }
    /// Whether the word holds the letter, as the queue judges it.
    bool HasLetter(const IContentUnit& word) const;

private:
    float _correctProbability = 0.25f;
    RangeInteger _startCorrectWordCountRange{2, 3};

    std::string _letter;
    std::deque<IContentUnit*> _correctWordQueue, _incorrectWordsQueue;
    std::vector<IContentUnit*> _sceneWords;

    BOOST_DESCRIBE_CLASS(ContentWordQueue, (Component), (), (), (_correctProbability, _startCorrectWordCountRange))
};

/// A random choice of so many of the words. A lesson deals every wrong word taught so far, and a card is made for each
/// word it is given.
std::vector<IContentLettersUnit*> AtMost(std::vector<IContentLettersUnit*> words, int count);

} // namespace Ruridid::Minigames::ChestLetters
