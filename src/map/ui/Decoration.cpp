/*
 * Fills copies of a template with assets chosen by theme, and moves scenery along with the scroll.
 * Dress builds an address for each piece and passes it to that piece's Load: a picture shows it at
 * once or keeps it until its rectangle is near, and a voice keeps its clip for the next tap.
 * ScrollFollower works apart from these, reading the scroll late in each frame.
 */
#include "map/ui/Decoration.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/scene/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/assets/Addressable.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void ThemedDecoration::Dress(SceneObject& root, std::string_view theme, int variant) {
    // The remainder wraps the variant: with 3 variants, number 4 loads number 1. A count of 0 is
    // taken as 1, which avoids a division by zero.
    for (ThemedDecoration* piece : root.FindAllInChildren<ThemedDecoration>(Inactive::Include))
        piece->Load(Format(piece->_format, Utf8::ToLower(theme), variant % std::max(piece->_variants, 1)));
}

void ThemedPicture::Load(const std::string& address) {
    if (!_whenNear || _isNear)
        return Show(address);
    // Before the frame's layout every house of the street stands where the first one does, so whether it is near is
    // asked only once the frame has been laid out, and before it is drawn; after that the manager tells.
    if (!_rect) {
        // Once found, `_rect` also keeps a second Load from subscribing again; that call only
        // replaces the waiting address.
        _rect = Object().FindInParents<UiRect>();
        if (!_rect || !_rectsVisibleManagers)
            throw ContentError(
                "A themed picture that waits until it is near needs a rectangle and a visibility manager");
        App::Current().On(FramePhase::BeforeRender) += Bind(this, &ThemedPicture::LaidOut);
    }
    _waiting = address;
}

void ThemedPicture::LaidOut() {
    // Unsubscribed first, so the check is made for one frame only.
    App::Current().On(FramePhase::BeforeRender) -= Bind(this, &ThemedPicture::LaidOut);
    if (const Camera* camera = Camera::Main(); camera && IsWithinReach(*_rect, camera->GetView(), Reach()))
        BecameVisible();
    else
        _rectsVisibleManagers->Add(*this, VisibleRectPriority::Medium);
}

void ThemedPicture::BecameVisible() {
    // Only the first call shows the waiting picture. `_isNear` then stays true, so a later Load
    // shows its picture directly.
    if (!std::exchange(_isNear, true) && !_waiting.empty())
        Show(std::exchange(_waiting, {}));
}

void ThemedPicture::Show(const std::string& address) {
    if (std::shared_ptr<Picture> picture = Addressables::Load<Picture>(address))
        Object().Get<Image>().image = std::move(picture);
}

void ThemedVoice::OnCreate() {
    Object().Get<Button>().click += Bind(this, [this] {
        _tovuAudio->StopVoiceChannel();
        _tovuAudio->PlayVoice(_clip);
    });
}

void ThemedVoice::Load(const std::string& address) {
    if (std::shared_ptr<AudioClip> clip = Addressables::Load<AudioClip>(address))
        _clip = std::move(clip);
}

void ScrollFollower::OnLateUpdate() {
    float scrolled = _contents.empty() ? Object().Parent()->Position().x : 0;
    for (const Ref<UiRect>& content : _contents)
        scrolled += content->AnchoredPosition().x;
    // `_followed` starts empty and so differs from any number, which places the object on the
    // first frame even at a scroll of 0.
    if (std::exchange(_followed, scrolled) == scrolled)
        return;
    // The remainder lies within half a period either side of 0: with a period of 100, a shift of
    // 130 becomes 30 and one of 170 becomes -30. The layer never strays far from home, and looks
    // the same because it repeats.
    const float shift = _period > 0 ? std::remainder(scrolled * _shift, _period) : scrolled * _shift;
    Object().SetLocalPosition(Vec2(_home + shift, Object().LocalPosition().y));
    Object().SetLocalAngle(scrolled * _turn);
}

} // namespace Ruridid
