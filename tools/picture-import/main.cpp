// The pixel work of the content build: see tools/content/steps/imaging.py. Pictures come on the standard input, and
// distance fields leave on the standard output, as bare RGBA bytes with the bottom row first.

#include "ColoringPage.h"
#include "imaging/pixels/TovuSdfGenerator.h"
#include "imaging/shapes/ContourTracer.h"

#include <fstream>
#include <iostream>

namespace Ruridid {
namespace {

constexpr std::string_view kUsage = R"(usage:
  picture-import field WIDTH HEIGHT DISTANCE
  picture-import coloring WIDTH HEIGHT COLOURS LINE_WIDTH AREAS_FILE OUTLINE_FILE
  picture-import contour WIDTH HEIGHT PIXELS_PER_UNIT)";

/// Whatever is fainter, such as a prop's shadow, is no part of its shape.
constexpr float kShadowAlpha = 0.3f;

RGBAImage ReadPicture(int width, int height) {
    RGBAImage image(width, height);
    std::vector<Color32> pixels(image.Cells().size());
    if (!std::cin.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(std::span(pixels).size_bytes())))
        throw ContentError("the picture is cut short");
    std::ranges::transform(pixels, image.Cells().begin(), &Color32::ToColor);
    return image;
}

void Write(std::ostream&& stream, std::span<const uint8_t> bytes) {
    if (!stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())).flush())
        throw std::runtime_error("the result cannot be written");
}

/// The field is `distance` pixels larger than the picture on every side.
void MakeField(RGBAImage picture, int distance) {
    for (Color& color : picture.Cells())
        color.a = InverseLerp(kShadowAlpha, 1 - kShadowAlpha, color.a);
    ContentBounds bounds;
    // Trimming is only a check here: it throws for a picture without a shape.
    picture.SetTransparentPaddings(0, 0.5f, RGBAImage::kClear, true, bounds);
    const RGBAImage padded = picture.SetTransparentPaddings(distance, 0, RGBAImage::kClear, false, bounds);
    const auto reach = float(distance);
    const RGBAImage field = TovuSdfGenerator::Generate(WithFilledTransparency(padded, 0.5f), reach, reach, reach);
    std::vector<uint8_t> bytes;
    for (const Color& color : field.Cells())
        for (const float channel : {color.r, color.g, color.b, color.a})
            bytes.push_back(uint8_t(std::lrint(Clamp01(channel) * 255)));
    Write(std::ostream(std::cout.rdbuf()), bytes);
}

void Print(const ColoringRect& rect) {
    std::cout << ' ' << rect.Min().x << ' ' << rect.Min().y << ' ' << rect.Max().x << ' ' << rect.Max().y;
}

/// Prints a line for each area: its colour's value, its bounds, and for each label its aspect, angle and rectangle.
void MakeColoring(const RGBAImage& picture, const ColoringPage::Options& options, const std::string& areasFile,
                  const std::string& outlineFile) {
    const ColoringPage page(picture, options);
    Write(std::ofstream(areasFile, std::ios::binary), page.Image().EncodeToRLE(RLEFormat::RLE256));
    Write(std::ofstream(outlineFile, std::ios::binary), page.Outline().EncodeToRLE(RLEFormat::RLEAdaptive4Bpp));
    for (const AreaInfo& area : page.Areas()) {
        std::cout << page.Image().GetColor(area.Id()).Value();
        Print(area.GetBounds());
        for (const ColoringTextRect& label : area.TextBounds()) {
            std::cout << ' ' << label.Aspect().x << ' ' << label.Aspect().y << ' ' << label.Angle();
            Print(label.GetRect());
        }
        std::cout << '\n';
    }
}

/// Prints a line for each closed path round the picture's opaque shapes, as x and y pairs in units about its middle.
void MakeContour(const RGBAImage& picture, float pixelsPerUnit) {
    ContourTracer tracer;
    tracer.Trace(picture, Vec2(0.5f), pixelsPerUnit, 3, 0.99f, 0.5f);
    for (int index = 0; index < tracer.PathCount(); ++index) {
        for (const Vec2& point : tracer.GetPath(index))
            std::cout << point.x << ' ' << point.y << ' ';
        std::cout << '\n';
    }
}

void Run(const std::vector<std::string>& words) {
    const auto picture = [&] { return ReadPicture(std::stoi(words[1]), std::stoi(words[2])); };
    if (words.size() == 4 && words[0] == "field")
        MakeField(picture(), std::stoi(words[3]));
    else if (words.size() == 7 && words[0] == "coloring")
        MakeColoring(picture(), {std::stoi(words[3]), std::stof(words[4])}, words[5], words[6]);
    else if (words.size() == 4 && words[0] == "contour")
        MakeContour(picture(), std::stof(words[3]));
    else
        throw ArgumentError(std::string(kUsage));
}

} // namespace
} // namespace Ruridid

int main(int count, char** words) try {
    Ruridid::Run({words + 1, words + count});
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
