#pragma once

#include "core/async/Promise.h"
#include "engine/input/Pointer.h"
#include "minigames/framework/units/ContentUnitChildViews.h"

namespace Ruridid {

class AudioClip;
class TovuAudio;

/// Something that shows several content units at once.
class IContentUnitsView {
public:
    virtual ~IContentUnitsView() = default;
    virtual void SetContentUnits(const std::vector<IContentUnit*>& contentUnits) = 0;
};

/// Shows a unit's picture on the Sprite beside it.
class ContentUnitSpriteView : public Component, public IContentUnitView {
public:
    void SetContentUnit(IContentUnit* contentUnit) override;

private:
    void Validate() override;

    BOOST_DESCRIBE_CLASS(ContentUnitSpriteView, (Component), (), (), ())
};

/// Writes a unit's value on the Text beside it.
class ContentUnitTextView : public Component, public IContentUnitView {
public:
    void SetContentUnit(IContentUnit* contentUnit) override;

private:
    void Validate() override;

    BOOST_DESCRIBE_CLASS(ContentUnitTextView, (Component), (), (), ())
};

/// Writes the units' values, with commas between them, on the Text beside it.
class ContentUnitsTextView : public Component, public IContentUnitsView {
public:
    void SetContentUnits(const std::vector<IContentUnit*>& contentUnits) override;

private:
    void Validate() override;

    BOOST_DESCRIBE_CLASS(ContentUnitsTextView, (Component), (), (), ())
};

/// Says a unit when its object is touched; by default only if nobody else is speaking.
class ContentUnitSpeaker : public Component, public IContentUnitView, public IPointerDownHandler {
public:
    void SetContentUnit(IContentUnit* contentUnit) override;
    void OnPointerDown(const PointerEvent&) override;

private:
    bool _checkChanelFree = true;
    Inject<TovuAudio> _tovuAudio;
    std::shared_ptr<AudioClip> _clip;

    BOOST_DESCRIBE_CLASS(ContentUnitSpeaker, (Component), (), (), (_checkChanelFree, _tovuAudio))
};

/// Says each sound of a letter in turn when its object is touched, and any other unit as it is. A new touch starts
/// over, and a new unit cuts the speech off.
class ContentUnitLetterSpeaker : public Component, public IContentUnitView, public IPointerDownHandler {
public:
    void SetContentUnit(IContentUnit* contentUnit) override;
    void OnPointerDown(const PointerEvent&) override;

private:
    Promise<> PlayLetterAsync();

    float _delay = 0.5f;
    Inject<TovuAudio> _tovuAudio;
    std::vector<std::shared_ptr<AudioClip>> _clips;

    BOOST_DESCRIBE_CLASS(ContentUnitLetterSpeaker, (Component), (), (), (_delay, _tovuAudio))
};

} // namespace Ruridid
