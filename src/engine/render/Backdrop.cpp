/*
 * Spans the current view with one quad for each pair of neighbouring colours, working out the
 * corners from the view at every draw so that the gradient follows the camera.
 */
#include "engine/render/Backdrop.h"

#include "engine/render/DrawList.h"

namespace Ruridid {
namespace {

/// Any distance in front of the camera would do.
constexpr float kDistance = 1;

} // namespace

Bounds Backdrop::WorldBounds() const {
    const View view = View::Current();
    return Bounds::FromCenter(view.ViewportToWorld({0.5f, 0.5f, kDistance}), {view.SizeAt(kDistance), 0});
}

void Backdrop::Draw(DrawList& list) {
    list.SetTransform(Mat4());
    // Three colours make two bands, with stops at heights 1, 0.5 and 0. One colour or none still
    // makes one band.
    const size_t bands = std::max<size_t>(colors.size(), 2) - 1;
    const auto corner = [&](float x, size_t stop) -> Vertex {
        const Vec2 at(x, 1 - float(stop) / float(bands));
        return {list.GetView().ViewportToWorld({at, kDistance}), at,
                colors.empty() ? Color() : colors[std::min(stop, colors.size() - 1)]};
    };
    for (size_t band = 0; band < bands; ++band)
        list.AddQuad({corner(0, band), corner(1, band), corner(1, band + 1), corner(0, band + 1)});
}

} // namespace Ruridid
