/*
 * Offers a row of objects over a darkened scene and plays the branch of the one that is picked,
 * round after round until none is left or the template closes after one. The menu drives the
 * order, the template holds the objects still on offer and their branches, and each object passes
 * its movements to a tween component. SetModel must come before Play and before the show and hide
 * calls, which read the template too. Hints pulse the objects while the menu waits and are stopped
 * before the choice is acted on.
 */
#include "story/engine/objects/StoryMenu.h"

#include "core/async/Timeline.h"
#include "core/async/TweenAwaiter.h"
#include "engine/animation/Tween.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story {

void StoryUsefulObjectTweenConfigInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_object);
}

// Must run once, before the first show: a second call on the shrunken object would remember a
// scale of zero, and ShowAsync would grow it to nothing.
void StoryCloseViewObjectTween::SetDefault() {
    _defaultScale = Object().LocalScale();
    Object().SetLocalScale(Vec3(0));
}

Promise<> StoryCloseViewObjectTween::ShowAsync() {
    co_await Tween::Scale(Object(), _defaultScale, _tweenConfig->BounceDuration()).SetEase(_bounceCurve);
}

Promise<> StoryCloseViewObjectTween::HideAsync() {
    co_await Tween::Scale(Object(), Vec3(0), _tweenConfig->MoveDuration()).SetLate();
}

Promise<> StoryCloseViewObjectTween::MoveTo(Vec3 position) {
    co_await Tween::Move(Object(), position, _tweenConfig->MoveDuration()).SetEase(_moveEase);
}

Promise<> StoryCloseViewObjectTween::Take(Vec3 targetPosition) {
    co_await Timeline::Delay(_tweenConfig->ClickDelay());
    // Kept in a field because the bound MoveToTarget takes no argument. Flight and shrinking then
    // run together, both for MoveDuration.
    _target = targetPosition;
    co_await PromiseAll(Object(), {Bind(this, &StoryCloseViewObjectTween::MoveToTarget),
                                   Bind(this, &StoryCloseViewObjectTween::HideAsync)});
}

Promise<> StoryCloseViewObjectTween::Hint() {
    // By default one second up to 1.2 times the present scale, then one second back to the
    // designed one.
    const float seconds = _tweenConfig->HintScaleDuration();
    co_await Tween::Scale(Object(), Object().LocalScale() * _tweenConfig->HintScale(), seconds);
    co_await Tween::Scale(Object(), _defaultScale, seconds);
}

void StoryCloseViewObjectTween::ResetScale() {
    // The tweens go first, since one still running would overwrite the scale set here.
    Tween::KillAll(Object());
    Object().SetLocalScale(_defaultScale);
}

void StoryCloseViewObjectTween::OnDestroy() {
    Tween::KillAll(Object());
}

void StoryCloseViewObject::OnCreate() {
    _animator->SetDefault();
}

void StoryCloseViewObject::Show() {
    _showSound->Play();
    RunPromise(Object(), Bind(this, &StoryCloseViewObject::ShowRun));
}

Promise<> StoryCloseViewObject::ShowRun() {
    co_await _animator->ShowAsync();
}

Promise<> StoryCloseViewObject::Hide() {
    _hideSound->Play();
    co_await _animator->HideAsync();
}

Promise<> StoryCloseViewObject::Take(Vec3 targetPosition) {
    _hideSound->Play();
    co_await _animator->Take(targetPosition);
}

Promise<> StoryCloseViewObject::RunHintAsync() {
    co_await _animator->Hint();
}

Promise<> StoryCloseViewObject::MoveTo(Vec3 position) {
    co_await _animator->MoveTo(position);
}

void StoryCloseViewObject::ResetScale() {
    _animator->ResetScale();
}

void StoryCloseViewMenuTemplate::OnCreate() {
    // _objects is the list still on offer and shrinks with each choice; _pairs stays whole, so
    // GetRelatedBranch still finds the branch of a removed object.
    for (const StoryClickObjectBranchPair& pair : _pairs) {
        auto* object = dynamic_cast<StoryCloseViewObject*>(&pair.ClickableObject());
        if (!object)
            throw ContentError(
                Format("{0}: {1} is no close-view object", Object().Path(), pair.ClickableObject().Object().Path()));
        _objects.emplace_back(object);
    }
}

void StoryCloseViewMenuTemplate::RemoveObject(StoryCloseViewObject& object) {
    const auto found = std::ranges::find_if(_objects, [&](const auto& each) { return each.Get() == &object; });
    if (found != _objects.end())
        _objects.erase(found);
}

StoryScenarioBranch& StoryCloseViewMenuTemplate::GetRelatedBranch(const StoryCloseViewObject& object) const {
    for (const StoryClickObjectBranchPair& pair : _pairs)
        if (&pair.ClickableObject() == &object)
            return pair.RelatedBranch();
    throw ContentError(Format("{0} has no branch for {1}", Object().Path(), object.Object().Path()));
}

void StoryCloseViewMenuTemplate::SetSortingOrder(SortingLayer layer, int order) {
    auto& group = Object().Get<SortingGroup>();
    group.layer = layer;
    group.order = order;
}

Promise<> StoryCloseViewMenuHint::Play() {
    // Walks a copy, because SetObjects may replace the list while a pulse is awaited.
    for (const Ref<StoryCloseViewObject>& object : std::vector(_objects))
        if (object)
            co_await object->RunHintAsync();
}

void StoryCloseViewMenuHint::OnCancel() {
    // A pulse cut off midway would otherwise leave its object enlarged.
    for (const Ref<StoryCloseViewObject>& object : _objects)
        if (object)
            object->ResetScale();
}

void StoryCloseViewMenu::OnCreate() {
    _gridCentre = Object().Position();
}

void StoryCloseViewMenu::SetModel(StoryCloseViewMenuTemplate& model) {
    _model = &model;
    // With the menu group at order 10, the objects draw at 11 and the acting heroes, raised in
    // ShowMenuAsync, at 12.
    model.SetSortingOrder(_menuSortingGroup->layer, _menuSortingGroup->order + 1);
}

void StoryCloseViewMenu::Place(const std::vector<Ref<StoryCloseViewObject>>& objects) const {
    const float count = float(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        // Centres the row: at distance 7, three objects stand at -7, 0 and 7 from the centre, two
        // at -3.5 and 3.5, and a single one at 0.
        const float x = _betweenObjectsDistance * float(i) - _betweenObjectsDistance * 0.5f * (count - 1);
        objects[i]->Object().SetPosition(_gridCentre + Vec3(x, 0, 0));
    }
}

void StoryCloseViewMenu::ShowAll() {
    Place(_model->Objects());
    for (const Ref<StoryCloseViewObject>& object : std::vector(_model->Objects()))
        object->Show();
}

Promise<> StoryCloseViewMenu::HideAll() {
    std::vector<PromiseFunction> hides;
    for (const Ref<StoryCloseViewObject>& object : _model->Objects())
        hides.emplace_back(Bind(object.Get(), &StoryCloseViewObject::Hide));
    co_await PromiseAll(Object(), hides);
}

std::vector<Ref<StoryHero>> StoryCloseViewMenu::ActingHeroes() const {
    if (!_actingHeroes.empty())
        return _actingHeroes;
    return {_hero.Get(), _speaker.Get()};
}

Promise<> StoryCloseViewMenu::ShowMenuAsync() {
    if (_active)
        co_return;
    for (const Ref<StoryHero>& hero : ActingHeroes())
        hero->SetSortingGroup(_menuSortingGroup->order + 2, _menuSortingGroup->layer);
    co_await _blackout->SetVisible(true);
    ShowAll();
    if (_model->HasIntroBranch())
        co_await _model->IntroBranch().Play();
    _active = true;
}

Promise<> StoryCloseViewMenu::HideMenuAsync() {
    // Play empties the list before it closes the menu, so objects are hidden here only when the
    // call comes while some are still on offer.
    if (_model->HasUnusedObjects())
        co_await HideAll();
    co_await _blackout->SetVisible(false);
    for (const Ref<StoryHero>& hero : ActingHeroes())
        hero->SetDefaultSortingGroup();
    _active = false;
}

Promise<> StoryCloseViewMenu::Play() {
    if (!_model)
        throw ContentError(Format("{0} plays with no template set", Object().Path()));
    co_await ShowMenuAsync();
    while (_model->HasUnusedObjects()) {
        ShowAll();
        _hint->SetObjects(_model->Objects());
        _hint->Run();
        const Ref<StoryCloseViewObject> chosen = co_await PromiseAnyGetResult(&Object(), _model->Objects());
        _hint->Stop();
        // Removed before HideAll, which walks the same list, so that the chosen object stays in
        // sight while the others go.
        _model->RemoveObject(*chosen);
        if (_model->HasUnusedObjects()) {
            _chosen = chosen;
            co_await PromiseAll(Object(), {Bind(this, &StoryCloseViewMenu::HideAll),
                                           Bind(this, &StoryCloseViewMenu::MoveChosenToCentre)});
        }
        currentBranch = &_model->GetRelatedBranch(*chosen);
        co_await currentBranch->Play();
        if (_model->CloseAfterAnyChosen()) {
            // The rest were hidden above; emptying the list keeps HideMenuAsync from hiding them
            // again.
            _model->Clear();
            break;
        }
    }
    // Without auto-hide the menu stays active, and ShowMenuAsync returns at once until
    // HideMenuAsync is called.
    if (_autoHide)
        co_await HideMenuAsync();
    EndBranch();
}

} // namespace Ruridid::Story
