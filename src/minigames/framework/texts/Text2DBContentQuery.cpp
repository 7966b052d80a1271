/*
 * Chooses one row of a sheet of texts and builds its content, with a word and a picture for each
 * gap. QueryContent first fills _rowsOrder to suit the run, takes the row at the run's content
 * position, moves that position on and then loads the pictures. The order holds pointers into the
 * sheet's data, so the sheet must keep its rows in place while a query is under way.
 */
#include "minigames/framework/texts/Text2DBContentQuery.h"

#include "core/async/PromiseExtension.h"
#include "core/util/Collections.h"
#include "data/content/Content.h"
#include "data/content/ContentSheets.h"
#include "data/content/ContentUnitsLoader.h"
#include "data/content/Parser.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "shell/RunMinigameArgsConfig.h"

#include <algorithm>

namespace Ruridid {

std::string Text2DBContent::GetFilledText() const {
    std::string text = _textFormat;
    // The doubled braces are literal ones, so i = 0 looks for "{0}" and i = 1 for "{1}". Each
    // occurrence of a gap is replaced, and a gap without an argument stays as written.
    for (size_t i = 0; i < _args.size(); ++i)
        text = ReplaceAll(text, Format("{{{0}}}", i), _args[i].GetValue());
    return text;
}

Promise<Text2DBContent> Text2DBContentQuery::QueryContent(RunMinigameArgs args) {
    BuildOrder(args);
    const Text2DBRow& row = GetRow(args.GetContentIndex().GetIndex());
    // An empty order throws in GetRow above, before the position moves. A failure while building
    // the content comes after it, so that row is used up.
    args.GetContentIndex().MoveIndex(1);
    co_return co_await BuildContentAsync(&row);
}

void Text2DBContentQuery::BuildOrder(const RunMinigameArgs& args) {
    if (args.GetRunMode() == MinigameMode::Minigame)
        BuildGameOrder();
    else
        BuildTrainerOrder(args.GetLetters());
}

void Text2DBContentQuery::BuildGameOrder() {
    _rowsOrder.clear();
    // A negative difficulty keeps a row out of the game order.
    for (const Text2DBRow& row : _text2DB->GetData())
        if (row.difficulty >= 0)
            _rowsOrder.push_back(&row);
    // Difficulties 1, 3, -1, 3 give 3, 3, 1; the stable sort keeps the two equal rows in sheet
    // order.
    std::ranges::stable_sort(_rowsOrder,
                             [](const Text2DBRow* x, const Text2DBRow* y) { return Comparison(*x, *y) < 0; });
}

void Text2DBContentQuery::BuildTrainerOrder(const std::vector<std::string>& letters) {
    _rowsOrder.clear();
    for (const Text2DBRow& row : _text2DB->GetData()) {
        const std::string rowLetter = Utf8::ToLower(row.letter);
        // Case is ignored, and a row is added once even if several of the letters match it.
        if (std::ranges::any_of(letters, [&](const std::string& letter) { return Utf8::ToLower(letter) == rowLetter; }))
            _rowsOrder.push_back(&row);
    }
}

const Text2DBRow& Text2DBContentQuery::GetRow(int index) const {
    if (_rowsOrder.empty())
        throw ContentError("no text with pictures suits this run");
    // With 5 rows, positions 0 to 4 follow the order, and from 5 on rows are drawn at random and
    // may repeat.
    return index < int(_rowsOrder.size()) ? *At(_rowsOrder, index, "texts with pictures") : *GetRandom(_rowsOrder);
}

Promise<Text2DBContent> Text2DBContentQuery::BuildContentAsync(const Text2DBRow* row) {
    const std::vector<std::string> answers = Parser::Parse(row->answers);
    const auto words = _content->GetUnitsValues(MinigameContentMode::Words, Parser::Parse(row->values));
    // The loop below reads words[i] for each answer, so there must be at least as many words.
    // Extra words are loaded but not used.
    if (words.size() < answers.size())
        throw ContentError(Format("the text \"{0}\" has fewer known words than answers", row->text));

    ContentUnitsLoader loader(ImportContentRequirements::Image, words);
    // Must finish before GetSprite is read below.
    co_await loader.Run();
    std::vector<Text2DBArg> args;
    for (size_t i = 0; i < answers.size(); ++i)
        args.emplace_back(answers[i], words[i]->GetSprite());
    co_return Text2DBContent(row->text, std::move(args));
}

int Text2DBContentQuery::Comparison(const Text2DBRow& x, const Text2DBRow& y) {
    // For difficulties 3 and 1 this is 0 - 1 = -1, which puts the harder row first; equal ones
    // give 0.
    return (x.difficulty < y.difficulty) - (x.difficulty > y.difficulty);
}

void TestText2D::OnStart() {
    RunPromise(Object(), Bind(this, &TestText2D::LogTextAsync));
}

Promise<> TestText2D::LogTextAsync() {
    const Text2DBContent content = co_await _contentQuery->QueryContent(_testConfig->GetArgs());
    Log::Info(content.GetFilledText());
}

} // namespace Ruridid
