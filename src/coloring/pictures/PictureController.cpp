/*
 * Runs the painting of a picture made of parts, from the first colour to the last part.
 * SelectPicture must come before Run: it fills the list of parts to paint and makes a button for
 * each colour name. Choosing a button comes back through the palette's select event and opens the
 * colliders of that colour's unpainted parts. A press then paints one part, and when the colour
 * has none left the palette is asked for the next. Run waits on a promise that is completed once
 * the list of parts to paint is empty.
 */
#include "coloring/pictures/PictureController.h"

#include "coloring/palette/PaletteView.h"
#include "core/animation/AnimatorExtension.h"
#include "core/animation/BoolAnimator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/render/View.h"
#include "engine/text/Text.h"
#include "imaging/pixels/RGBAColor.h"
#include "shell/ui/ScrollRect2D.h"

namespace Ruridid::Coloring {

// Effects and animators

void ColoringParticlesFx::Apply(Color color) {
    for (const auto& particles : _colorParticles)
        if (particles)
            particles->colors = {color};
    for (const auto& particles : _gradientParticles)
        if (particles) {
            // The last colour stays as the far end of the gradient, or white if there was none:
            // {A, B} becomes {color, B}. Applying another colour later keeps B.
            const Color other = particles->colors.empty() ? Color{1, 1, 1, 1} : particles->colors.back();
            particles->colors = {color, other};
        }
}

Promise<> PictureCompleteAnimator::Run() {
    Animator& animator = Object().Get<::Ruridid::Animator>();
    animator.SetTrigger(_completeTrigger);
    co_await WaitStateFinishAsync(animator, _completeState);
}

Promise<> PictureAnimator::SetVisibleAsync(bool value) {
    co_await _visibleAnimator->SetValueAsync(value);
}

void PictureAnimator::SetVisible(bool value) {
    _visibleAnimator->SetValue(value);
}

Promise<> PictureAnimator::Complete() {
    co_await _completeAnimator->Run();
}

// PicturePart

void PicturePart::Initialize() {
    if (_spriteMain)
        _spriteMain->SetEnabled(false);
    if (_spriteColorFill)
        _spriteColorFill->SetEnabled(true);
    if (_collider2d)
        _collider2d->SetEnabled(false);
    // The effect takes its colour from the fill sprite, not from sourceColor.
    if (_coloringFx && _spriteColorFill)
        _coloringFx->Apply(_spriteColorFill->color);
}

void PicturePart::SetState(PicturePartState state) const {
    if (_animator)
        _animator->SetState(state);
}

void PicturePart::Select(bool showHint) {
    // Without the hint the animator keeps its present state, and only the collider opens.
    if (showHint)
        SetState(PicturePartState::Hint);
    if (_collider2d)
        _collider2d->SetEnabled(true);
}

// Puts the part back to Empty even if it was painted, so a painted part must leave the
// controller's selected list before the next choice.
void PicturePart::Unselect() {
    SetState(PicturePartState::Empty);
    if (_collider2d)
        _collider2d->SetEnabled(false);
}

void PicturePart::Complete() {
    SetState(PicturePartState::Fill);
    isCompleted = true;
    if (_collider2d)
        _collider2d->SetEnabled(false);
}

void PicturePart::SetActiveText(bool value) {
    if (_textMesh)
        _textMesh->Object().SetActive(value);
}

// Picture

void Picture::Initialize() {
    Object().SetActive(true);
    for (const auto& part : parts)
        if (part)
            part->Initialize();
}

std::vector<PicturePart*> Picture::GetParts(std::string_view colorName) const {
    std::vector<PicturePart*> found;
    for (const auto& part : parts)
        if (part && part->colorName == colorName)
            found.push_back(part.Get());
    return found;
}

std::vector<std::string> Picture::GetColorNames() const {
    std::vector<std::string> names;
    // A linear search keeps the order of first appearance: parts named red, blue, red give red,
    // blue.
    for (const auto& part : parts)
        if (part && std::ranges::find(names, part->colorName) == names.end())
            names.push_back(part->colorName);
    return names;
}

// PictureController

void PictureController::Initialize() {
    _paletteView->select += Bind(this, &PictureController::PaletteViewOnSelect);
    // The raycaster is optional; ElementRaycasterOnFind is public, so presses can also be passed
    // in directly.
    if (_elementRaycaster)
        _elementRaycaster->onFind += Bind(this, &PictureController::ElementRaycasterOnFind);
}

void PictureController::SelectPicture(Picture& picture) {
    _currentPicture = picture;
    picture.Initialize();
    // These are plain pointers into the previous picture, so they are dropped without calling
    // Unselect. The new picture's Initialize has already closed its parts' colliders.
    _selectedPartsForColoring.clear();
    _partsToPaint.clear();
    for (const auto& part : picture.parts)
        if (part)
            _partsToPaint.push_back(part.Get());
    _paletteView->Dispose();
    for (const std::string& name : picture.GetColorNames()) {
        ColorButton& button = _paletteView->CreateColorButton();
        // The name came from the parts themselves, so front() exists; the first part's colour
        // stands for all that share the name.
        button.Initialize(name, RGBAColor(picture.GetParts(name).front()->sourceColor));
    }
}

void PictureController::PaletteViewOnSelect(ColorButton& colorButton) {
    SelectPictureParts(colorButton.ColorName());
}

void PictureController::SelectPictureParts(std::string_view colorName) {
    // The old parts are closed before the new ones open. When the same colour is chosen again a
    // part is in both sets, and the other order would leave it closed.
    for (PicturePart* part : _selectedPartsForColoring)
        part->Unselect();
    _selectedPartsForColoring.clear();
    if (!_currentPicture)
        return;
    for (PicturePart* part : _currentPicture->GetParts(colorName))
        if (!part->isCompleted)
            _selectedPartsForColoring.push_back(part);
    for (PicturePart* part : _selectedPartsForColoring)
        part->Select(_selectedPartsShowHint);
}

void PictureController::ElementRaycasterOnFind(Vec2 clickPosition, const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::pair<PicturePart*, Collider*>> candidates;
    // The chosen colour is not checked here: Select and Unselect keep other parts out by switching
    // their colliders. The collider may sit on a child, so the part is looked up through the
    // parents.
    for (const auto& collider : colliders)
        if (collider)
            if (auto* part = collider->Object().FindInParents<PicturePart>(); part && !part->isCompleted)
                candidates.emplace_back(part, collider.Get());
    if (candidates.empty()) {
        areaClick(false);
        return;
    }
    // Raised before painting, so listeners still see the part as unpainted.
    areaClick(true);

    const Vec2 world(View::Current().ScreenToWorld(Vec3(clickPosition, 0)));
    // Measures from the centre of each collider's bounds: for a tap at (2, 0), a centre at (0, 0)
    // is 2 away and beats one at (5, 0), which is 3 away. On a tie the first candidate wins.
    const auto nearest = std::ranges::min_element(candidates, {}, [&](const auto& candidate) {
        return glm::distance(Vec2(candidate.second->WorldBounds().Center()), world);
    });
    PicturePart* painted = nearest->first;
    // Must happen before the next colour is chosen, or SelectPictureParts would unselect the part
    // and empty it again.
    std::erase(_selectedPartsForColoring, painted);
    painted->Complete();
    std::erase(_partsToPaint, painted);

    if (_selectedPartsForColoring.empty())
        if (ColorButton* finished = _paletteView->SelectedButton()) {
            // Set before SelectUnpaintedButton, so the palette passes over this button and its
            // page can count as complete. That call raises select, which refills
            // _selectedPartsForColoring for the next colour. The pointer was taken beforehand
            // because SelectedButton changes during the call.
            finished->isCompleted = true;
            _paletteView->SelectUnpaintedButton();
            finished->CompleteAnimation();
        }
    if (_partsToPaint.empty())
        SafeCompleteAndNull(_pictureComplete);
}

Promise<> PictureController::Run() {
    // A picture that was painted while the task was spoken, or that has no parts, is done.
    if (_partsToPaint.empty())
        co_return;
    _pictureComplete.emplace();
    // A local promise is awaited, so the wait does not depend on _pictureComplete staying filled.
    const Promise<> done = _pictureComplete->promise;
    _paletteView->SelectUnpaintedButton();
    co_await done;
}

PicturePart* PictureController::GetHintPart() const {
    const ColorButton* selected = _paletteView->SelectedButton();
    if (!selected || !_currentPicture)
        return nullptr;
    PicturePart* best = nullptr;
    float bestArea = 0;
    for (const auto& part : _currentPicture->parts) {
        if (!part || part->colorName != selected->ColorName() || !part->TextMesh())
            continue;
        const Vec2 box = part->TextMesh()->box;
        // A box of 3 x 3 = 9 beats one of 4 x 2 = 8, and the first part wins a tie. As bestArea
        // starts at 0, a title with an empty box is not chosen, and the result can be null.
        if (const float area = box.x * box.y; area > bestArea) {
            best = part.Get();
            bestArea = area;
        }
    }
    return best;
}

} // namespace Ruridid::Coloring
