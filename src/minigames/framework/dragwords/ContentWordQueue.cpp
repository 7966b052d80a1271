/*
 * Keeps two shuffled queues, words with the letter and words without, and moves each drawn word
 * from its queue to the list of scene words. Every draw ends in GetNextWord(bool), and the caller
 * reports a departed word through RemoveSceneWord, since the choice of the next word depends on
 * that list.
 */
#include "minigames/framework/dragwords/ContentWordQueue.h"

#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace Ruridid::Minigames::ChestLetters {

void ContentWordQueue::Initialize(std::string letter, std::vector<IContentLettersUnit*>& correctWords,
                                  std::vector<IContentLettersUnit*>& incorrectWords) {
    _letter = std::move(letter);
    Shuffle(correctWords);
    Shuffle(incorrectWords);
    _correctWordQueue.assign(correctWords.begin(), correctWords.end());
    _incorrectWordsQueue.assign(incorrectWords.begin(), incorrectWords.end());
}

std::vector<IContentUnit*> ContentWordQueue::GetStartWords(int maxSceneWordCount) {
    // Because both queues together cover the places, the draws below cannot run dry, even when one
    // queue is short and the other fills in.
    if (std::ssize(_correctWordQueue) + std::ssize(_incorrectWordsQueue) < maxSceneWordCount)
        throw ContentError(Format("{0} words with and without \"{1}\" cannot fill {2} places",
                                  _correctWordQueue.size() + _incorrectWordsQueue.size(), _letter, maxSceneWordCount));
    const int correct = _startCorrectWordCountRange.RandomInclusive();
    std::vector<IContentUnit*> words;
    // If 3 right words are chosen for 2 places, this loop stops at 2 and the next, starting at 3,
    // adds nothing.
    for (int i = 0; i < correct && i < maxSceneWordCount; ++i)
        words.push_back(GetNextWord(true));
    for (int i = correct; i < maxSceneWordCount; ++i)
        words.push_back(GetNextWord(false));
    Shuffle(words);
    return words;
}

IContentUnit* ContentWordQueue::GetNextWord(bool isCorrect) {
    std::deque<IContentUnit*>* queue = isCorrect ? &_correctWordQueue : &_incorrectWordsQueue;
    if (queue->empty())
        queue = isCorrect ? &_incorrectWordsQueue : &_correctWordQueue;
    if (queue->empty())
        throw ContentError(Format("no word is left to show with or without \"{0}\"", _letter));
    IContentUnit* word = queue->front();
    queue->pop_front();
    _sceneWords.push_back(word);
    return word;
}

IContentUnit* ContentWordQueue::GetNextWord() {
    bool isCorrect = false;
    if (!_correctWordQueue.empty()) {
        // An empty scene also counts as having no right word. Chance is consulted only when a
        // right word is already out.
        isCorrect = std::ranges::none_of(_sceneWords, [&](const IContentUnit* word) { return HasLetter(*word); }) ||
                    Random::Shared().Value() < _correctProbability;
    }
    return GetNextWord(isCorrect);
}

void ContentWordQueue::RemoveSceneWord(const IContentUnit* contentUnit) {
    // Compares pointers and removes one entry; a unit that is not listed changes nothing.
    if (const auto found = std::ranges::find(_sceneWords, contentUnit); found != _sceneWords.end())
        _sceneWords.erase(found);
}

bool ContentWordQueue::HasLetter(const IContentUnit& word) const {
    // A plain byte search, so case matters: "a" is found in "cat" but not in "CAT".
    return word.GetValue().find(_letter) != std::string::npos;
}

std::vector<IContentLettersUnit*> AtMost(std::vector<IContentLettersUnit*> words, int count) {
    Shuffle(words);
    // A negative count becomes 0 before the cast, which would otherwise make it huge. The smaller
    // size wins, so 3 words with a count of 5 stay 3.
    words.resize(std::min(words.size(), size_t(std::max(count, 0))));
    return words;
}

} // namespace Ruridid::Minigames::ChestLetters
