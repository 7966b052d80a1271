#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Config.h"

// The records of a colouring picture that is made of one sprite for each area.

namespace Ruridid {

/// The named colours of a picture. An index outside them throws.
class TovuColoringPalette : public Config {
public:
    struct Entry {
        std::string name;
        Color color;
        /// A colour of decoration, which the child does not paint.
        bool isDecor = false;

        BOOST_DESCRIBE_CLASS(Entry, (), (name, color, isDecor), (), ())
    };

    int Count() const { return int(_colors.size()); }
    Color operator[](int index) const { return EntryAt(index).color; }
    const std::string& GetColorName(int index) const { return EntryAt(index).name; }
    bool IsDecor(int index) const { return EntryAt(index).isDecor; }
    /// The index of the first entry within 0.00001 of the colour, or -1.
    int operator[](const Color& color) const;

private:
    const Entry& EntryAt(int index) const;

    std::vector<Entry> _colors;

    BOOST_DESCRIBE_CLASS(TovuColoringPalette, (Config), (), (), (_colors))
};

/// A box within the whole picture.
class TovuColoringAreaBounds {
public:
    TovuColoringAreaBounds() = default;
    TovuColoringAreaBounds(Vec2 center, Vec2 size) : _center(center), _size(size) {}

    Vec2 Center() const { return _center; }
    void SetCenter(Vec2 center) { _center = center; }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

private:
    Vec2 _center, _size;

    BOOST_DESCRIBE_CLASS(TovuColoringAreaBounds, (), (), (), (_center, _size))
};

using SharedAreaBounds = std::shared_ptr<TovuColoringAreaBounds>;

/// One area: its picture, where that sits, and where a label fits in it.
class TovuColoringArea {
public:
    TovuColoringArea() = default;
    TovuColoringArea(int id, int groupId, int colorId, std::string fileName, SharedAreaBounds originBounds)
        : TovuColoringArea(id, groupId, colorId, std::move(fileName), nullptr, std::move(originBounds), nullptr) {}
    TovuColoringArea(int id, int groupId, int colorId, std::string fileName, std::shared_ptr<Picture> sprite,
                     SharedAreaBounds originBounds, SharedAreaBounds textBounds)
        : _id(id),
          _groupId(groupId),
          _colorId(colorId),
          _fileName(std::move(fileName)),
          _sprite(std::move(sprite)),
          _originBounds(std::move(originBounds)),
          _textBounds(std::move(textBounds)) {}

    int Id() const { return _id; }
    int GroupId() const { return _groupId; }
    /// An index into the palette.
    int ColorId() const { return _colorId; }
    const std::string& FileName() const { return _fileName; }
    const std::shared_ptr<Picture>& GetSprite() const { return _sprite; }
    const SharedAreaBounds& OriginBounds() const { return _originBounds; }
    const SharedAreaBounds& TextBounds() const { return _textBounds; }

    /// The clone shares both bounds.
    TovuColoringArea Clone() const { return *this; }

private:
    int _id = 0, _groupId = 0, _colorId = 0;
    std::string _fileName;
    std::shared_ptr<Picture> _sprite;
    SharedAreaBounds _originBounds, _textBounds;

    BOOST_DESCRIBE_CLASS(TovuColoringArea, (), (), (),
                         (_id, _groupId, _colorId, _fileName, _sprite, _originBounds, _textBounds))
};

/// The finished picture, as a JPEG and the mask that cuts it out.
class TovuColoringFull {
public:
    TovuColoringFull() = default;
    TovuColoringFull(std::string maskFileName, std::string fullFileName, SharedAreaBounds originBounds)
        : _maskFileName(std::move(maskFileName)),
          _fullFileName(std::move(fullFileName)),
          _originBounds(std::move(originBounds)) {}

    const std::string& MaskFileName() const { return _maskFileName; }
    const std::string& FullFileName() const { return _fullFileName; }
    const std::shared_ptr<Picture>& MaskSprite() const { return _maskSprite; }
    const std::shared_ptr<BytesAsset>& FullAsset() const { return _fullAsset; }
    const SharedAreaBounds& OriginBounds() const { return _originBounds; }

private:
    std::string _maskFileName, _fullFileName;
    std::shared_ptr<Picture> _maskSprite;
    std::shared_ptr<BytesAsset> _fullAsset;
    SharedAreaBounds _originBounds;

    BOOST_DESCRIBE_CLASS(TovuColoringFull, (), (), (),
                         (_maskFileName, _fullFileName, _maskSprite, _fullAsset, _originBounds))
};

/// The lines that are drawn over the areas.
class TovuColoringOutline {
public:
    TovuColoringOutline() = default;
    TovuColoringOutline(int colorId, std::string fileName, SharedAreaBounds originBounds)
        : _colorId(colorId), _fileName(std::move(fileName)), _originBounds(std::move(originBounds)) {}

    int ColorId() const { return _colorId; }
    const std::string& FileName() const { return _fileName; }
    const std::shared_ptr<Picture>& GetSprite() const { return _sprite; }
    const SharedAreaBounds& OriginBounds() const { return _originBounds; }

private:
    int _colorId = 0;
    std::string _fileName;
    std::shared_ptr<Picture> _sprite;
    SharedAreaBounds _originBounds;

    BOOST_DESCRIBE_CLASS(TovuColoringOutline, (), (), (), (_colorId, _fileName, _sprite, _originBounds))
};

/// All the pieces of one picture.
class TovuColoringAreasConfig : public Config {
public:
    const TovuColoringFull& Full() const { return _full; }
    const TovuColoringOutline& Outline() const { return _outline; }
    const std::vector<TovuColoringArea>& Areas() const { return _areas; }
    /// The first area with the id, or null.
    const TovuColoringArea* GetById(int id) const;

private:
    TovuColoringFull _full;
    TovuColoringOutline _outline;
    std::vector<TovuColoringArea> _areas;

    BOOST_DESCRIBE_CLASS(TovuColoringAreasConfig, (Config), (), (), (_full, _outline, _areas))
};

} // namespace Ruridid
