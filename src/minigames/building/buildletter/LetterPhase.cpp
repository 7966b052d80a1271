/*
 * Runs the round in which loose pieces of a letter are dragged into its slots. CreatePrefabs
 * copies the slot and piece templates, numbers both sides alike and dresses the pieces from one
 * sprite set; the controller keeps the results, so its Initialize has to finish before Run. Run
 * opens one slot at a time. A drop goes from the piece's receiver callback to the slot's CheckId,
 * whose fill promise wakes the loop, while the piece's inserted event makes the pack lock the
 * pieces that are left until the next slot opens.
 */
#include "minigames/building/buildletter/LetterPhase.h"

#include "core/animation/BoolAnimator.h"
#include "core/animation/TriggerAnimator.h"
#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentRecords.h"
#include "data/content/ContentUnit.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/text/Text.h"
#include "kit/dragdrop/DragDropReceivers.h"
#include "minigames/building/buildletter/spritechange/LetterSprites.h"
#include "minigames/framework/MinigameEvents.h"
#include "minigames/framework/hints/TapAndDragHints.h"
#include "shell/assets/Addressable.h"
#include "shell/audio/TovuAudio.h"
#include "shell/audio/TovuAudioSource.h"

namespace Ruridid::Minigames::BuildLetter {

using namespace SpriteChangeSystem;

namespace {

/// Loads a template once for the holder's life.
Template& LoadTemplate(std::map<std::string, std::shared_ptr<Template>>& loaded, const std::string& address,
                       std::string_view owner) {
    // The lookup makes an empty entry for a new address, so "not loaded yet" shows as a null
    // pointer here and not as a missing key.
    std::shared_ptr<Template>& kept = loaded[address];
    if (!kept)
        kept = Addressables::Load<Template>(address);
    if (!kept) {
        // Takes out the empty entry made by the lookup above, so that an address without a
        // template leaves nothing in the map.
        loaded.erase(address);
        throw ContentError(Format("{0} has no template '{1}'", owner, address));
    }
    return *kept;
}

} // namespace

void SweetExplosionEffect::SetMaterial(std::shared_ptr<Material> material) {
    _effect->material = std::move(material);
}

void SweetExplosionEffect::PlayAt(Vec3 position) {
    _effect->Stop();
    Object().SetPosition(position);
    _effect->Play();
}

Collider& LetterPartSlot::GetCollider() const {
    return Object().Get<Collider>();
}

Promise<> LetterPartSlot::Show() {
    co_await _animator->SetValueAsync(true);
}

void LetterPartSlot::Hide() {
    _animator->SetValue(false);
}

void LetterPartSlot::SetActive(bool active) {
    GetCollider().SetEnabled(active);
}

// More than a question: a matching id completes the fill promise at once. Piece 3 asked of slot 2
// gets false, and the slot goes on waiting.
bool LetterPartSlot::CheckId(int partId) {
    if (partId != _id)
        return false;
    OnFilled();
    return true;
}

// Ids follow the order of offering, 0, 1, 2 and so on, unless a slot has an _overrideId other than
// -1. The pieces are numbered by the same rule, and the match in CheckId rests on that.
void LetterSlotsPack::Initialize() {
    for (size_t i = 0; i < _slotsOrder.size(); ++i)
        _slotsOrder[i]->SetId(int(i));
}

Promise<> LetterPartViewAnimator::SetVisible(bool visible) {
    co_await _visibleAnimator->SetValueAsync(visible);
}

Promise<> LetterPartViewAnimator::Insert() {
    co_await _insertAnimator->RunAsync();
}

void LetterPartView::OnCreate() {
    _receivers->checkReceiverCallback += Bind(this, &LetterPartView::CheckReceiverCallback);
}

// Has to answer at once with a bool, so the insertion is started as a flow of its own and not
// awaited. By then CheckId has already filled the slot.
bool LetterPartView::CheckReceiverCallback(const DragDropReceiverEventArgs& e) {
    // A drop with no receiver and a drop on an object without a slot both end as null here and are
    // refused.
    auto* slot = e.receiver ? dynamic_cast<ILetterSlot*>(e.receiver->Object().Find<LetterPartSlot>()) : nullptr;
    if (!slot || !slot->CheckId(_id))
        return false;
    RunPromise(*this, Bind(this, &LetterPartView::OnInsert));
    return true;
}

// Drag and collider go off before the first wait, so the piece cannot be picked up again while its
// insert animation plays.
Promise<> LetterPartView::OnInsert() {
    SetDragActive(false);
    SetColliderActive(false);
    inserted(*this);
    co_await _animator->Insert();
    // The drag position stays on until the animation has ended. The pack has dropped this piece
    // from its active list by now, so its SetPartsActive no longer reaches it.
    SetDragPositionActive(false);
}

void LetterPartView::SetDragActive(bool active) {
    _dragDrop->SetEnabled(active);
}

void LetterPartView::SetDragPositionActive(bool active) {
    _dragDropPosition->SetEnabled(active);
}

void LetterPartView::SetColliderActive(bool active) {
    Object().Get<Collider>().SetEnabled(active);
}

Promise<> LetterPartView::Show() {
    co_await _animator->SetVisible(true);
}

// Run once for a copy: a second call would list each piece twice in _activeParts and bind the
// handler again.
void LetterPartsPack::Initialize() {
    for (size_t i = 0; i < _parts.size(); ++i) {
        _activeParts.push_back(_parts[i]);
        _parts[i]->inserted += Bind(this, &LetterPartsPack::OnPartInserted);
        _parts[i]->SetId(int(i));
    }
}

Promise<> LetterPartsPack::Show() {
    _showAudio->Play();
    std::vector<PromiseFunction> shows;
    for (const auto& part : _parts)
        shows.push_back(Bind(part.Get(), &LetterPartView::Show));
    co_await PromiseAll(Object(), shows);
}

// Walks _activeParts and not _parts, so a piece already in its slot keeps the state that OnInsert
// gave it when the next slot unlocks the others.
void LetterPartsPack::SetPartsActive(bool value) {
    for (const auto& part : _activeParts) {
        part->SetColliderActive(value);
        part->SetDragActive(value);
        part->SetDragPositionActive(value);
    }
}

// Searches placed pieces as well as loose ones. If an override gives two pieces the same id, the
// earlier one in _parts is returned.
SceneObject& LetterPartsPack::GetPartTransformById(int id) const {
    for (const auto& part : _parts)
        if (part->Id() == id)
            return part->Object();
    throw InvalidOperationError(Format("Part with index {0} not found", id));
}

void LetterPartsPack::SetPartsParent(SceneObject& parent) {
    for (const auto& part : _parts)
        part->Object().SetParent(&parent);
}

void LetterPartsPack::OnPartInserted(LetterPartView& part) {
    part.inserted -= Bind(this, &LetterPartsPack::OnPartInserted);
    // The piece leaves the list before the rest are locked; otherwise the next call would switch
    // off its drag position in the middle of its insert animation.
    std::erase(_activeParts, Ref(&part));
    SetPartsActive(false);
}

void LetterTextView::SetLetter(const Letter& letter) {
    _text->SetText(letter.GetValue());
    _audio->clip = letter.GetAudioClip();
}

Promise<> LetterTextView::ShowAsync() {
    co_await _visibleAnimator->SetValueAsync(true);
    // A letter without a clip is still shown for its full time, only unspoken.
    if (_audio->clip) {
        // A short task that the child asked for as the cake was finished is said to its end first; and the letter,
        // short as a touched word, is in turn let finish by the speaker.
        co_await _tovuAudio->LetVoiceFinish();
        _tovuAudio->PlayBriefVoice(_audio->clip);
    }
    // The voice started above is not awaited, so the delay counts from its start and a long clip
    // does not keep the letter up.
    co_await Timeline::Delay(_showDuration);
    co_await _visibleAnimator->SetValueAsync(false);
}

void LetterTextView::ShowFinish() {
    _finishAnimator->Run();
}

// "Hint.prefab" and "Hint" give the same address. One suffix at most is cut off, and only at the
// end of the name.
std::string MyAddressablePrefabFactory::AddressOf(std::string_view assetName) const {
    constexpr std::string_view kSuffix = ".prefab";
    if (assetName.ends_with(kSuffix))
        assetName.remove_suffix(kSuffix.size());
    return AddressBuilder::Build(_groupName, assetName);
}

// A failed load throws before the map is touched, so an address found in _loaded has a template
// behind it, and later copies of it need no loading.
Promise<Ref<SceneObject>> MyAddressablePrefabFactory::CopyAsync(std::string assetName, SceneObject& root) {
    const Ref<SceneObject> parent(&root);
    const std::string address = AddressOf(assetName);
    if (!_loaded.contains(address)) {
        std::shared_ptr<Template> loaded = co_await Addressables::LoadAsync<Template>(address);
        if (!loaded)
            throw ContentError(Format("{0} has no template '{1}'", Describe(), address));
        _loaded[address] = std::move(loaded);
    }
    co_return _loaded[address]->Root().Instantiate(*parent);
}

Promise<BuildLetterInstances> BuildLetterPrefabsFactory::CreatePrefabs(std::string letter) {
    const LetterPrefabCouple& couple = _letterPrefabsDatabase->GetPrefabs(letter);
    const std::string owner = Format("{0}, letter {1}", Describe(), letter);
    SceneObject& slotsObject = LoadTemplate(_loaded, couple.SlotsPack(), owner).Root().Instantiate(*_slotsRoot);
    LetterSlotsPack& slots = slotsObject.Get<LetterSlotsPack>();
    slots.Initialize();
    SceneObject& partsObject = LoadTemplate(_loaded, couple.PartsPack(), owner).Root().Instantiate(*_partsRoot);
    LetterPartsPack& parts = partsObject.Get<LetterPartsPack>();
    parts.Initialize();
    // Run looks up a piece for each slot by its id, so the counts must agree: 4 slots with 3
    // pieces are refused here and not halfway through the round.
    if (slots.Slots().size() != size_t(parts.PartsCount()))
        throw InvalidOperationError("Parts and slots counts doesnt match");
    if (parts.PartsCount() == 0)
        throw InvalidOperationError(Format("Letter {0} has no pieces", letter));

    const Ref<LetterPartsPack> pack(&parts);
    // One set is chosen for the whole letter, so that all its pieces and both explosion effects
    // come from the same style.
    LetterSpriteLineSet& set = _style->GetRandomSetFor(parts);
    const std::shared_ptr<Material> material = co_await set.LoadMaterial();
    _explosionEffect->SetMaterial(material);
    _biteExplosionEffect->SetMaterial(material);
    // Pictures are loaded one after another, each by the part type of its view. The instances are
    // returned only after the last is set, so no undressed piece reaches the controller.
    for (LetterPartSpriteView* view : LetterPanelPartsSpriteStyle::SpriteViews(*pack)) {
        const Ref<LetterPartSpriteView> kept(view);
        std::shared_ptr<Picture> sprite = co_await set.LoadSprite(kept->PartType());
        kept->SetupSprite(std::move(sprite));
    }
    co_return BuildLetterInstances(slots, *pack, *_explosionEffect);
}

// The fields are set only after the factory has succeeded; if it throws, they stay as they were
// and the text view is not given the letter.
Promise<> LetterPhaseController::Initialize(Letter& letter) {
    const BuildLetterInstances instances = co_await _prefabsFactory->CreatePrefabs(letter.GetValue());
    _parts = instances.Parts;
    _slots = instances.Slots;
    _explosionEffect = instances.ExplosionEffect;
    _textView->SetLetter(letter);
}

Promise<> LetterPhaseController::Run() {
    co_await _textView->ShowAsync();
    co_await _parts->Show();
    _eventBus->Send(StartRoundArgs{2, 3});
    // A slot takes drops only during its own turn. With slots 0, 1 and 2, piece 2 dropped on slot
    // 0 is refused by CheckId, and the loop keeps waiting for piece 0.
    for (const Ref<LetterPartSlot> slot : _slots->Slots()) {
        co_await slot->Show();
        slot->SetActive(true);
        // Needed for each slot, not just the first, because every insertion locks all the pieces
        // that are left.
        _parts->SetPartsActive(true);
        SendDragHint(_parts->GetPartTransformById(slot->Id()), slot->Object());
        // Wakes when the slot is filled, not when the piece has settled: the insert animation runs
        // on in the piece's own flow while the slot is closed and the burst plays.
        co_await slot->WaitFill();
        StopDragHint();
        slot->SetActive(false);
        slot->Hide();
        _explosionEffect->PlayAt(slot->Position());
    }
    _parts->SetPartsParent(*_letterPartsConstruction);
    _eventBus->Send(SuccessArgs{true, true});
    _eventBus->Send(CompleteRoundArgs{2, 3});
}

// Only the first call sends anything. _hintShown is not cleared afterwards, so the hint belongs to
// the first slot and later ones come without it.
void LetterPhaseController::SendDragHint(SceneObject& source, SceneObject& target) {
    if (_hintShown)
        return;
    _eventBus->Send(Archaeologist::RunDragHintArgs{&source, &target});
    _hintShown = true;
}

// Does not look at _hintShown, so it is sent after every filled slot, even when no hint was
// started for it.
void LetterPhaseController::StopDragHint() {
    _eventBus->Send(Archaeologist::StopDragHintArgs{});
}

} // namespace Ruridid::Minigames::BuildLetter
