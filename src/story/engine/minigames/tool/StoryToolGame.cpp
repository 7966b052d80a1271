/*
 * Keeps the state of a game in which a tool is picked and used on a target. A tapped tool reports
 * to the controller, which holds at most one active tool, updates the look of the others and then
 * announces the pick. The target waits for its click and shows one of its phase pictures, and the
 * comments choose a phrase by the pair of expected and used tool. The controller and the comments
 * both need their Initialize first: without it no picks are heard and no phrase is spoken.
 */
#include "story/engine/minigames/tool/StoryToolGame.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/UiAwaiting.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "story/engine/objects/StoryGlow.h"
#include "story/engine/objects/StorySound.h"

namespace Ruridid::Story::MiniGames::ToolGame {

void StoryToolGameTool::SetActive(bool value) {
    // The animator and the highlight are both optional, so a tool may show that it is active by
    // either, both or neither.
    if (_activeAnimator)
        _activeAnimator->SetValue(value);
    if (_highlight)
        _highlight->SetVisible(value);
}

void StoryToolGameTool::ChangeState() {
    if (_stateAnimator)
        _stateAnimator->Run();
}

void StoryToolGameTool::OnPointerClick(const PointerEvent&) {
    if (IsEnabled())
        picked(*this);
}

void StoryToolGameToolController::Initialize() {
    // The old list is unsubscribed before it is replaced, so repeated calls leave one handler on a
    // tool.
    for (const Ref<StoryToolGameTool>& tool : _toolList)
        tool->picked -= Bind(this, &StoryToolGameToolController::SetActiveTool);
    // Brings back tools that RemoveActiveTool took out. They stay disabled until
    // SetToolsEnabled(true) reaches them through the list.
    _toolList = _tools;
    _activeTool = nullptr;
    for (const Ref<StoryToolGameTool>& tool : _toolList)
        tool->picked += Bind(this, &StoryToolGameToolController::SetActiveTool);
}

void StoryToolGameToolController::OnDestroy() {
    for (const Ref<StoryToolGameTool>& tool : _toolList)
        if (tool)
            tool->picked -= Bind(this, &StoryToolGameToolController::SetActiveTool);
}

void StoryToolGameToolController::SetToolsEnabled(bool value) {
    for (const Ref<StoryToolGameTool>& tool : _toolList)
        tool->SetEnabled(value);
}

void StoryToolGameToolController::SetActiveTool(StoryToolGameTool& pickedTool) {
    // Picking the active tool again changes nothing and announces nothing.
    if (_activeTool.Get() == &pickedTool)
        return;
    _activeTool = &pickedTool;
    for (const Ref<StoryToolGameTool>& tool : _toolList)
        tool->SetActive(tool == _activeTool);
    // Announced last, so a listener already finds the new tool active.
    toolPicked();
}

void StoryToolGameToolController::ClearToolSlot() {
    if (!_activeTool)
        return;
    // The tool stays in the list and may be picked again at once, since SetActiveTool no longer
    // sees it as the active one.
    _activeTool->SetActive(false);
    _activeTool = nullptr;
}

void StoryToolGameToolController::RemoveActiveTool() {
    if (!_activeTool)
        return;
    // Out of the list, the tool is skipped by later SetToolsEnabled calls and so cannot be woken
    // by them. The active reference is cleared last because the steps before it still need it.
    std::erase(_toolList, _activeTool);
    _activeTool->picked -= Bind(this, &StoryToolGameToolController::SetActiveTool);
    _activeTool->SetEnabled(false);
    _activeTool->SetActive(false);
    _activeTool = nullptr;
}

Collider& StoryToolGameTarget::Collision() const {
    return Object().Get<Collider>();
}

void StoryToolGameTarget::OnCreate() {
    if (!_phaseSprites.empty())
        _renderer->image = _phaseSprites.front();
}

Promise<> StoryToolGameTarget::WaitClick() {
    // The qualified name is needed: the member function of the same name would hide the free one.
    // The highlight is not turned on here, so a caller that wants it lit calls Highlight first.
    co_await Ruridid::WaitClick(Collision());
    _clickSound->Play();
    RunPromise(Object(), Bind(_clickAnimator.Get(), &StoryClickAnimator::PlayAsync));
    _highlight->SetVisible(false);
}

void StoryToolGameTarget::SetState(int index) {
    // An index out of range leaves both picture and glow as they were: with three pictures, 0 to 2
    // are accepted and 3 is ignored.
    if (index < 0 || index >= int(_phaseSprites.size()))
        return;
    _highlight->ClearGlowData();
    _renderer->image = _phaseSprites[size_t(index)];
}

void StoryToolGameTarget::Highlight() {
    _highlight->SetVisible(true);
}

const Picture* StoryToolGameTarget::ShownPicture() const {
    return _renderer->image.get();
}

void StoryToolGameComments::Initialize(StoryMiniGameCommentProvider& provider) {
    _provider = &provider;
}

const StoryToolGameComment* StoryToolGameComments::Find(std::string_view expectedTool,
                                                        std::string_view usedTool) const {
    // The first match wins, so a later entry for the same pair of tools is never reached. The
    // result points into the stored comments and not to a copy.
    for (const StoryToolGameComment& comment : _comments)
        if (comment.ExpectedTool() == expectedTool && comment.UsedTool() == usedTool)
            return &comment;
    return nullptr;
}

Promise<> StoryToolGameComments::GiveComment(std::string expectedTool, std::string usedTool) {
    const StoryToolGameComment* comment = Find(expectedTool, usedTool);
    // A pair without a comment is no error: nothing is spoken and an empty promise is returned.
    if (!comment || !_provider)
        return {};
    Promise<> spoken = _provider->PlayPhraseAsync(comment->CommentPhrase());
    // StopPhrase is tied to the very promise that the caller receives.
    spoken.WithTerminate(Bind(_provider.Get(), &StoryMiniGameCommentProvider::StopPhrase));
    return spoken;
}

} // namespace Ruridid::Story::MiniGames::ToolGame
