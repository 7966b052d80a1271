#pragma once

#include "imaging/pixels/RGBAImage.h"

namespace Ruridid {

/// What a distance transform knows of one pixel.
struct SdfPixel {
    /// How much of it the shape being measured covers.
    float alpha = 0;
    /// To the shape's edge, in pixels.
    float distance = 0;
    /// The unit direction across the edge, for a partly covered pixel.
    Vec2 gradient;
    /// From the nearest edge pixel to this one.
    int dX = 0, dY = 0;
};

/// An anti-aliased Euclidean distance transform: each pixel's distance to a shape, whose edge is placed within its
/// partly covered pixels by their coverage and gradient.
class SdfImage : public PixelGrid<SdfPixel> {
public:
    static constexpr float kEps = 0.001f;

    SdfImage(const RGBAImage& source, bool inverseAlpha);

    /// Takes the source's alpha as the shape, or with `inverseAlpha` its transparency.
    void SetAlpha(const RGBAImage& source, bool inverseAlpha);
    void ComputeEdgeGradients();
    void GenerateDistanceTransform();
    /// Refines the distances below `maxDistance`.
    void PostProcess(float maxDistance);

    /// From the centre of a pixel of coverage `a` to an edge that runs across the direction (gx, gy).
    static float ApproximateEdgeDelta(float gx, float gy, float a);

private:
    void Sweep(int direction);
    void UpdateDistance(SdfPixel& pixel, int x, int y, int oX, int oY);
};

namespace TovuSdfGenerator {

/// The source's colours, with an alpha that is 0.5 on its edge, 1 from `maxInside` pixels within, and 0 from
/// `maxOutside` pixels without. A distance below 2 counts as 1.
RGBAImage Generate(const RGBAImage& source, float maxInside, float maxOutside, float postProcessDistance);

} // namespace TovuSdfGenerator

/// Makes every alpha below the cutoff 0, and every other 1.
RGBAImage WithSolidAlpha(RGBAImage image, float alphaCutoff);
/// Spreads the colours of opaque pixels outwards through those below the cutoff, whose alphas stay.
RGBAImage WithFilledTransparency(RGBAImage image, float alphaCutoff);

} // namespace Ruridid
