#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "shell/RunArgs.h"

namespace Ruridid {

class Content;
class MetagameText2DBSheet;
class Picture;
class RunMinigameArgsConfig;
struct Text2DBRow;

/// What fills one gap of a text, and its picture, which may be missing.
class Text2DBArg {
public:
    Text2DBArg(std::string value, std::shared_ptr<Picture> image)
        : _value(std::move(value)), _image(std::move(image)) {}

    const std::string& GetValue() const { return _value; }
    const std::shared_ptr<Picture>& GetImage() const { return _image; }

private:
    std::string _value;
    std::shared_ptr<Picture> _image;
};

/// A text with the gaps "{0}", "{1}"... and what fills them.
class Text2DBContent {
public:
    Text2DBContent() = default;
    Text2DBContent(std::string textFormat, std::vector<Text2DBArg> args)
        : _textFormat(std::move(textFormat)), _args(std::move(args)) {}

    const std::string& GetTextFormat() const { return _textFormat; }
    const std::vector<Text2DBArg>& GetArgs() const { return _args; }
    /// The text with every gap filled by its answer.
    std::string GetFilledText() const;

private:
    std::string _textFormat;
    std::vector<Text2DBArg> _args;
};

/// Picks the text with pictures for one run of a game.
class Text2DBContentQuery : public Component {
public:
    /// Moves the run's content position on by one. Fails when no row suits the run, or an answer has no known word.
    Promise<Text2DBContent> QueryContent(RunMinigameArgs args);

    void BuildOrder(const RunMinigameArgs& args);
    /// The rows that have a level, hardest first.
    void BuildGameOrder();
    /// The rows of those letters, as the sheet lists them.
    void BuildTrainerOrder(const std::vector<std::string>& letters);
    /// Past the end of the order, a random row of it.
    const Text2DBRow& GetRow(int index) const;
    /// The n-th known word of the row pictures its n-th answer.
    Promise<Text2DBContent> BuildContentAsync(const Text2DBRow* row);
    /// Negative when `x` is the harder row.
    static int Comparison(const Text2DBRow& x, const Text2DBRow& y);

private:
    Ref<MetagameText2DBSheet> _text2DB;
    Inject<Content> _content;
    std::vector<const Text2DBRow*> _rowsOrder;

    BOOST_DESCRIBE_CLASS(Text2DBContentQuery, (Component), (), (), (_text2DB, _content))
};

/// For a developer's scene: logs the text that a query gives.
class TestText2D : public Component {
    void OnStart() override;
    Promise<> LogTextAsync();

    Ref<Text2DBContentQuery> _contentQuery;
    Ref<RunMinigameArgsConfig> _testConfig;

    BOOST_DESCRIBE_CLASS(TestText2D, (Component), (), (), (_contentQuery, _testConfig))
};

} // namespace Ruridid
