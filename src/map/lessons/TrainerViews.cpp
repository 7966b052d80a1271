/*
 * Puts a lesson's number, letters, stars and remaining time into the texts, bars and pictures of
 * the scene. The views work from the values passed in and don't keep them, so a caller has to set
 * them again after a change. Letters take two steps: LettersTextBuilder words them in the singular
 * or plural, then the view wraps the result in its own format.
 */
#include "map/lessons/TrainerViews.h"

#include "data/content/ContentUnit.h"
#include "engine/base/Utf8.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "map/ui/LookupConfigs.h"
#include "map/ui/TimeFormat.h"

namespace Ruridid {

// With the default formats "А,О" becomes "Звуки: А,О" and "А" becomes "Звук: А". Text without a
// separator, even an empty one, takes the singular.
std::string LettersTextBuilder::Build(const std::string& letters) const {
    return Format(letters.find(_lettersSeparator) != std::string::npos ? _lettersFormat : _letterFormat, letters);
}

// Goes by the number of letters, so an empty list takes the plural. Letters are put in upper case
// here, while the overload for a string leaves the case as it is.
std::string LettersTextBuilder::Build(const std::vector<Letter*>& letters) const {
    std::vector<std::string> values;
    for (const Letter* letter : letters)
        values.push_back(Utf8::ToUpper(letter->GetValue()));
    return Format(letters.size() == 1 ? _letterFormat : _lettersFormat, Join(values, _lettersSeparator));
}

void UITrainerTitleView::SetTitle(int index, const std::string& title) {
    _lettersText->SetText(Format(_lettersFormat, _lettersTextBuilder->Build(title)));
    _lessonText->SetText(Format(_lessonFormat, index));
}

void UITrainerLettersView::SetLetters(const std::string& title) {
    _lettersText->SetText(Format(_lettersFormat, _lettersTextBuilder->Build(title)));
}

void UITrainerLessonView::SetLesson(int index) {
    _lessonText->SetText(Format(_lessonFormat, index));
}

void UITrainerStarsView::SetStars(int stars, int count) {
    _stars->SetText(Format(_starsFormat, stars, count));
}

void UITrainerButtonTitleView::SetTitle(int index) {
    _title->SetText(Format(_titleFormat, index));
}

void UITrainerStarsProgress::SetStars(int stars, int count) {
    // The cast comes before the division, as 5 stars of 9 would otherwise give 0 and not 0.56.
    _slider->SetValue(count > 0 ? float(stars) / float(count) : 0);
}

void UITrainerView::SetStars(int stars, int count) {
    _starsView->SetStars(stars, count);
    _starsProgress->SetStars(stars, count);
}

void UITrainerHero::SetSprite(const std::string& name) {
    _preview->image = _previews->GetSprite(name);
}

void UITrainersTotalProgressView::SetProgress(float value, bool isComplete) {
    // CalcTotalProgress stays below 1 even at the end of the course, so completion has to fill the
    // bar by itself.
    _slider->SetValue(isComplete ? _slider->max : value);
}

void UITrainerTimerView::SetTimer(TimeSpan span) {
    _timerText->SetText(FormatTime(_timerFormat, span));
}

void RegisterTrainerViews(Registry& registry) {
    registry.Add<LettersTextBuilder, UITrainerTitleView, UITrainerLettersView, UITrainerLessonView, UITrainerStarsView,
                 UITrainerButtonStarsView, UITrainerButtonTitleView, UITrainerStarsProgress, UITrainerView,
                 UITrainerHero, UITrainersTotalProgressView, UITrainerTimerView>();
    registry.AddAs<UITrainerStateAnimator>("UITrainerStateAnimator");
}

} // namespace Ruridid
