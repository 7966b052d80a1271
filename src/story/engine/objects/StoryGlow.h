#pragma once

#include "engine/scene/Container.h"
#include "shell/assets/Factories.h"

namespace Ruridid {
class Particles;
class Picture;
class Sprite;
class TovuSdfFolderConfig;
class TovuSdfSpriteConfig;
} // namespace Ruridid

namespace Ruridid::Story {

/// What a glow is made for: the sprite that glows and its distance field.
struct StoryGlowInitArgs {
    Ref<Sprite> sprite;
    std::shared_ptr<Picture> sdfSprite;
};

/// A soft halo drawn from a sprite's distance field, a child of that sprite. Made once by the glow service and faded
/// in and out after that.
class StoryGlow : public Component, public IFactoryInit<StoryGlowInitArgs> {
public:
    void Init(const StoryGlowInitArgs& args) override;
    void SetVisible(bool value);

private:
    void OnDestroy() override;

    std::vector<Ref<Sprite>> _glowSprites;
    std::vector<Ref<Particles>> _glowParticles;

    BOOST_DESCRIBE_CLASS(StoryGlow, (Component), (SetVisible), (), ())
};

/// A glow put together by hand in a scene: its sprites all take the picture of its own sprite.
class StoryGlowProto : public Component {
public:
    void SetVisible(bool value);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Ref<Sprite>> _sprites;
    std::vector<Ref<Particles>> _particles;

    BOOST_DESCRIBE_CLASS(StoryGlowProto, (Component), (SetVisible), (), ())
};

/// Copies the glow template under the sprite that is to glow.
class StoryGlowFactory : public Component {
public:
    StoryGlow& Instantiate(const StoryGlowInitArgs& args);

private:
    Ref<StoryGlow> _prototype;

    BOOST_DESCRIBE_CLASS(StoryGlowFactory, (Component), (), (), (_prototype))
};

/// Knows which sprites have a distance field, and makes and fades their glows. A sprite without one never glows.
class StoryGlowService : public Component {
public:
    void SetGlowVisible(Sprite& sprite, bool visible);
    /// Drops the sprite's glow, so that the next one is made for its present picture.
    void ClearGlow(Sprite& sprite);
    bool HasGlow(const Picture* picture) const { return _sdfMap.contains(picture); }

private:
    void OnCreate() override;

    Ref<StoryGlowFactory> _storyGlowFactory;
    std::vector<Ref<TovuSdfFolderConfig>> _sdfFolders;
    std::map<const Picture*, Ref<TovuSdfSpriteConfig>> _sdfMap;

    BOOST_DESCRIBE_CLASS(StoryGlowService, (Component), (), (), (_storyGlowFactory, _sdfFolders))
};

/// Binds the scene's glow service, so that highlights find it.
class StoryGlowServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<StoryGlowService> _storyGlowService;

    BOOST_DESCRIBE_CLASS(StoryGlowServiceInstaller, (Installer), (), (), (_storyGlowService))
};

/// Put on a sprite that may glow.
class StoryHighlight : public Component {
public:
    virtual void SetVisible(bool value);
    void ClearGlowData();

private:
    void OnDestroy() override;

    Inject<StoryGlowService> _storyGlowService;
    bool _isDestroyed = false;

    BOOST_DESCRIBE_CLASS(StoryHighlight, (Component), (SetVisible), (), (_storyGlowService))
};

/// Lights several sprites together; its own sprite does not glow.
class StoryHighlightArray : public StoryHighlight {
public:
    void SetVisible(bool value) override;

private:
    std::vector<Ref<StoryHighlight>> _highlights;

    BOOST_DESCRIBE_CLASS(StoryHighlightArray, (StoryHighlight), (), (), (_highlights))
};

} // namespace Ruridid::Story
