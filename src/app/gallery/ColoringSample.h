#pragma once

#include "engine/input/Pointer.h"
#include "imaging/sprites/ColoringTextsEditing.h"

namespace Ruridid {

/// A colouring page in the developers' imaging scene: shows what the import made of a drawing, with a sample label in
/// each area that would be played. Its colours start pale, and a tap fills an area in.
class ColoringSample : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    /// By the id of the area, for those still to fill.
    const std::map<int, Ref<SceneObject>>& Labels() const { return _labels; }

protected:
    void OnStart() override;

private:
    void Paint(int areaId, uint8_t opacity);

    Inject<ColoringTextsEditing> _editing;
    std::shared_ptr<Texture> _palette;
    std::map<int, Ref<SceneObject>> _labels;

    BOOST_DESCRIBE_CLASS(ColoringSample, (Component), (), (), (_editing))
};

} // namespace Ruridid
