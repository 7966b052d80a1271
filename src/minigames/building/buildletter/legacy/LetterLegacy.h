#pragma once

#include "core/async/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Config.h"
#include "engine/scene/Inject.h"
#include "shell/events/EventBus.h"

namespace Ruridid {
class DragDrop;
class DragDropPositionOnCancel;
class Picture;
class Renderer;
class Text;
class TriggerAnimator;
struct DragDropEventArgs;
} // namespace Ruridid

namespace Ruridid::Minigames::BuildLetter {

class BiteGroup;
class MouseWrapper;
class MyAddressablePrefabFactory;

enum class LineTypes { LongLine = 0, ShortLine = 1, SmallLine = 2, CurvedLine = 3 };
BOOST_DESCRIBE_ENUM(LineTypes, LongLine, ShortLine, SmallLine, CurvedLine)

/// What a stroke looks like: its kind of line and its turn. Strokes of equal types take each other's places.
struct PartType {
    Vec3 rotation{};
    LineTypes _lineType = LineTypes::LongLine;

    /// The turns are compared as the engine compares vectors, to within a hair.
    bool Equals(const PartType& other) const;
};
BOOST_DESCRIBE_STRUCT(PartType, (), (rotation, _lineType))

/// One stroke of the older game's letter, and the outline where it belongs.
struct LetterPart {
    Ref<DragDrop> dragDrop;
    Ref<Renderer> renderer;
    Ref<DragDropPositionOnCancel> dragDropPositionOnCancel;
    Ref<SceneObject> dottedPart;
    PartType type;
};
BOOST_DESCRIBE_STRUCT(LetterPart, (), (dragDrop, renderer, dragDropPositionOnCancel, dottedPart, type))

/// The pictures of a letter's four kinds of line.
class LetterSkin : public Config {
public:
    std::shared_ptr<Picture> GetSprite(LineTypes type) const;

private:
    std::shared_ptr<Picture> _longLine, _shortLine, _smallLine, _curvedLine;

    BOOST_DESCRIBE_CLASS(LetterSkin, (Config), (), (), (_longLine, _shortLine, _smallLine, _curvedLine))
};

/// A layout of a letter's strokes: one place for each.
class LetterPositions : public Component {
public:
    const std::vector<Ref<SceneObject>>& GetTransforms() const { return _positions; }

private:
    std::vector<Ref<SceneObject>> _positions;

    BOOST_DESCRIBE_CLASS(LetterPositions, (Component), (), (), (_positions))
};

/// The older game's letter: its template, the layouts of its strokes and its skins.
class LetterConfig : public Config {
public:
    const std::string& ID() const { return _id; }
    const Ref<SceneObject>& Letter() const { return _letter; }
    const std::vector<Ref<SceneObject>>& Positions() const { return _letterPositions; }
    const std::vector<Ref<LetterSkin>>& LetterSkins() const { return _letterSkins; }

private:
    std::string _id;
    Ref<SceneObject> _letter;
    std::vector<Ref<SceneObject>> _letterPositions;
    std::vector<Ref<LetterSkin>> _letterSkins;

    BOOST_DESCRIBE_CLASS(LetterConfig, (Config), (), (), (_id, _letter, _letterPositions, _letterSkins))
};

/// A letter whose strokes lie scattered; the child drags each onto its outline, one outline at a time.
class LetterLegacy : public Component {
public:
    int PartsCount() const { return int(_letterParts.size()); }
    const std::vector<LetterPart>& Parts() const { return _letterParts; }
    int PartIndex() const { return _partIndex; }
    bool IsBuilt() const { return _partIndex == PartsCount(); }

    void Init(LetterSkin& skin);
    /// Throws InvalidOperationError when there are fewer places than strokes.
    void Disassemble(const std::vector<Ref<SceneObject>>& positions);
    void CheckPartComplete(const DragDropEventArgs& e);
    Promise<> IncreaseSize();

    Event<> onLetterBuild;

private:
    bool IsPlaced(const DragDrop& stroke) const;
    void OnDrag(const DragDropEventArgs& e);

    std::vector<LetterPart> _letterParts;
    float _connectDistance = 0.5f, _increaseTime = 1, _increaseSize = 1.1f;
    int _partIndex = 0;
    Ref<LetterSkin> _skin;
    std::vector<Ref<DragDrop>> _placed;
    Vec3 _dropped{};
    Inject<EventBus> _eventBus{"minigameEventBus"};

    BOOST_DESCRIBE_CLASS(LetterLegacy, (Component), (), (),
                         (_letterParts, _connectDistance, _increaseTime, _increaseSize, _eventBus))
};

/// The card that names the letter. Its animation says the letter, and then lets the game go on.
class LetterHint : public Component {
public:
    void Init(const std::string& letter);
    Promise<> Show();
    void CompleteAnimation();
    void SayLetter();

private:
    Ref<Text> _letter;
    std::optional<PromiseCompletionSource<>> _completionSource;
    Inject<EventBus> _eventBus{"minigameEventBus"};

    BOOST_DESCRIBE_CLASS(LetterHint, (Component), (CompleteAnimation, SayLetter), (), (_letter, _eventBus))
};

/// The letter's part of the older game: its hint, its strokes, its growth and its eating.
class LetterMenu : public Component {
public:
    const std::vector<Ref<SceneObject>>& Positions() const { return _positions; }
    LetterLegacy* GetLetter() const { return _letter.Get(); }

    Promise<> Init(LetterConfig& config);
    Promise<> ShowLetterHint();
    Promise<> ShowLetter();
    /// Completes when every stroke is in place, also when that happened before the wait.
    Promise<> WaitCompleting();
    Promise<> End();
    void AddCake(SceneObject& cake);
    void FadeOutPartMenu();
    Promise<> Eat();
    void EatCake(MouseWrapper& wrapper);

private:
    void OnLetterBuild();

    Ref<MyAddressablePrefabFactory> _factory;
    Ref<SceneObject> _hintPosition, _partsBlock;
    Ref<SceneObject> _hint;
    Ref<BiteGroup> _bites;
    Ref<LetterLegacy> _letter;
    Ref<LetterConfig> _config;
    std::optional<PromiseCompletionSource<>> _completionSource;
    std::vector<Ref<SceneObject>> _positions;

    BOOST_DESCRIBE_CLASS(LetterMenu, (Component), (), (), (_factory, _hintPosition, _partsBlock, _hint, _bites))
};

} // namespace Ruridid::Minigames::BuildLetter
