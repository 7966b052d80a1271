#pragma once

#include "minigames/framework/MinigameScenario.h"
#include "minigames/framework/rounds/RoundAnswers.h"
#include "minigames/framework/texts/Text2DBContentQuery.h"

namespace Ruridid {
class Content;
class MetagameText2DBSheet;
struct Text2DBRow;
} // namespace Ruridid

namespace Ruridid::Minigames::Archaeologist {

/// For developers: makes a text-building game load one chosen row of the sheet on every run, leaving the run's content
/// position where it is.
class Text2DBDebugContent : public Component {
public:
    Promise<Text2DBContent> GetContent();
    /// In sheet order.
    std::vector<const Text2DBRow*> GetRows() const;
    /// Fails when an answer has no known word with a picture.
    Promise<Text2DBContent> BuildContentAsync(const Text2DBRow* row);

private:
    /// Keeps the chosen row inside the sheet and shows its text.
    void Validate() override;

    Ref<MetagameText2DBSheet> _text2DB;
    int _index = 0;
    std::string _previewText;
    Inject<Content> _content;
    std::vector<const Text2DBRow*> _rows;

    BOOST_DESCRIBE_CLASS(Text2DBDebugContent, (Component), (), (), (_text2DB, _index, _previewText, _content))
};

/// A game in which the child completes one short text, a gap a round, by choosing the gap's picture among those of
/// other gaps of the same text.
class MinigameBuildTextScenario : public MinigameScenario {
public:
    /// Set once by the load.
    const Text2DBContent& TextContent() const { return _textContent; }
    int RoundsCount() const { return int(_textContent.GetArgs().size()); }

    /// The gap's own picture and up to `_elementChooseCount` - 1 pictures of other gaps, in a random choice.
    RoundAnswers CreateRound(const Text2DBArg& correctVariant, const std::vector<Text2DBArg>& allVariants);
    /// A word made for the answer, known by its picture alone. It lives as long as the scenario.
    IContentUnit* GetContentUnit(const Text2DBArg& textArg);

protected:
    /// Fails when an answer has no picture.
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    virtual Promise<> OnStartGame() { return {}; }
    virtual Promise<> OnFinishGame() { return {}; }
    virtual Promise<> OnRunRound(RoundArgs roundArgs) = 0;

    int _elementChooseCount = 3;

private:
    Ref<Text2DBContentQuery> _contentQuery;
    bool _isDebugContent = false;
    Ref<Text2DBDebugContent> _debugContent;
    Text2DBContent _textContent;
    std::vector<std::unique_ptr<IContentUnit>> _units;

    BOOST_DESCRIBE_CLASS(MinigameBuildTextScenario, (MinigameScenario), (), (_elementChooseCount),
                         (_contentQuery, _isDebugContent, _debugContent))
};

} // namespace Ruridid::Minigames::Archaeologist
