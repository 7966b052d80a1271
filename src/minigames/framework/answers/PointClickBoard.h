#pragma once

#include "core/async/Promise.h"
#include "engine/animation/Tween.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Ruridid {
class AudioConfig;
class IContentUnit;
class Sprite;
class Text;
class TovuAudio;
} // namespace Ruridid

namespace Ruridid::Minigames::Transportation {

/// One answer to tap, showing a unit's picture, its text or both.
class PointClickView : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    void Initialize(IContentUnit& contentUnit);
    IContentUnit* GetContentUnit() const { return _contentUnit; }
    void SetContentUnit(IContentUnit* contentUnit) { _contentUnit = contentUnit; }
    void InvokeClick();

    /// Turns the label to face the child.
    Tween ShowContentRootAnimation();
    /// Turns the label edge-on, and starts a shake of the whole view that the tween does not include.
    Tween HideContentRootAnimation();
    /// Resets the label's rotation at once.
    void HideContentRoot() { _contentRoot->SetRotation(Quat()); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<PointClickView&> onClick;

private:
    Ref<SceneObject> _contentRoot;
    // Both are optional.
    Ref<Sprite> _spriteRenderer;
    Ref<Text> _textMesh;
    Ref<AudioConfig> _clickAudio;
    /// Whether the press counts as the tap, rather than the release.
    bool _listenPointerDown = true;
    Inject<TovuAudio> _tovuAudio;
    IContentUnit* _contentUnit = nullptr;

    BOOST_DESCRIBE_CLASS(PointClickView, (Component), (), (),
                         (_contentRoot, _spriteRenderer, _textMesh, _clickAudio, _listenPointerDown, _tovuAudio))
};

using PointClickViews = std::vector<Ref<PointClickView>>;

/// One arrangement of answers.
class PointClickPage : public Component {
public:
    const PointClickViews& GetViews() const { return _pointClickViews; }
    int ElementCount() const { return int(_pointClickViews.size()); }
    /// Gives the units to the views in a random order. With too few units, the views listed last leave the page.
    void Deal(const std::vector<IContentUnit*>& contentList);

private:
    PointClickViews _pointClickViews;

    BOOST_DESCRIBE_CLASS(PointClickPage, (Component), (), (), (_pointClickViews))
};

/// A board of answers to tap, laid out as one of its pages. A tap outside a wait only makes its sound.
class PointClickController : public Component {
public:
    /// Shows a random page with the first of the units. Throws ContentError without pages or units.
    void Initialize(const std::vector<IContentUnit*>& contentList);
    PointClickPage& GetCurrentPage() const { return *_currentPage; }
    void SetCurrentPage(PointClickPage& page) { _currentPage = page; }
    int ElementCount() const { return _currentPage->ElementCount(); }
    Promise<Ref<PointClickView>> WaitClickElement() { return _clickPromise.emplace().promise; }
    /// The view that shows this value, or null.
    PointClickView* FindView(std::string_view value) const;

private:
    void OnViewClick(PointClickView& view) { SafeCompleteAndNull(_clickPromise, Ref(&view)); }

    /// All start inactive.
    std::vector<Ref<PointClickPage>> _pages;
    Ref<PointClickPage> _currentPage;
    std::optional<PromiseCompletionSource<Ref<PointClickView>>> _clickPromise;

    BOOST_DESCRIBE_CLASS(PointClickController, (Component), (), (), (_pages))
};

} // namespace Ruridid::Minigames::Transportation
