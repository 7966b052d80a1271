#include "story/engine/chapter/StoryScenario.h"

#include "core/async/Timeline.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/App.h"
#include "engine/scene/ObjectLoader.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story {

void StoryScenarioBranch::EndBranch() {
    _isEnded = true;
    ended();
}

Promise<> StoryScenarioEmptyBranch::Play() {
    co_await Timeline::SkipFrame();
}

Promise<> StoryScenario::PlayScenarioAsync() {
    PlayBackgroundSound();
    // A chapter that the book cuts off is never resumed, so its sounds are stopped when that happens.
    Promise<> outline = PlayOutline();
    outline.WithTerminate(Bind(this, &StoryScenario::StopBackgroundSound));
    co_await outline;
    StopBackgroundSound();
}

Promise<> StoryScenario::PlayOutline() {
    co_await _startBranch->Play();
    co_await PlaySequence();
    co_await _exitBranch->Play();
}

void StoryScenario::PlayBackgroundSound() {
    if (_backgroundMusic)
        _backgroundMusic->Play();
    if (_backgroundSound)
        _backgroundSound->Play();
}

void StoryScenario::StopBackgroundSound() {
    if (_backgroundMusic)
        _backgroundMusic->Stop();
    if (_backgroundSound)
        _backgroundSound->Stop();
}

void StoryScenario::SetBackgroundMusic(StorySoundTrigger& music) {
    _backgroundMusic = &music;
}

Promise<Ref<StoryScenario>> CreateChapter(Ref<SceneObject> prototype, Ref<SceneObject> parent) {
    co_await Timeline::SkipFrame();
    // A chapter is not made while a dialog holds the game still, or the words that it starts with would play over the
    // dialog's question.
    while (Time::StopsHeld() > 0)
        co_await Timeline::SkipFrame();
    if (!prototype)
        throw ContentError("a story chapter's factory has no template");
    SceneObject& chapter = prototype->Instantiate(*parent);
    co_return chapter.Find<StoryScenario>();
}

Promise<> StoryDelayScenario::PlaySequence() {
    co_await Timeline::Delay(_delay);
}

Promise<Ref<StoryScenario>> StoryScenarioAddressFactory::CreateStoryScenario() {
    if (!_loaded)
        _loaded = Assets::Current().TryLoad<Template>(_template);
    if (!_loaded)
        throw ContentError(Format("there is no chapter template '{0}'", _template));
    co_return co_await CreateChapter(&_loaded->Root(), &Object());
}

} // namespace Ruridid::Story
