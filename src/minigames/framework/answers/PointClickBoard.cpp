/*
 * Runs a board of tappable answers. The controller picks a page, the page deals units to its
 * views, and a view's click travels back through onClick to complete the pending wait. Initialize
 * must come before FindView, which reads the current page.
 */
#include "minigames/framework/answers/PointClickBoard.h"

#include "core/util/Collections.h"
#include "data/content/ContentUnit.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid::Minigames::Transportation {

namespace {

constexpr float kTurnSeconds = 0.1f;

} // namespace

void PointClickView::Initialize(IContentUnit& contentUnit) {
    _contentUnit = &contentUnit;
    if (_spriteRenderer)
        _spriteRenderer->image = contentUnit.GetSprite();
    if (_textMesh)
        _textMesh->SetText(contentUnit.GetValue());
}

void PointClickView::InvokeClick() {
    _tovuAudio->Play(_clickAudio);
    onClick(*this);
}

Tween PointClickView::ShowContentRootAnimation() {
    return Tween::Rotate(*_contentRoot, {0, 0, 0}, kTurnSeconds);
}

Tween PointClickView::HideContentRootAnimation() {
    Tween::ShakePosition(Object(), 0.3f, 0.2f, 50, 90);
    return Tween::Rotate(*_contentRoot, {0, 90, 0}, kTurnSeconds);
}

void PointClickView::OnPointerDown(const PointerEvent&) {
    // This and OnPointerClick test opposite values of one flag, so a tap that brings both events
    // counts once.
    if (_listenPointerDown)
        InvokeClick();
}

void PointClickView::OnPointerClick(const PointerEvent&) {
    if (!_listenPointerDown)
        InvokeClick();
}

void PointClickPage::Deal(const std::vector<IContentUnit*>& contentList) {
    // Runs before the shuffle, so the views listed last are the ones to go: 5 views and 3 units
    // leave the first 3. They are gone from later deals too.
    while (_pointClickViews.size() > contentList.size()) {
        _pointClickViews.back()->Object().SetActive(false);
        _pointClickViews.pop_back();
    }
    Shuffle(_pointClickViews);
    // The index stays in range because there are now no more views than units; surplus units at
    // the end go unshown.
    for (size_t i = 0; i < _pointClickViews.size(); ++i)
        _pointClickViews[i]->Initialize(*contentList[i]);
}

void PointClickController::Initialize(const std::vector<IContentUnit*>& contentList) {
    if (_pages.empty() || contentList.empty())
        throw ContentError(Format("{0} has no {1}", Describe(), _pages.empty() ? "pages" : "answers to show"));
    _currentPage = GetRandom(_pages);
    _currentPage->Object().SetActive(true);
    _currentPage->Deal(contentList);
    // Subscribing after the deal leaves out the views it removed.
    for (const auto& view : _currentPage->GetViews())
        view->onClick += Bind(this, &PointClickController::OnViewClick);
}

PointClickView* PointClickController::FindView(std::string_view value) const {
    // Views without a unit are skipped, and of equal values the first in the shuffled order wins.
    for (const auto& view : _currentPage->GetViews())
        if (view->GetContentUnit() && view->GetContentUnit()->GetValue() == value)
            return view.Get();
    return nullptr;
}

} // namespace Ruridid::Minigames::Transportation
