#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Inject.h"
#include "engine/scene/ObjectLoader.h"
#include "shell/assets/Factories.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
class AudioSource;
class BoolAnimator;
class Collider;
class DragDrop;
class DragDropPosition;
class DragDropReceivers;
class Letter;
class Material;
class Particles;
class Text;
class TovuAudio;
class TovuAudioSource;
class TriggerAnimator;
struct DragDropReceiverEventArgs;
} // namespace Ruridid

namespace Ruridid::Minigames::BuildLetter {

namespace SpriteChangeSystem {
class LetterPanelPartsSpriteStyle;
class LetterPrefabsDatabase;
} // namespace SpriteChangeSystem

/// Plays a burst somewhere in the world.
class IExplosionEffect {
public:
    virtual ~IExplosionEffect() = default;
    virtual void PlayAt(Vec3 position) = 0;
};

/// Crumbs and sparkles that fly where a piece went in or a bite was taken, in the material of the letter's style.
class SweetExplosionEffect : public Component, public IExplosionEffect {
public:
    Particles& Effect() const { return *_effect; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// A burst still under way starts again at the new place.
    void PlayAt(Vec3 position) override;

private:
    Ref<Particles> _effect;

    BOOST_DESCRIBE_CLASS(SweetExplosionEffect, (Component), (), (), (_effect))
};

/// A place in the order in which a letter's strokes are offered.
class ILetterSlot {
public:
    virtual ~ILetterSlot() = default;
    virtual int Id() const = 0;
    /// Fills the slot when the piece's id is its own.
    virtual bool CheckId(int partId) = 0;
};

/// The place on the cake where one stroke goes. It takes drops only while its collider is on.
class LetterPartSlot : public Component, public ILetterSlot {
public:
    int Id() const override { return _id; }
    void SetId(int id) { _id = _overrideId != -1 ? _overrideId : id; }
    Vec3 Position() const { return Object().Position(); }
    Collider& GetCollider() const;

    Promise<> Show();
    void Hide();
    /// Completes when a matching piece has been dropped; once for the slot's life.
    Promise<> WaitFill() const { return _fillPromise.promise; }
    void SetActive(bool active);
    bool CheckId(int partId) override;
    void OnFilled() { _fillPromise.SetResult(); }

private:
    Ref<BoolAnimator> _animator;
    int _overrideId = -1;
    int _id = 0;
    PromiseCompletionSource<> _fillPromise;

    BOOST_DESCRIBE_CLASS(LetterPartSlot, (Component), (), (), (_animator, _overrideId))
};

/// The root of a letter's slot template: its slots in the order in which they are offered.
class LetterSlotsPack : public Component {
public:
    const std::vector<Ref<LetterPartSlot>>& Slots() const { return _slotsOrder; }
    void Initialize();

private:
    std::vector<Ref<LetterPartSlot>> _slotsOrder;

    BOOST_DESCRIBE_CLASS(LetterSlotsPack, (Component), (), (), (_slotsOrder))
};

class LetterPartViewAnimator : public Component {
public:
    Promise<> SetVisible(bool visible);
    /// The piece settles into its slot.
    Promise<> Insert();

private:
    Ref<BoolAnimator> _visibleAnimator;
    Ref<TriggerAnimator> _insertAnimator;

    BOOST_DESCRIBE_CLASS(LetterPartViewAnimator, (Component), (), (), (_visibleAnimator, _insertAnimator))
};

class LetterPartView;
using LetterPartEvent = Event<LetterPartView&>;

/// One loose piece of the letter, which a slot of its id accepts. A refused piece goes home by the kit's reactions.
class LetterPartView : public Component {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = _overrideId != -1 ? _overrideId : id; }
    void SetDragActive(bool active);
    void SetDragPositionActive(bool active);
    void SetColliderActive(bool active);
    Promise<> Show();
    bool CheckReceiverCallback(const DragDropReceiverEventArgs& e);

    LetterPartEvent inserted;

private:
    void OnCreate() override;
    Promise<> OnInsert();

    Ref<DragDropReceivers> _receivers;
    Ref<DragDrop> _dragDrop;
    Ref<DragDropPosition> _dragDropPosition;
    Ref<LetterPartViewAnimator> _animator;
    int _overrideId = -1;
    int _id = 0;

    BOOST_DESCRIBE_CLASS(LetterPartView, (Component), (), (),
                         (_receivers, _dragDrop, _dragDropPosition, _animator, _overrideId))
};

/// The root of a letter's piece template: its pieces in the order of their ids.
class LetterPartsPack : public Component {
public:
    int PartsCount() const { return int(_parts.size()); }
    const std::vector<Ref<LetterPartView>>& Parts() const { return _parts; }
    const std::vector<Ref<LetterPartView>>& ActiveParts() const { return _activeParts; }

    void Initialize();
    Promise<> Show();
    /// Lets the pieces not yet inserted be taken, or not.
    void SetPartsActive(bool value);
    /// Throws InvalidOperationError when no piece has the id.
    SceneObject& GetPartTransformById(int id) const;
    void SetPartsParent(SceneObject& parent);

private:
    void OnPartInserted(LetterPartView& part);

    std::vector<Ref<LetterPartView>> _parts;
    Ref<TovuAudioSource> _showAudio;
    std::vector<Ref<LetterPartView>> _activeParts;

    BOOST_DESCRIBE_CLASS(LetterPartsPack, (Component), (), (), (_parts, _showAudio))
};

/// The letter written large, which comes up, is said and goes.
class LetterTextView : public Component {
public:
    void SetLetter(const Letter& letter);
    Promise<> ShowAsync();
    void ShowFinish();

private:
    Ref<Text> _text;
    Ref<BoolAnimator> _visibleAnimator;
    Ref<TriggerAnimator> _finishAnimator;
    Ref<AudioSource> _audio;
    float _showDuration = 1;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(LetterTextView, (Component), (), (),
                         (_text, _visibleAnimator, _finishAnimator, _audio, _showDuration, _tovuAudio))
};

struct BuildLetterInstances {
    BuildLetterInstances() = default;
    BuildLetterInstances(LetterSlotsPack& slots, LetterPartsPack& parts, IExplosionEffect& explosionEffect)
        : Slots(slots), Parts(parts), ExplosionEffect(&explosionEffect) {}

    Ref<LetterSlotsPack> Slots;
    Ref<LetterPartsPack> Parts;
    IExplosionEffect* ExplosionEffect = nullptr;
};

/// Copies templates by their address in a group, and keeps every template it has loaded. A name that ends in ".prefab"
/// is that of the template without it.
class MyAddressablePrefabFactory : public Component {
public:
    template <class TArgs, class TResult>
    Promise<Ref<TResult>> InstantiateAsync(std::string assetName, TArgs args, SceneObject& root) {
        const Ref<SceneObject> copy = co_await CopyAsync(std::move(assetName), root);
        TResult& result = copy->Get<TResult>();
        if (auto* takesArguments = dynamic_cast<IFactoryInit<TArgs>*>(&result))
            takesArguments->Init(args);
        co_return result;
    }

    /// The address that a name stands for.
    std::string AddressOf(std::string_view assetName) const;

private:
    Promise<Ref<SceneObject>> CopyAsync(std::string assetName, SceneObject& root);

    std::string _groupName;
    std::map<std::string, std::shared_ptr<Template>> _loaded;

    BOOST_DESCRIBE_CLASS(MyAddressablePrefabFactory, (Component), (), (), (_groupName))
};

/// Makes a letter's pieces and slots from the letter's template pair, and draws the pieces in one style.
class BuildLetterPrefabsFactory : public Component {
public:
    Promise<BuildLetterInstances> CreatePrefabs(std::string letter);

private:
    Ref<SpriteChangeSystem::LetterPrefabsDatabase> _letterPrefabsDatabase;
    Ref<SpriteChangeSystem::LetterPanelPartsSpriteStyle> _style;
    Ref<SweetExplosionEffect> _explosionEffect, _biteExplosionEffect;
    Ref<SceneObject> _partsRoot, _slotsRoot;
    std::map<std::string, std::shared_ptr<Template>> _loaded;

    BOOST_DESCRIBE_CLASS(BuildLetterPrefabsFactory, (Component), (), (),
                         (_letterPrefabsDatabase, _style, _explosionEffect, _biteExplosionEffect, _partsRoot,
                          _slotsRoot))
};

/// Round 2: the letter is shown and said, and the child puts its pieces into the slots, one slot at a time.
class LetterPhaseController : public Component {
public:
    Promise<> Initialize(Letter& letter);
    Promise<> Run();
    void SendDragHint(SceneObject& source, SceneObject& target);
    void StopDragHint();

    LetterPartsPack* GetParts() const { return _parts.Get(); }
    LetterSlotsPack* GetSlots() const { return _slots.Get(); }

private:
    Ref<BuildLetterPrefabsFactory> _prefabsFactory;
    Ref<LetterTextView> _textView;
    Ref<SceneObject> _letterPartsConstruction;
    Inject<EventBus> _eventBus{"minigameEventBus"};
    Ref<LetterPartsPack> _parts;
    Ref<LetterSlotsPack> _slots;
    IExplosionEffect* _explosionEffect = nullptr;
    bool _hintShown = false;

    BOOST_DESCRIBE_CLASS(LetterPhaseController, (Component), (), (),
                         (_prefabsFactory, _textView, _letterPartsConstruction, _eventBus))
};

} // namespace Ruridid::Minigames::BuildLetter
