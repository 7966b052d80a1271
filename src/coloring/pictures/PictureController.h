#pragma once

#include "core/animation/StateAnimator.h"
#include "core/async/Promise.h"
#include "engine/render/Sprite.h"

namespace Ruridid {
class BoolAnimator;
class Collider;
class ElementRaycaster2D;
class Particles;
class Text;
} // namespace Ruridid

namespace Ruridid::Coloring {

class ColorButton;
class PaletteView;

enum class PicturePartState { None, Empty, Fill, Hint };
BOOST_DESCRIBE_ENUM(PicturePartState, None, Empty, Fill, Hint)

class PicturePartAnimatorBase : public Component {
public:
    virtual void SetState(PicturePartState state) = 0;

    BOOST_DESCRIBE_CLASS(PicturePartAnimatorBase, (Component), (), (), ())
};

using PicturePartStateInfo = StateAnimatorInfo<PicturePartState>;
using PicturePartStates = StateAnimator<PicturePartState, PicturePartStateInfo>;

class PicturePartStateAnimator : public PicturePartStates {
    BOOST_DESCRIBE_CLASS(PicturePartStateAnimator, (PicturePartStates), (), (), ())
};

class PicturePartAnimator : public PicturePartAnimatorBase {
public:
    void SetState(PicturePartState state) override { _animator->SetState(state); }

private:
    Ref<PicturePartStateAnimator> _animator;

    BOOST_DESCRIBE_CLASS(PicturePartAnimator, (PicturePartAnimatorBase), (), (), (_animator))
};

/// Gives a part's effect the part's colour.
class ColoringFx : public Component {
public:
    virtual void Apply(Color color) = 0;

    BOOST_DESCRIBE_CLASS(ColoringFx, (Component), (), (), ())
};

class ColoringParticlesFx : public ColoringFx {
public:
    void Apply(Color color) override;

private:
    std::vector<Ref<Particles>> _colorParticles, _gradientParticles;

    BOOST_DESCRIBE_CLASS(ColoringParticlesFx, (ColoringFx), (), (), (_colorParticles, _gradientParticles))
};

/// One region of a picture made of parts: its plain and its filled drawing, its tap target and its title.
class PicturePart : public Component {
public:
    void Initialize();
    void Select(bool showHint);
    void Unselect();
    void Complete();
    void SetActiveText(bool value);

    Text* TextMesh() const { return _textMesh.Get(); }
    Collider* Collider2d() const { return _collider2d.Get(); }
    Sprite* SpriteColorFill() const { return _spriteColorFill.Get(); }

    bool isCompleted = false;
    Color sourceColor{1, 1, 1, 1};
    std::string colorName;

private:
    void SetState(PicturePartState state) const;

    Ref<Sprite> _spriteMain, _spriteColorFill;
    Ref<Text> _textMesh;
    Ref<Collider> _collider2d;
    Ref<PicturePartAnimatorBase> _animator;
    Ref<ColoringFx> _coloringFx;

    BOOST_DESCRIBE_CLASS(PicturePart, (Component), (), (sourceColor, colorName),
                         (_spriteMain, _spriteColorFill, _textMesh, _collider2d, _animator, _coloringFx))
};

/// Plays a finish: sets a trigger and waits for its state to start and end.
class PictureCompleteAnimator : public Component {
public:
    Promise<> Run();

private:
    std::string _completeTrigger = "Complete", _completeState = "Complete";

    BOOST_DESCRIBE_CLASS(PictureCompleteAnimator, (Component), (), (), (_completeTrigger, _completeState))
};

class PictureAnimatorBase : public Component {
public:
    virtual Promise<> SetVisibleAsync(bool value) = 0;
    virtual void SetVisible(bool value) = 0;
    virtual Promise<> Complete() = 0;

    BOOST_DESCRIBE_CLASS(PictureAnimatorBase, (Component), (), (), ())
};

class PictureAnimator : public PictureAnimatorBase {
public:
    Promise<> SetVisibleAsync(bool value) override;
    void SetVisible(bool value) override;
    Promise<> Complete() override;

private:
    Ref<BoolAnimator> _visibleAnimator;
    Ref<PictureCompleteAnimator> _completeAnimator;

    BOOST_DESCRIBE_CLASS(PictureAnimator, (PictureAnimatorBase), (), (), (_visibleAnimator, _completeAnimator))
};

/// A colouring picture made of parts, in the order of its template.
class Picture : public Component {
public:
    void Initialize();
    std::vector<PicturePart*> GetParts(std::string_view colorName) const;
    /// Each name once, in the order of the parts.
    std::vector<std::string> GetColorNames() const;

    PictureAnimatorBase* Animator() const { return _animator.Get(); }
    std::vector<Ref<PicturePart>> parts;

private:
    Ref<PictureAnimatorBase> _animator;

    BOOST_DESCRIBE_CLASS(Picture, (Component), (), (parts), (_animator))
};

/// Plays one picture of parts: the chosen colour's parts open to taps, the tapped one nearest the finger is painted,
/// and a finished colour hands the brush to the next.
class PictureController : public Component {
public:
    /// Whether the tap found a part to paint.
    Event<bool> areaClick;

    void Initialize();
    void SelectPicture(Picture& picture);
    /// Ends at once when nothing is left to paint.
    Promise<> Run();
    /// Of the chosen colour's parts, the one with the largest title, painted or not.
    PicturePart* GetHintPart() const;

    PaletteView& GetPaletteView() const { return *_paletteView; }
    const std::vector<PicturePart*>& PartsToPaint() const { return _partsToPaint; }

    /// What a press over the picture found: the screen point and the colliders under it.
    void ElementRaycasterOnFind(Vec2 clickPosition, const std::vector<Ref<Collider>>& colliders);

private:
    void PaletteViewOnSelect(ColorButton& colorButton);
    void SelectPictureParts(std::string_view colorName);

    Ref<PaletteView> _paletteView;
    Ref<ElementRaycaster2D> _elementRaycaster;
    bool _selectedPartsShowHint = true;

    Ref<Picture> _currentPicture;
    std::vector<PicturePart*> _selectedPartsForColoring, _partsToPaint;
    std::optional<PromiseCompletionSource<>> _pictureComplete;

    BOOST_DESCRIBE_CLASS(PictureController, (Component), (), (),
                         (_paletteView, _elementRaycaster, _selectedPartsShowHint))
};

} // namespace Ruridid::Coloring
