#pragma once

#include "engine/render/Bitmap.h"

namespace Ruridid {

/// A PNG or a JPEG read a row at a time straight into a copy of `size`, premultiplied: the same pixels as Decode, then
/// PremultiplyAlpha, then Shrunk, but never held at the file's own size, which saves that much memory and the time of
/// touching it. None for a file of a kind that it does not read so (a PNG not plain 8-bit RGB or RGBA, or interlaced;
/// a JPEG not of three colour channels), which Decode reads as ever. A broken file throws ContentError, with `name` in
/// the message. Safe on any thread.
std::optional<Bitmap> DecodeShrunkPremultiplied(std::span<const uint8_t> bytes, std::string_view name, Vec2i size);

} // namespace Ruridid
