/*
 * Lights a halo around a sprite by fading a copied glow template whose sprites show that sprite's
 * distance field. A highlight hands its own sprite to the service, which looks the picture up in a
 * map built on creation, has the factory copy the template under the sprite on first use, and
 * reuses that copy afterwards. Fades run as tweens on the glow sprites, so they are killed when
 * the glow is destroyed. The hand-built glow shares the same fading but does not go through the
 * service.
 */
#include "story/engine/objects/StoryGlow.h"

#include "engine/animation/Tween.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "imaging/records/TovuSdfConfigs.h"

namespace Ruridid::Story {
namespace {

constexpr float kFadeSeconds = 0.3f;

// Sprites tween their alpha to 1 or 0 over 0.3 seconds, while particles are simply started or
// stopped. Empty references are skipped in both lists.
void Fade(const std::vector<Ref<Sprite>>& sprites, const std::vector<Ref<Particles>>& particles, bool value) {
    for (const Ref<Sprite>& sprite : sprites)
        if (sprite)
            Tween::Fade(*sprite, value ? 1.f : 0.f, kFadeSeconds);
    for (const Ref<Particles>& each : particles) {
        if (!each)
            continue;
        if (value)
            each->Play();
        else
            each->Stop();
    }
}

void Kill(const std::vector<Ref<Sprite>>& sprites) {
    for (const Ref<Sprite>& sprite : sprites)
        if (sprite)
            Tween::KillAll(*sprite);
}

} // namespace

void StoryGlow::Init(const StoryGlowInitArgs& args) {
    // A sprite drawn at a size of its own has its field drawn to match, margin and all.
    Vec2 size{};
    if (const Picture* shown = args.sprite->image.get(); shown && args.sdfSprite && args.sprite->size != Vec2()) {
        const Vec2 scale = args.sprite->size / shown->Size();
        // A zero side takes the other side's scale. A 200x100 picture drawn at (100, 0) gives
        // scale (0.5, 0), so a 240x140 field is drawn at 120x70.
        size = args.sdfSprite->Size() * Vec2(scale.x == 0 ? scale.y : scale.x, scale.y == 0 ? scale.x : scale.y);
    }
    for (Sprite* sprite : Object().FindAllInChildren<Sprite>()) {
        sprite->image = args.sdfSprite;
        sprite->size = size;
        // Transparent at first, so a new glow stays unseen until SetVisible fades it in.
        sprite->color.a = 0;
        _glowSprites.emplace_back(sprite);
    }
    for (Particles* particles : Object().FindAllInChildren<Particles>()) {
        particles->source = args.sprite;
        _glowParticles.emplace_back(particles);
    }
}

void StoryGlow::SetVisible(bool value) {
    Fade(_glowSprites, _glowParticles, value);
}

void StoryGlow::OnDestroy() {
    Kill(_glowSprites);
}

void StoryGlowProto::OnCreate() {
    auto* own = Object().Find<Sprite>();
    const std::shared_ptr<Picture> picture = own ? own->image : nullptr;
    for (Sprite* sprite : Object().FindAllInChildren<Sprite>()) {
        sprite->image = picture;
        sprite->color.a = 0;
        _sprites.emplace_back(sprite);
    }
    for (Particles* particles : Object().FindAllInChildren<Particles>()) {
        // Unlike in StoryGlow, the source is the sprite on the particles' own object.
        particles->source = particles->Object().Find<Sprite>();
        _particles.emplace_back(particles);
    }
}

void StoryGlowProto::SetVisible(bool value) {
    Fade(_sprites, _particles, value);
}

void StoryGlowProto::OnDestroy() {
    Kill(_sprites);
}

StoryGlow& StoryGlowFactory::Instantiate(const StoryGlowInitArgs& args) {
    SceneObject& copy = _prototype->Object().Instantiate(args.sprite->Object());
    auto& glow = copy.Get<StoryGlow>();
    glow.Init(args);
    return glow;
}

// Keyed by picture, not by sprite, so sprites that show the same picture share an entry. When two
// configs name one picture, the first one met is kept.
void StoryGlowService::OnCreate() {
    for (const Ref<TovuSdfFolderConfig>& folder : _sdfFolders)
        for (const Ref<TovuSdfSpriteConfig>& pair : folder->SdfSprites())
            if (pair && pair->GetSprite())
                _sdfMap.try_emplace(pair->GetSprite().get(), pair);
}

void StoryGlowService::SetGlowVisible(Sprite& sprite, bool visible) {
    const auto found = _sdfMap.find(sprite.image.get());
    if (found == _sdfMap.end())
        return;
    // Inactive children count too, or a glow on a switched-off object would be missed and a second
    // one made.
    StoryGlow* glow = sprite.Object().FindInChildren<StoryGlow>(Inactive::Include);
    if (!glow)
        glow = &_storyGlowFactory->Instantiate({&sprite, found->second->SdfSprite()});
    glow->SetVisible(visible);
}

void StoryGlowService::ClearGlow(Sprite& sprite) {
    if (StoryGlow* glow = sprite.Object().FindInChildren<StoryGlow>(Inactive::Include))
        glow->Object().Destroy();
}

void StoryGlowServiceInstaller::InstallBindings(Container& container) {
    container.BindInstance(*_storyGlowService);
}

void StoryHighlight::SetVisible(bool value) {
    if (_isDestroyed)
        return;
    if (auto* sprite = Object().Find<Sprite>())
        _storyGlowService->SetGlowVisible(*sprite, value);
}

void StoryHighlight::ClearGlowData() {
    if (_isDestroyed)
        return;
    if (auto* sprite = Object().Find<Sprite>())
        _storyGlowService->ClearGlow(*sprite);
}

void StoryHighlight::OnDestroy() {
    // From here on SetVisible and ClearGlowData return at once.
    _isDestroyed = true;
    Tween::KillAll(*this);
}

void StoryHighlightArray::SetVisible(bool value) {
    for (const Ref<StoryHighlight>& highlight : _highlights)
        if (highlight)
            highlight->SetVisible(value);
}

} // namespace Ruridid::Story
