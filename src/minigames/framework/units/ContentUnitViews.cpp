/*
 * Connects content units to what the child sees and hears: pictures, text and speech on touch. The
 * views that show a unit write it at once, while the speakers store its clips and play them at a
 * later touch. A null unit empties a view or leaves a speaker without a clip.
 */
#include "minigames/framework/units/ContentUnitViews.h"

#include "core/async/PromiseExtension.h"
#include "core/async/Timeline.h"
#include "data/content/ContentUnit.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void ContentUnitSpriteView::Validate() {
    Object().Get<Sprite>();
}

void ContentUnitSpriteView::SetContentUnit(IContentUnit* contentUnit) {
    Object().Get<Sprite>().image = contentUnit ? contentUnit->GetSprite() : nullptr;
}

void ContentUnitTextView::Validate() {
    Object().Get<Text>();
}

void ContentUnitTextView::SetContentUnit(IContentUnit* contentUnit) {
    Object().Get<Text>().SetText(contentUnit ? contentUnit->GetValue() : "");
}

void ContentUnitsTextView::Validate() {
    Object().Get<Text>();
}

void ContentUnitsTextView::SetContentUnits(const std::vector<IContentUnit*>& contentUnits) {
    std::string line;
    // Nulls are skipped without leaving a comma, so "a", null, "b" gives "a,b". With no units the
    // text is cleared.
    for (const IContentUnit* unit : contentUnits)
        if (unit)
            line += (line.empty() ? "" : ",") + unit->GetValue();
    Object().Get<Text>().SetText(line);
}

void ContentUnitSpeaker::SetContentUnit(IContentUnit* contentUnit) {
    _clip = contentUnit ? contentUnit->GetAudioClip() : nullptr;
}

// With _checkChanelFree off, the channel is not asked and the word is started even while it is
// busy.
void ContentUnitSpeaker::OnPointerDown(const PointerEvent&) {
    // A touched word is short: a task that a mistake starts right after it lets it finish.
    if (!_checkChanelFree || !_tovuAudio->IsVoiceChannelBusy())
        _tovuAudio->PlayBriefVoice(_clip);
}

void ContentUnitLetterSpeaker::SetContentUnit(IContentUnit* contentUnit) {
    // Names the same method that a touch runs, so the old unit's remaining sounds are not said
    // after the new one is set.
    CancelPromise(Object(), Bind(this, &ContentUnitLetterSpeaker::PlayLetterAsync));
    _clips.clear();
    // A letter with three sounds gives three clips, any other unit one. The cast of a null unit is
    // null too, so both branches are passed over and _clips stays empty.
    if (const auto* letter = dynamic_cast<const Letter*>(contentUnit)) {
        for (const LetterSound* sound : letter->GetLetterSounds())
            _clips.push_back(sound->GetAudioClip());
    } else if (contentUnit) {
        _clips.push_back(contentUnit->GetAudioClip());
    }
}

void ContentUnitLetterSpeaker::OnPointerDown(const PointerEvent&) {
    RunPromise(Object(), Bind(this, &ContentUnitLetterSpeaker::PlayLetterAsync));
}

Promise<> ContentUnitLetterSpeaker::PlayLetterAsync() {
    // A copy, so that the loop does not depend on _clips, which SetContentUnit refills.
    const auto clips = _clips;
    for (size_t i = 0; i < clips.size(); ++i) {
        // The pause falls between clips only: three clips have two pauses, and a single one plays
        // without delay.
        if (i > 0)
            co_await Timeline::Delay(_delay);
        co_await _tovuAudio->PlayVoiceAsync(clips[i]);
    }
}

} // namespace Ruridid
