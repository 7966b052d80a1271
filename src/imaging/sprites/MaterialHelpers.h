#pragma once

#include "core/util/Range.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

#include <deque>

namespace Ruridid {

/// Writes one colour, which an animation may drive, to shared materials: all who use them show it.
class TovuMaterialsColor : public Component {
    void OnLateUpdate() override;

    Color _color{0, 0, 0, 0};
    std::vector<std::shared_ptr<Material>> _materials;
    std::string _colorPropertyName = "_Color";

    BOOST_DESCRIBE_CLASS(TovuMaterialsColor, (Component), (), (), (_color, _materials, _colorPropertyName))
};

/// Tells the material of the Sprite on its object where the object is. See the `spotlight` shader.
class TovuSpriteMaterialCenter : public Component {
    void OnBeforeRender() override;

    std::string _centerPropertyName = "_Center";

    BOOST_DESCRIBE_CLASS(TovuSpriteMaterialCenter, (Component), (), (), (_centerPropertyName))
};

/// Gives the material of the Sprite on its object the matrix from the world to the object. See the `pattern` shader.
class TovuSpriteMaterialTextureTransform : public Component {
    void OnBeforeRender() override;

    std::string _textureTransformName = "_TextureTransform";

    BOOST_DESCRIBE_CLASS(TovuSpriteMaterialTextureTransform, (Component), (), (), (_textureTransformName))
};

/// Stretches the Sprite on its object over all that an orthographic camera sees, and a little more.
class VignetingSprite : public Component {
public:
    Ref<Camera> vignetingCamera;
    /// Has no effect.
    Vec2 overScale{1, 1};

private:
    void OnUpdate() override;

    BOOST_DESCRIBE_CLASS(VignetingSprite, (Component), (vignetingCamera, overScale), (), ())
};

/// Stores, in the blue of each sprite below it, how high that sprite stands between the two heights that its material
/// names. See the `grass` shader. Sprites whose material lacks either are left alone.
class GrassSpritesPackH : public Component {
public:
    void Apply();

protected:
    void OnCreate() override;

private:
    std::string _heightMin = "_HeightMin", _heightMax = "_HeightMax";
    /// Packs the heights once, as the scene was laid out. Play never changes them.
    bool _applyOnUpdate = true;

    BOOST_DESCRIBE_CLASS(GrassSpritesPackH, (Component), (Apply), (), (_heightMin, _heightMax, _applyOnUpdate))
};

/// Gives the material of the MeshRenderer on its object a force that trails behind a bone. See the `fur` shader.
class TovuFur : public Component {
public:
    static constexpr std::string_view kForceGlobal = "_ForceGlobal";

    /// Logs the alphas of up to 100 vertices from the mesh's start, and as many from its middle.
    void TestColors();

    Ref<SceneObject> listenBone;
    float scale = 10;
    /// How many physics steps a movement is felt for.
    int framesCount = 10;
    RangeFloat clampForce{-10, 10};

protected:
    void OnCreate() override;

private:
    void OnPhysicsStep() override;

    Ref<MeshRenderer> _renderer;
    std::deque<Vec3> _prevPositions;

    BOOST_DESCRIBE_CLASS(TovuFur, (Component), (TestColors, listenBone, scale, framesCount, clampForce), (), ())
};

/// Switches every renderer of its object and its active children on and off with itself.
class RenderersGroup : public Component {
protected:
    void OnEnable() override { SetChildsEnabled(true); }
    void OnDisable() override { SetChildsEnabled(false); }

private:
    void SetChildsEnabled(bool enabled);

    BOOST_DESCRIBE_CLASS(RenderersGroup, (Component), (), (), ())
};

/// Overwrites the alpha of the sprites, and perhaps the texts, of its object and its active children.
class SpritesBlendGroup : public Component {
protected:
    void OnEnable() override { ReloadChilds(); }

private:
    void OnLateUpdate() override;
    void ReloadChilds();

    float _alpha = 1;
    /// Looks for them every frame, rather than only when enabled.
    bool _getChildsOnUpdate = false;
    bool _includeTexts = false;
    std::vector<Ref<Sprite>> _childs;
    std::vector<Ref<Text>> _childTexts;

    BOOST_DESCRIBE_CLASS(SpritesBlendGroup, (Component), (), (),
                         (_alpha, _getChildsOnUpdate, _includeTexts, _childTexts))
};

} // namespace Ruridid
