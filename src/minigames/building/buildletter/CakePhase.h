#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Inject.h"
#include "kit/TapRelay.h"
#include "shell/assets/Factories.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
class AudioClip;
class BoolAnimator;
class Collider;
class ParticlesTrigger;
class Picture;
class Sprite;
class TaskSpeaker;
class TovuAudioSource;
class TriggerAnimator;
} // namespace Ruridid

namespace Ruridid::Minigames::BuildLetter {

using SpritePtr = std::shared_ptr<Picture>;

/// A tap on its object's collider. Switching it off switches the collider off with it.
class BuildLetterClickHandler : public TapRelay {
public:
    Collider& GetCollider() const { return Object().Get<Collider>(); }

private:
    void Validate() override { GetCollider(); }
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(BuildLetterClickHandler, (TapRelay), (), (), ())
};

struct CakeToppingSprites {
    const SpritePtr& FrontSprite() const { return _frontSprite; }
    const SpritePtr& BackSprite() const { return _backSprite; }

    SpritePtr _frontSprite, _backSprite;
};
BOOST_DESCRIBE_STRUCT(CakeToppingSprites, (), (_frontSprite, _backSprite))

/// The creams offered on a base.
struct CakePartsSpriteRelation {
    const SpritePtr& ParentSprite() const { return _parentSprite; }
    const std::vector<SpritePtr>& ChildSprites() const { return _childSprites; }

    SpritePtr _parentSprite;
    std::vector<SpritePtr> _childSprites;
};
BOOST_DESCRIBE_STRUCT(CakePartsSpriteRelation, (), (_parentSprite, _childSprites))

/// The front side drawn with a cream.
struct CakeCreamSideRelation {
    const SpritePtr& CreamSprite() const { return _cream; }
    const SpritePtr& FrontSprite() const { return _frontSide; }

    SpritePtr _cream, _frontSide;
};
BOOST_DESCRIBE_STRUCT(CakeCreamSideRelation, (), (_cream, _frontSide))

/// The topping of a cream.
struct CakeToppingSpriteRelations {
    const SpritePtr& CreamSprite() const { return _cream; }
    const CakeToppingSprites& Sprites() const { return _sprites; }

    SpritePtr _cream;
    CakeToppingSprites _sprites;
};
BOOST_DESCRIBE_STRUCT(CakeToppingSpriteRelations, (), (_cream, _sprites))

/// Which parts of a cake go together, by the identity of their pictures.
class CakePartsSpriteRelationsDatabase : public Component {
public:
    const std::vector<SpritePtr>& BaseSprites() const { return _baseSprites; }
    /// The creams of a base. Throws InvalidOperationError when it has none.
    const std::vector<SpritePtr>& GetRelative(const SpritePtr& sprite) const;
    const CakeToppingSprites& GetTopping(const SpritePtr& cream) const;
    const SpritePtr& GetCreamFrontSide(const SpritePtr& cream) const;

private:
    std::vector<SpritePtr> _baseSprites;
    std::vector<CakePartsSpriteRelation> _relations;
    std::vector<CakeCreamSideRelation> _creamSideRelations;
    std::vector<CakeToppingSpriteRelations> _toppingRelations;

    BOOST_DESCRIBE_CLASS(CakePartsSpriteRelationsDatabase, (Component), (), (),
                         (_baseSprites, _relations, _creamSideRelations, _toppingRelations))
};

class CakePartAnimator : public Component {
public:
    Promise<> ShowAsync();
    Promise<> HideAsync();
    Promise<> ClickAsync();

private:
    Ref<TriggerAnimator> _clickAnimator;
    Ref<BoolAnimator> _visibleAnimator;

    BOOST_DESCRIBE_CLASS(CakePartAnimator, (Component), (), (), (_clickAnimator, _visibleAnimator))
};

class CakePartView;
using CakePartEvent = Event<CakePartView&>;

/// One item of the panel: a base, or a cream drawn on the chosen base.
class CakePartView : public Component {
public:
    CakePartAnimator& Animator() const { return *_animator; }
    const SpritePtr& CurrentSprite() const { return _currentSprite; }
    void SetMainSprite(SpritePtr sprite);
    void SetBaseSprite(SpritePtr sprite);
    void SetClickable(bool clickable);
    Promise<> ClickAsync();

    CakePartEvent chosen;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick() { chosen(*this); }

    Ref<Sprite> _mainRenderer, _baseRenderer;
    Ref<CakePartAnimator> _animator;
    Ref<BuildLetterClickHandler> _clickHandler;
    SpritePtr _currentSprite;

    BOOST_DESCRIBE_CLASS(CakePartView, (Component), (), (), (_mainRenderer, _baseRenderer, _animator, _clickHandler))
};

class CakePartFactory : public PrefabFactoryBehaviour<CakePartView> {
    BOOST_DESCRIBE_CLASS(CakePartFactory, (PrefabFactoryBehaviour), (), (), ())
};

class CakePartsPanelRoots : public Component {
public:
    const std::vector<Ref<SceneObject>>& Roots() const { return _roots; }

private:
    std::vector<Ref<SceneObject>> _roots;

    BOOST_DESCRIBE_CLASS(CakePartsPanelRoots, (Component), (), (), (_roots))
};

class CakePartsPanelAnimator : public Component {
public:
    void AddPartAnimator(CakePartAnimator& animator) { _parts.emplace_back(&animator); }
    void ClearPartsList() { _parts.clear(); }
    /// One item after another, each followed by the pause.
    Promise<> ShowInOrder();
    Promise<> HideAll();
    void RunWaiting();
    void StopWaiting();

private:
    float _showTimeout = 0.5f;
    Ref<BoolAnimator> _bounceAnimator;
    std::vector<Ref<CakePartAnimator>> _parts;

    BOOST_DESCRIBE_CLASS(CakePartsPanelAnimator, (Component), (), (), (_showTimeout, _bounceAnimator))
};

/// The shelf of choices, one item on each of its roots.
class CakePartsPanel : public Component {
public:
    const std::vector<Ref<CakePartView>>& Items() const { return _items; }
    void CreateItems();
    /// Throws InvalidOperationError when there are fewer sprites than items.
    void SetItemsSprites(const std::vector<SpritePtr>& sprites);
    void SetItemsBaseSprite(const SpritePtr& sprite);
    Promise<> ShowItems();
    Promise<> HideItems();
    /// One choice: the items can be tapped until the first tap, whose item's sprite it gives.
    Promise<SpritePtr> WaitChooseItem();
    SceneObject& GetRandomItemTransform() const;
    void DestroyItems();

private:
    void OnItemChosen(CakePartView& item);
    Promise<> ChooseItem(Ref<CakePartView> item);

    Ref<CakePartFactory> _cakePartFactory;
    Ref<CakePartsPanelRoots> _roots;
    Ref<CakePartsPanelAnimator> _animator;
    std::vector<Ref<CakePartView>> _items;
    std::optional<PromiseCompletionSource<SpritePtr>> _itemChoosePromise;

    BOOST_DESCRIBE_CLASS(CakePartsPanel, (Component), (), (), (_cakePartFactory, _roots, _animator))
};

/// One layer of the cake, which shows with its picture.
class CakeConstructionPart : public Component {
public:
    void SetSprite(SpritePtr sprite);
    Promise<> Show();

private:
    Ref<Sprite> _renderer;
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(CakeConstructionPart, (Component), (), (), (_renderer, _animator))
};

/// The topping, drawn behind and in front of the cream.
class CakeConstructionTopping : public Component {
public:
    void SetSprite(const CakeToppingSprites& sprites);
    Promise<> Show();

private:
    Ref<Sprite> _frontSpriteRenderer, _backSpriteRenderer;
    Ref<BoolAnimator> _animator;

    BOOST_DESCRIBE_CLASS(CakeConstructionTopping, (Component), (), (),
                         (_frontSpriteRenderer, _backSpriteRenderer, _animator))
};

/// The cake on its stand, built layer by layer.
class CakeConstruction : public Component {
public:
    Promise<> SetBase(SpritePtr sprite) { return SetSpriteAndShow(*_cakeBase, std::move(sprite)); }
    Promise<> SetCream(SpritePtr sprite) { return SetSpriteAndShow(*_cakeCream, std::move(sprite)); }
    Promise<> SetSpriteAndShow(CakeConstructionPart& part, SpritePtr sprite);
    void SetCreamFrontSide(SpritePtr sprite);
    Promise<> SetTopping(CakeToppingSprites sprites);
    Promise<> Bounce();

private:
    Ref<CakeConstructionPart> _cakeBase, _cakeCream;
    Ref<CakeConstructionTopping> _cakeTopping;
    Ref<Sprite> _creamFrontSide;
    Ref<TriggerAnimator> _animator;
    Ref<TovuAudioSource> _successSound;
    Ref<ParticlesTrigger> _successEffect;

    BOOST_DESCRIBE_CLASS(CakeConstruction, (Component), (), (),
                         (_cakeBase, _cakeCream, _cakeTopping, _creamFrontSide, _animator, _successSound,
                          _successEffect))
};

/// Rounds 0 and 1: the child picks a base, then a cream for it.
class CakePhaseController : public Component {
public:
    Promise<> Run();
    void SendClickHint();
    void StopClickHint();

private:
    Ref<CakePartsSpriteRelationsDatabase> _database;
    Ref<CakeConstruction> _construction;
    Ref<CakePartsPanel> _panel;
    Ref<TaskSpeaker> _speaker;
    std::shared_ptr<AudioClip> _baseChoosePhrase, _creamChoosePhrase;
    bool _hintPlayed = false;
    Inject<EventBus> _eventBus{"minigameEventBus"};

    BOOST_DESCRIBE_CLASS(CakePhaseController, (Component), (), (),
                         (_database, _construction, _panel, _speaker, _baseChoosePhrase, _creamChoosePhrase, _eventBus))
};

} // namespace Ruridid::Minigames::BuildLetter
