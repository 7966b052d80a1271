#pragma once

#include "engine/scene/Component.h"
#include "shell/RunArgs.h"

namespace Ruridid {

/// One step of a ChooseQualityView. Its object has a button and an image.
class QualityViewButton : public Component {
public:
    MinigameCompleteQuality GetQuality() const { return _quality; }
    /// Whether `value` reaches this button's quality.
    bool CheckQuality(MinigameCompleteQuality value) const { return value >= _quality; }
    void SetChecked(MinigameCompleteQuality value);

    Event<QualityViewButton&> click;

private:
    void OnCreate() override;

    MinigameCompleteQuality _quality = MinigameCompleteQuality::None;
    Color _emptyColor;
    Color _fillColor = Color::FromRgb(0xD59469);

    BOOST_DESCRIBE_CLASS(QualityViewButton, (Component), (), (), (_quality, _emptyColor, _fillColor))
};

/// Picks a quality with the buttons below it, which fill up like stars.
class ChooseQualityView : public Component {
public:
    void SetActive(bool value) { Object().SetActive(value); }
    MinigameCompleteQuality GetQuality() const { return _quality; }

private:
    void OnCreate() override;
    void OnClick(QualityViewButton& clicked);

    MinigameCompleteQuality _quality = MinigameCompleteQuality::Low;
    std::vector<Ref<QualityViewButton>> _qualityViewButtons;

    BOOST_DESCRIBE_CLASS(ChooseQualityView, (Component), (), (), (_quality))
};

} // namespace Ruridid
