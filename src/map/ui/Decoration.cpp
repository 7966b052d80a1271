#include "map/ui/Decoration.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/assets/Addressable.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {

void ThemedDecoration::Dress(SceneObject& root, std::string_view theme, int variant) {
    for (ThemedDecoration* piece : root.FindAllInChildren<ThemedDecoration>(Inactive::Include))
        piece->Load(Format(piece->_format, Utf8::ToLower(theme), variant % std::max(piece->_variants, 1)));
}

void ThemedPicture::Load(const std::string& address) {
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
    if (std::exchange(_followed, scrolled) == scrolled)
        return;
    const float shift = _period > 0 ? std::remainder(scrolled * _shift, _period) : scrolled * _shift;
    Object().SetLocalPosition(Vec2(_home + shift, Object().LocalPosition().y));
    Object().SetLocalAngle(scrolled * _turn);
}

} // namespace Ruridid
