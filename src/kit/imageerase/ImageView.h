#pragma once

#include "engine/input/Pointer.h"
#include "kit/ShowAnimator.h"
#include "kit/imageerase/ImageMesh.h"
#include "kit/text/TextHighlight.h"

namespace Ruridid {

class AudioConfig;
class Collider;
class ImageView;

/// Plays a covered picture's entrance, exit and finale.
class ImageAnimator : public ShowAnimator {
public:
    Promise<> Hide() { return PlayFlag(_visible, false, _hideState); }
    Promise<> Finish() { return PlayTrigger(_finish, _finishState); }

private:
    void Validate() override;

    std::string _hideState = "Hide", _finish = "Finish", _finishState = "Finish";

    BOOST_DESCRIBE_CLASS(ImageAnimator, (ShowAnimator), (), (), (_hideState, _finish, _finishState))
};

/// The word under a picture.
class ImageText : public Component {
public:
    void SetContentUnits(SpokenText word, SpokenText subunit) {
        _highlight->SetContentUnits(std::move(word), std::move(subunit));
    }
    Promise<> Present() { return _highlight->Present(false); }

private:
    Ref<TextCharacterHighlight> _highlight;

    BOOST_DESCRIBE_CLASS(ImageText, (Component), (), (), (_highlight))
};

/// What a game plays a covered picture through: set the picture and the word, `animator->Show()`, await
/// `completionSource`, `animator->Finish()`, Present.
class ImagePresenter : public Tracked {
public:
    explicit ImagePresenter(ImageView& view);

    void SetImage(const std::shared_ptr<Picture>& sprite);
    void SetContentUnits(SpokenText word, SpokenText subunit) {
        _imageText->SetContentUnits(std::move(word), std::move(subunit));
    }
    Promise<> Present() { return _imageText->Present(); }
    void Update(float dt) { _meshPresenter->Update(dt); }
    /// Ends the rubbing for good.
    void Complete();

    ImageView& view;
    Ref<ImageAnimator> animator;
    PromiseCompletionSource<> completionSource;

private:
    Ref<ImageMeshPresenter> _meshPresenter;
    Ref<ImageText> _imageText;
};

/// A picture under a cover that a finger rubs off. It must not be moved or scaled, not even while hidden, until it has
/// been uncovered.
class ImageView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ImagePresenter& GetPresenter() { return _presenter ? *_presenter : _presenter.emplace(*this); }
    Collider& DragCollider() const { return *_dragCollider; }
    /// Null leaves the picture as it is.
    void SetImage(const std::shared_ptr<Picture>& sprite);
    /// The rest of the present drag erases nothing and makes no sound.
    void EndDrag();

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override { EndDrag(); }

    /// One touch of the finger.
    Event<const Ray&> drag;

private:
    void OnUpdate() override;
    void SetRubbing(bool isRubbing);

    Ref<Collider> _dragCollider;
    Ref<AudioConfig> _dragSound;
    Ref<MeshRenderer> _renderer;
    Inject<TovuAudio> _tovuAudio;

    bool _drag = false;
    Vec2 _lastPosition;
    std::optional<ImagePresenter> _presenter;

    BOOST_DESCRIBE_CLASS(ImageView, (Component), (), (), (_dragCollider, _dragSound, _renderer, _tovuAudio))
};

} // namespace Ruridid
