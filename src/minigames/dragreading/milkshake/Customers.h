#pragma once

#include "core/async/Promise.h"
#include "core/util/Collections.h"
#include "engine/animation/Tween.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace Ruridid {
class AudioConfig;
class BoolAnimator;
class Image;
class Particles;
class Picture;
class TovuAudio;
class TriggerAnimator;
class UiRect;
} // namespace Ruridid

namespace Ruridid::Minigames::Milkshake {

/// A customer of the milkshake bar, with a greeting and a glad and a sorry effect.
class CustomerView : public Component {
public:
    TriggerAnimator& GetTriggerAnimator() const { return *_triggerAnimator; }
    void SuccessEffect();
    void MistakeEffect();

private:
    Ref<TriggerAnimator> _triggerAnimator;
    Ref<Particles> _successVfx, _mistakeVfx;
    Ref<AudioConfig> _success, _mistake;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(CustomerView, (Component), (), (),
                         (_triggerAnimator, _successVfx, _mistakeVfx, _success, _mistake, _tovuAudio))
};

/// Brings the customers to the bar one by one, each of them once before any comes again.
class CustomerController : public Component {
public:
    /// Fails when there is no customer.
    void Initialize();
    void NextCustomer();
    Promise<> Show();
    Promise<> GreetingsAnimation();
    Promise<> Hide();
    CustomerView& CurrentCustomer() const { return *_currentCustomer; }

private:
    std::vector<Ref<CustomerView>> _customers;
    Ref<BoolAnimator> _customerVisibleAnimator;
    Ref<SceneObject> _originRoot, _moveRoot;
    RandomQueue<Ref<CustomerView>> _customerQueue;
    Ref<CustomerView> _currentCustomer;

    BOOST_DESCRIBE_CLASS(CustomerController, (Component), (), (),
                         (_customers, _customerVisibleAnimator, _originRoot, _moveRoot))
};

/// A glass and its fill.
struct CocktailSpritePair {
    std::shared_ptr<Picture> glass, fill;
};
BOOST_DESCRIBE_STRUCT(CocktailSpritePair, (), (glass, fill))

/// One cocktail of the choice.
class CocktailView : public Component {
public:
    Button& GetButton() const { return *_button; }
    void SetVisual(int topIndex, std::shared_ptr<Picture> glass, std::shared_ptr<Picture> fill, Color color);
    void SetTopImage(int index);
    /// Back at its place, full size and tappable.
    void ResetView();

private:
    Ref<Button> _button;
    Ref<SceneObject> _origin;
    std::vector<Ref<Image>> _topVariants;
    Ref<Image> _glassImage, _fillImage;

    BOOST_DESCRIBE_CLASS(CocktailView, (Component), (), (), (_button, _origin, _topVariants, _glassImage, _fillImage))
};

/// Offers the cocktails; the one tapped is the result, and the others shrink away.
class CocktailChooseDialog : public DialogBehaviour<Ref<CocktailView>, VoidType> {
public:
    const std::vector<Ref<CocktailView>>& Cocktails() const { return _views; }
    UiRect& MoveRoot() const { return *_moveRoot; }
    void ResetCocktails();
    void CocktailView_onClick(Ref<CocktailView> view);
    Promise<> ChooseCocktailAsync(Ref<CocktailView> selectedView);
    Tween ChooseCocktailAnimation(CocktailView& selectedView, float duration);

private:
    void OnCreate() override;
    void OnShow() override;

    std::vector<Ref<CocktailView>> _views;
    Ref<UiRect> _moveRoot;

    BOOST_DESCRIBE_CLASS(CocktailChooseDialog, (DialogBase), (), (), (_views, _moveRoot))
};

/// The round's end: the child picks a cocktail, which flies to the customer.
class CocktailChooseController : public Component {
public:
    Promise<> ChooseCocktailAsync();
    void SetupCocktails();
    Tween MoveCocktailToCustomer(CocktailView& cocktailView);

private:
    void Validate() override;

    std::vector<CocktailSpritePair> _cocktailSprites;
    std::vector<Color> _colors;
    Ref<CocktailChooseDialog> _dialog;
    float _moveDuration = 1;
    std::vector<int> _topIndexes{0, 1, 2};

    BOOST_DESCRIBE_CLASS(CocktailChooseController, (Component), (), (),
                         (_cocktailSprites, _colors, _dialog, _moveDuration, _topIndexes))
};

} // namespace Ruridid::Minigames::Milkshake
