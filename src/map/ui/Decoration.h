#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Inject.h"
#include "map/visibility/RectsVisibleManager.h"

namespace Ruridid {

class AudioClip;
class Button;
class TovuAudio;
class UiRect;

/// A piece of a template that differs with what the copy shows: a category, a lesson. Its asset's address is `_format`
/// with the theme, in lower case, as "{0}" and a number below `_variants` as "{1}". A missing asset changes nothing.
class ThemedDecoration : public Component {
public:
    /// Gives the theme to every such piece on and below `root`. Neighbours in a row pass successive variants.
    static void Dress(SceneObject& root, std::string_view theme, int variant = 0);

private:
    virtual void Load(const std::string& address) = 0;

    std::string _format;
    int _variants = 1;

    BOOST_DESCRIBE_CLASS(ThemedDecoration, (Component), (), (), (_format, _variants))
};

/// The picture of the image on its object. With `_whenNear`, the picture is loaded, and so decoded, only once the
/// nearest rectangle at or above the object first comes within a screen of sight: the far houses of a long street cost
/// nothing until the child scrolls towards them. Until then the image keeps what the template gave it.
class ThemedPicture : public ThemedDecoration, public IRectNotifyVisible {
public:
    const UiRect& GetRect() const override { return *_rect; }
    float Reach() const override { return 1; }
    void BecameVisible() override;
    void BecameInvisible() override {}

private:
    void Load(const std::string& address) override;
    void LaidOut();
    void Show(const std::string& address);

    bool _whenNear = false;
    Inject<RectsVisibleManager> _rectsVisibleManagers{Need::Optional};
    Ref<UiRect> _rect;
    /// The picture to load once near.
    std::string _waiting;
    bool _isNear = false;

    BOOST_DESCRIBE_CLASS(ThemedPicture, (ThemedDecoration), (), (), (_whenNear, _rectsVisibleManagers))
};

/// What the button on its object says when tapped, for a child who cannot read its label.
class ThemedVoice : public ThemedDecoration {
    void OnCreate() override;
    void Load(const std::string& address) override;

    Inject<TovuAudio> _tovuAudio;
    std::shared_ptr<AudioClip> _clip;

    BOOST_DESCRIBE_CLASS(ThemedVoice, (ThemedDecoration), (), (), (_tovuAudio))
};

/// Moves or turns its object with the scrolled contents: a layer of the landscape, a wheel.
class ScrollFollower : public Component {
    void OnCreate() override { _home = Object().LocalPosition().x; }
    void OnLateUpdate() override;

    /// Their anchored x positions add up. With none it follows the parent, by its world position.
    std::vector<Ref<UiRect>> _contents;
    /// Local units, and degrees, for each unit scrolled.
    float _shift = 0, _turn = 0;
    /// The width after which a layer repeats itself; 0 for one that does not.
    float _period = 0;
    float _home = 0;
    std::optional<float> _followed;

    BOOST_DESCRIBE_CLASS(ScrollFollower, (Component), (), (), (_contents, _shift, _turn, _period))
};

} // namespace Ruridid
