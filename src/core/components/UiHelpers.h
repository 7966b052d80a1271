#pragma once

#include "engine/render/Particles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Ruridid {

/// Gives the image on its object another material for as long as it is enabled.
class ImageMaterialReplaceTrigger : public Component {
    void OnCreate() override;
    void OnEnable() override { SetMaterial(_replace); }
    void OnDisable() override { SetMaterial(_origin); }
    void SetMaterial(const std::shared_ptr<Material>& material);

    std::shared_ptr<Material> _replace;

    Ref<Image> _image;
    std::shared_ptr<Material> _origin;

    BOOST_DESCRIBE_CLASS(ImageMaterialReplaceTrigger, (Component), (), (), (_replace))
};

/// Runs the particles on or below its object only while the interface around them can be seen.
class ParticlesTriggerByCanvas : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { SetParticlesEnabled(false); }
    void FindParents();
    void FadeMaterials();
    void SetParticlesEnabled(bool enabled);

    /// The particles run while every group above is more opaque than this.
    float _alphaCutOff = 0.5f;
    /// Instead, keeps them running and fades their materials with the groups.
    bool _blendMaterial = false;
    std::string _colorPropertyName = "_Color";

    Ref<Particles> _particleSystem;
    std::vector<Ref<Particles>> _renderers;
    std::vector<Ref<Canvas>> _parentCanvases;
    std::vector<Ref<AlphaGroup>> _parentGroups;
    uint64_t _version = 0;
    bool _areParticlesEnabled = false;

    BOOST_DESCRIBE_CLASS(ParticlesTriggerByCanvas, (Component), (), (),
                         (_alphaCutOff, _blendMaterial, _colorPropertyName))
};

/// Keeps some rectangles as wide and as high as another.
class RectTransformDuplicate : public Component {
    void OnLateUpdate() override;

    Ref<UiRect> _origin;
    std::vector<Ref<UiRect>> _duplicates;
    bool _applyWidth = true, _applyHeight = true;

    BOOST_DESCRIBE_CLASS(RectTransformDuplicate, (Component), (), (), (_origin, _duplicates, _applyWidth, _applyHeight))
};

} // namespace Ruridid
