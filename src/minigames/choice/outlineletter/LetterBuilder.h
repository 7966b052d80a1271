#pragma once

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Config.h"

namespace Ruridid::Minigames::OutlineLetter {

/// Names a colour scheme, by nothing but its identity.
class BackgroundType : public Config {
    BOOST_DESCRIBE_CLASS(BackgroundType, (Config), (), (), ())
};

/// The scenery of one colour scheme.
class Background : public Component {
public:
    Ref<BackgroundType> GetBackgroundType() const { return _backgroundType; }

private:
    Ref<BackgroundType> _backgroundType;

    BOOST_DESCRIBE_CLASS(Background, (Component), (), (), (_backgroundType))
};

/// How letters look in one colour scheme. Every read of a material gives a new copy.
class LetterBuilderArgs : public Config {
public:
    Ref<BackgroundType> BgType() const { return _bgType; }
    const std::shared_ptr<Picture>& Thumb() const { return _thumb; }
    std::shared_ptr<Material> Progress() const { return CopyOf(_progress); }
    std::shared_ptr<Material> Back() const { return CopyOf(_back); }
    std::shared_ptr<Material> Outline() const { return CopyOf(_outline); }

private:
    static std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& material);

    Ref<BackgroundType> _bgType;
    std::shared_ptr<Picture> _thumb;
    std::shared_ptr<Material> _progress, _back, _outline;

    BOOST_DESCRIBE_CLASS(LetterBuilderArgs, (Config), (), (), (_bgType, _thumb, _progress, _back, _outline))
};

/// Paints the strokes of the letter below it, whose renderers it knows by their objects' names.
class LetterBuilder : public Component {
public:
    /// Null leaves the letter as it is.
    void Build(const LetterBuilderArgs* args);

private:
    std::string _thumb = "Thumb", _progress = "SlicedMeshProgress", _back = "SlicedMeshBack",
                _outline = "SlicedMeshOutline";

    BOOST_DESCRIBE_CLASS(LetterBuilder, (Component), (), (), (_thumb, _progress, _back, _outline))
};

} // namespace Ruridid::Minigames::OutlineLetter
