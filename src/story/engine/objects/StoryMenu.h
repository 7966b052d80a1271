#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/render/DrawScope.h"
#include "engine/scene/Config.h"
#include "engine/scene/Container.h"
#include "story/engine/chapter/StoryFork.h"
#include "story/engine/chapter/StoryScenario.h"

namespace Ruridid::Story {

class StoryBlackoutFx;
class StoryHero;

/// The timings that every close-view object shares.
class StoryUsefulObjectTweenConfig : public Config {
public:
    float BounceDuration() const { return _bounceDuration; }
    float MoveDuration() const { return _moveDuration; }
    float ClickDelay() const { return _clickDelay; }
    float HintScaleDuration() const { return _hintScaleDuration; }
    float HintScale() const { return _hintScale; }

private:
    float _bounceDuration = 0.2f;
    float _moveDuration = 0.2f;
    float _clickDelay = 0.2f;
    float _hintScaleDuration = 1;
    float _hintScale = 1.2f;

    BOOST_DESCRIBE_CLASS(StoryUsefulObjectTweenConfig, (Config), (), (),
                         (_bounceDuration, _moveDuration, _clickDelay, _hintScaleDuration, _hintScale))
};

class StoryUsefulObjectTweenConfigInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<StoryUsefulObjectTweenConfig> _object;

    BOOST_DESCRIBE_CLASS(StoryUsefulObjectTweenConfigInstaller, (Installer), (), (), (_object))
};

/// How a close-view object grows in, shrinks away, flies to whoever takes it, and pulses as a hint.
class StoryCloseViewObjectTween : public Component {
public:
    /// Remembers the designed scale and makes the object invisible.
    void SetDefault();
    Promise<> ShowAsync();
    Promise<> HideAsync();
    Promise<> MoveTo(Vec3 position);
    Promise<> Take(Vec3 targetPosition);
    Promise<> Hint();
    void ResetScale();

private:
    void OnDestroy() override;
    Promise<> MoveToTarget() { return MoveTo(_target); }

    Curve _bounceCurve = Curve(Ease::OutBack);
    Ease _moveEase = Ease::InOutQuad;
    Inject<StoryUsefulObjectTweenConfig> _tweenConfig;
    Vec3 _defaultScale{1};
    Vec3 _target{};

    BOOST_DESCRIBE_CLASS(StoryCloseViewObjectTween, (Component), (), (), (_bounceCurve, _moveEase, _tweenConfig))
};

/// An object that floats up in front of the blackout to be chosen.
class StoryCloseViewObject : public StoryClickableHighlightingObject {
public:
    void Show();
    Promise<> Hide();
    /// Flies to the position while shrinking away.
    Promise<> Take(Vec3 targetPosition);
    Promise<> RunHintAsync();
    Promise<> MoveTo(Vec3 position);
    void ResetScale();

private:
    void OnCreate() override;
    Promise<> ShowRun();

    Ref<StorySoundTrigger> _showSound, _hideSound;
    Ref<StoryCloseViewObjectTween> _animator;

    BOOST_DESCRIBE_CLASS(StoryCloseViewObject, (StoryClickableHighlightingObject), (), (),
                         (_showSound, _hideSound, _animator))
};

/// One content of a close view: its objects and the branches that they play.
class StoryCloseViewMenuTemplate : public Component {
public:
    const std::vector<Ref<StoryCloseViewObject>>& Objects() const { return _objects; }
    bool HasUnusedObjects() const { return !_objects.empty(); }
    bool HasIntroBranch() const { return bool(_introBranch); }
    StoryScenarioBranch& IntroBranch() const { return *_introBranch; }
    bool CloseAfterAnyChosen() const { return _closeAfterAnyChosen; }
    void RemoveObject(StoryCloseViewObject& object);
    void Clear() { _objects.clear(); }
    StoryScenarioBranch& GetRelatedBranch(const StoryCloseViewObject& object) const;
    void SetSortingOrder(SortingLayer layer, int order);

private:
    void OnCreate() override;

    std::vector<StoryClickObjectBranchPair> _pairs;
    Ref<StoryScenarioBranch> _introBranch;
    bool _closeAfterAnyChosen = false;
    std::vector<Ref<StoryCloseViewObject>> _objects;

    BOOST_DESCRIBE_CLASS(StoryCloseViewMenuTemplate, (Component), (), (), (_pairs, _introBranch, _closeAfterAnyChosen))
};

/// Pulses the menu's objects one after another.
class StoryCloseViewMenuHint : public StoryScenarioHint {
public:
    void SetObjects(std::vector<Ref<StoryCloseViewObject>> objects) { _objects = std::move(objects); }
    Promise<> Play() override;

protected:
    void OnCancel() override;

private:
    std::vector<Ref<StoryCloseViewObject>> _objects;

    BOOST_DESCRIBE_CLASS(StoryCloseViewMenuHint, (StoryScenarioHint), (), (), ())
};

/// The close view of a chapter: the scene darkens, the template's objects float up in a row, and the branch of the one
/// chosen plays; then the rest are offered again, or the view closes.
class StoryCloseViewMenu : public StoryScenarioBranch {
public:
    void SetModel(StoryCloseViewMenuTemplate& model);
    Promise<> Play() override;
    Promise<> ShowMenuAsync();
    Promise<> HideMenuAsync();
    void ShowAll();
    Promise<> HideAll();

    bool Active() const { return _active; }
    /// The branch of the object chosen last.
    Ref<StoryScenarioBranch> currentBranch;

private:
    void OnCreate() override;
    void Place(const std::vector<Ref<StoryCloseViewObject>>& objects) const;
    std::vector<Ref<StoryHero>> ActingHeroes() const;
    Promise<> MoveChosenToCentre() { return _chosen->MoveTo(Object().Position()); }

    bool _autoHide = true;
    float _betweenObjectsDistance = 7;
    Ref<StoryCloseViewMenuHint> _hint;
    /// Without any, the scene's hero and owl, which a chapter's template reaches only through the container.
    std::vector<Ref<StoryHero>> _actingHeroes;
    Inject<StoryHero> _hero{"hero"}, _speaker{"speaker"};
    Ref<SortingGroup> _menuSortingGroup;
    Inject<StoryBlackoutFx> _blackout;
    Ref<StoryCloseViewMenuTemplate> _model;
    Vec3 _gridCentre{};
    Ref<StoryCloseViewObject> _chosen;
    bool _active = false;

    BOOST_DESCRIBE_CLASS(StoryCloseViewMenu, (StoryScenarioBranch), (currentBranch), (),
                         (_autoHide, _betweenObjectsDistance, _hint, _actingHeroes, _hero, _speaker, _menuSortingGroup,
                          _blackout))
};

} // namespace Ruridid::Story
