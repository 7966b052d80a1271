#pragma once

#include "engine/scene/Component.h"

namespace Ruridid {
class Camera;
class Renderer;
} // namespace Ruridid

namespace Ruridid::Minigames::Milkshake {

enum class HorizontalEdge { None, Left, Right, Center };
BOOST_DESCRIBE_ENUM(HorizontalEdge, None, Left, Right, Center)
enum class VerticalEdge { None, Top, Bottom, Center };
BOOST_DESCRIBE_ENUM(VerticalEdge, None, Top, Bottom, Center)

/// Keeps its object at an edge, a corner or the middle of the camera's view whatever the window's shape, with its drawn
/// size and a padding inside the view.
class ScreenEdgeAlign : public Component {
public:
    void Align();
    void CacheRenderers();
    /// The drawn half size along the two axes.
    std::pair<float, float> GetExtents(Vec3 right, Vec3 up);

    Ref<Camera> targetCamera;
    float distanceFromCamera = 10;
    HorizontalEdge horizontal = HorizontalEdge::Left;
    VerticalEdge vertical = VerticalEdge::None;
    float horizontalPadding = 0, verticalPadding = 0;
    bool useRendererBounds = true;
    bool updateEveryFrame = true;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    std::vector<Ref<Renderer>> _renderers;

    BOOST_DESCRIBE_CLASS(ScreenEdgeAlign, (Component),
                         (targetCamera, distanceFromCamera, horizontal, vertical, horizontalPadding, verticalPadding,
                          useRendererBounds, updateEveryFrame),
                         (), ())
};

} // namespace Ruridid::Minigames::Milkshake
