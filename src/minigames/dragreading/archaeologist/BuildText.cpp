/*
 * Loads one text with its answers and plays it as a row of rounds, one for each answer. OnLoad
 * takes the content from the debug row or the query and refuses an answer without a picture, so
 * OnRunScenario can rely on every argument having one. Each round gets its choice from
 * CreateRound, which turns arguments into words through GetContentUnit. Those words are owned by
 * the scenario and handed on as plain pointers. A derived game supplies OnRunRound, and the next
 * round starts once that has completed.
 */
#include "minigames/dragreading/archaeologist/BuildText.h"

#include "core/util/Collections.h"
#include "data/content/Content.h"
#include "data/content/ContentSheets.h"
#include "data/content/ContentUnit.h"
#include "data/content/ContentUnitsLoader.h"
#include "data/content/Parser.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"

#include <algorithm>

namespace Ruridid::Minigames::Archaeologist {

Promise<Text2DBContent> Text2DBDebugContent::GetContent() {
    const std::vector<const Text2DBRow*> rows = GetRows();
    co_return co_await BuildContentAsync(At(rows, _index, "rows of the debug text"));
}

std::vector<const Text2DBRow*> Text2DBDebugContent::GetRows() const {
    std::vector<const Text2DBRow*> rows;
    for (const Text2DBRow& row : _text2DB->GetData())
        rows.push_back(&row);
    return rows;
}

Promise<Text2DBContent> Text2DBDebugContent::BuildContentAsync(const Text2DBRow* row) {
    const std::vector<std::string> answers = Parser::Parse(row->answers);
    const auto words = _content->GetUnitsValues(MinigameContentMode::Words, Parser::Parse(row->values));
    // Answers and words are paired by position, so three answers need at least three known words.
    // A fourth word would be loaded too but left unused.
    if (words.size() < answers.size())
        throw ContentError(Format("the text \"{0}\" has fewer known words than answers", row->text));
    ContentUnitsLoader loader(ImportContentRequirements::Image, words);
    // The sprites are read below, so the load has to finish first.
    co_await loader.Run();
    std::vector<Text2DBArg> args;
    for (size_t k = 0; k < answers.size(); ++k)
        args.emplace_back(answers[k], words[k]->GetSprite());
    co_return Text2DBContent(row->text, std::move(args));
}

void Text2DBDebugContent::Validate() {
    const std::vector<const Text2DBRow*> rows = GetRows();
    if (rows.empty())
        throw ContentError("the debug text's sheet has no rows");
    // The empty check has to come first, because clamp needs its upper bound to be no less than
    // its lower one. With five rows, an index of 7 becomes 4.
    _index = std::clamp(_index, 0, int(rows.size()) - 1);
    _previewText = rows[_index]->text;
}

Promise<> MinigameBuildTextScenario::OnLoad() {
    co_await MinigameScenario::OnLoad();
    if (_isDebugContent)
        _textContent = co_await _debugContent->GetContent();
    else
        _textContent = co_await _contentQuery->QueryContent(args);
    // Every answer is offered by its picture alone, so one without a picture could never be chosen.
    for (const Text2DBArg& arg : _textContent.GetArgs())
        if (!arg.GetImage())
            throw ContentError(Format("the answer \"{0}\" of the text \"{1}\" has no picture", arg.GetValue(),
                                      _textContent.GetTextFormat()));
}

Promise<> MinigameBuildTextScenario::OnRunScenario() {
    co_await OnStartGame();
    const int roundsCount = RoundsCount();
    eventBus->Send(StartMinigameArgs{args, roundsCount, roundsCount});
    for (int i = 0; i < roundsCount; ++i) {
        // Round i asks for argument i, so the order of the arguments is the order of play.
        RoundAnswers answers = CreateRound(_textContent.GetArgs()[i], _textContent.GetArgs());
        eventBus->Send(StartRoundArgs{i, roundsCount});
        co_await OnRunRound({i, std::move(answers)});
        eventBus->Send(CompleteRoundArgs{i, roundsCount});
    }
    co_await OnFinishGame();
}

// The correct variant must be an element of `allVariants` itself, because it is recognised by its
// address. A copy would match nothing, and the right answer could then turn up among the wrong
// ones too.
RoundAnswers MinigameBuildTextScenario::CreateRound(const Text2DBArg& correctVariant,
                                                    const std::vector<Text2DBArg>& allVariants) {
    IContentUnit* correct = GetContentUnit(correctVariant);
    // The same argument goes, once; another with an equal answer stays among the others.
    std::vector<const Text2DBArg*> others;
    bool removed = false;
    for (const Text2DBArg& variant : allVariants) {
        if (!removed && &variant == &correctVariant) {
            removed = true;
            continue;
        }
        others.push_back(&variant);
    }
    Shuffle(others);
    // Shuffling before the cut makes the kept ones random. With a choice of 3 and five gaps, two
    // of the four others stay; with two gaps, the single other one does. The clamp to 0 comes
    // before the cast, since a negative count would turn into a huge size and keep them all.
    others.resize(std::min(others.size(), size_t(std::max(_elementChooseCount - 1, 0))));
    std::vector<IContentUnit*> incorrect;
    for (const Text2DBArg* variant : others)
        incorrect.push_back(GetContentUnit(*variant));
    return RoundAnswers({correct}, incorrect, {correct});
}

IContentUnit* MinigameBuildTextScenario::GetContentUnit(const Text2DBArg& textArg) {
    auto word = std::make_unique<Word>(ContentGroupsNames{},
                                       WordData({}, textArg.GetValue(), {}, {}, {}, ImportContentRequirements::None),
                                       std::vector<Syllable*>{}, std::vector<Letter*>{});
    word->SetSprite(textArg.GetImage());
    // Each call adds a new word, even for an argument seen before, so equal answers still give
    // different pointers. The list may grow without moving the words, which keeps the pointers
    // given out earlier valid.
    return _units.emplace_back(std::move(word)).get();
}

} // namespace Ruridid::Minigames::Archaeologist
