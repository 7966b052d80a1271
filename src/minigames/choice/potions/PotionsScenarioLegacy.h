#pragma once

#include "data/queries/LettersContent.h"
#include "engine/render/Picture.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class Collider;
class DragDropPosition;
class Text;
} // namespace Ruridid

// The earlier form of the game: cards are matched to bottles by the words written on both. It sends no events.

namespace Ruridid::Minigames::Potions {

/// A bottle with a word on it.
class PotionView : public Component {
public:
    const std::string& Word() const { return _word; }
    void Initialize(std::string word);
    void Hide() { Object().SetLocalScale(0); }
    Promise<> ShowAnimation();
    Promise<> HideAnimation();

private:
    Inject<Text> _testText;
    Inject<Collider> _collider2D;
    std::string _word;

    BOOST_DESCRIBE_CLASS(PotionView, (Component), (), (), (_testText, _collider2D))
};

/// The place of one bottle.
class PotionRootLegacy : public Component {
public:
    const Ref<PotionView>& GetPotionView() const { return _potionView; }
    void SetPotionView(PotionView& potionView);
    Promise<> HideAnimation();

private:
    Ref<PotionView> _potionView;

    BOOST_DESCRIBE_CLASS(PotionRootLegacy, (Component), (), (), ())
};

class PotionControllerLegacy : public Component {
public:
    int SlotCount() const { return int(_potionRoots.size()); }
    void Initialize();
    /// Writes some of the words on the bottles and puts those on the roots, all at random.
    void SetupPotions(std::vector<std::string> words);
    Promise<> Show();
    PotionView* GetPotion(std::string_view word) const;

private:
    std::vector<Ref<PotionRootLegacy>> _potionRoots;
    std::vector<Ref<PotionView>> _potionViews;

    BOOST_DESCRIBE_CLASS(PotionControllerLegacy, (Component), (), (), (_potionRoots, _potionViews))
};

/// A draggable card with a word on it.
class WordView : public Component {
public:
    const std::string& Word() const { return _word; }
    DragDropReceivers& Receivers() const { return *_dragDropReceivers; }
    void Initialize(std::string word);
    void SetInteractive(bool value);
    /// Back in its place, at full size.
    void Show();
    Promise<> HideAnimation();

private:
    Inject<Text> _textMesh;
    Inject<Collider> _collider2D;
    Inject<DragDropPosition> _dragDropPosition;
    Inject<DragDropReceivers> _dragDropReceivers;
    std::string _word;

    BOOST_DESCRIBE_CLASS(WordView, (Component), (), (), (_textMesh, _collider2D, _dragDropPosition, _dragDropReceivers))
};

/// Slides the cards in and out. Its parent must stand at x = 0.
class WordsPage : public Component {
public:
    void Hide();
    Promise<> ShowAnimation();
    Promise<> HideAnimation();

private:
    Ref<SceneObject> _root;
    float _hidePosition = 0, _showPosition = 0;

    BOOST_DESCRIBE_CLASS(WordsPage, (Component), (), (), (_root, _hidePosition, _showPosition))
};

class WordsController : public Component {
public:
    int WordSlotCount() const { return int(_wordViews.size()); }
    void Initialize();
    void SetupWords(std::vector<std::string> words);
    Promise<> Show() { return Slide(&WordsPage::ShowAnimation); }
    Promise<> Hide() { return Slide(&WordsPage::HideAnimation); }
    /// Gives the next card that is dropped on its bottle.
    Promise<Ref<WordView>> WaitSolveWord();
    bool IsWaiting() const { return _wordComplete.has_value(); }
    void SetInteractive(bool value);

private:
    Promise<> Slide(Promise<> (WordsPage::*animation)());
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& e);

    Inject<WordsPage> _wordsPage;
    std::vector<Ref<WordView>> _wordViews;
    std::optional<PromiseCompletionSource<Ref<WordView>>> _wordComplete;

    BOOST_DESCRIBE_CLASS(WordsController, (Component), (), (), (_wordsPage, _wordViews))
};

/// Gives its object's Sprite one of several pictures.
class RandomSprite : public Component {
    void OnCreate() override;

    std::vector<std::shared_ptr<Picture>> _sprites;

    BOOST_DESCRIBE_CLASS(RandomSprite, (Component), (), (), (_sprites))
};

/// Plays the scene's own list of words, a page of cards in each round.
class PotionsScenarioLegacy : public MinigameContentScenario<ContentLetters> {
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    /// Takes a page's worth of words out of the list.
    std::vector<std::string> GetRoundWords();

    std::vector<std::string> _testWordList;
    int _roundCount = 2;
    Inject<PotionControllerLegacy> _potionController;
    Inject<WordsController> _wordsController;

    BOOST_DESCRIBE_CLASS(PotionsScenarioLegacy, (MinigameContentScenario), (), (),
                         (_testWordList, _roundCount, _potionController, _wordsController))
};

} // namespace Ruridid::Minigames::Potions
