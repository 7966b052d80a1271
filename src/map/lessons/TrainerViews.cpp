#include "map/lessons/TrainerViews.h"

#include "data/content/ContentUnit.h"
#include "engine/base/Utf8.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "map/ui/LookupConfigs.h"

namespace Ruridid {
namespace {

std::string FormatSpan(std::string_view format, TimeSpan span) {
    constexpr std::string_view kOpening = "{0:";
    const size_t opening = format.find(kOpening), closing = format.find('}', opening);
    if (closing == std::string_view::npos)
        return Format(format, span.ToString());

    const size_t start = opening + kOpening.size();
    std::string text = ReplaceAll(format.substr(start, closing - start), "\\", "");
    for (const auto& [letters, value] :
         {std::pair("dd", span.Days()), {"hh", span.Hours()}, {"mm", span.Minutes()}, {"ss", span.Seconds()}})
        text = ReplaceAll(text, letters, Format("{0:00}", std::abs(value)));
    return Format("{0}{1}{2}", format.substr(0, opening), text, format.substr(closing + 1));
}

} // namespace

std::string LettersTextBuilder::Build(const std::string& letters) const {
    return Format(letters.find(_lettersSeparator) != std::string::npos ? _lettersFormat : _letterFormat, letters);
}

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
    _slider->SetValue(isComplete ? _slider->max : value);
}

void UITrainerTimerView::SetTimer(TimeSpan span) {
    _timerText->SetText(FormatSpan(_timerFormat, span));
}

void RegisterTrainerViews(Registry& registry) {
    registry.Add<LettersTextBuilder, UITrainerTitleView, UITrainerLettersView, UITrainerLessonView, UITrainerStarsView,
                 UITrainerButtonStarsView, UITrainerButtonTitleView, UITrainerStarsProgress, UITrainerView,
                 UITrainerHero, UITrainersTotalProgressView, UITrainerTimerView>();
    registry.AddAs<UITrainerStateAnimator>("UITrainerStateAnimator");
}

} // namespace Ruridid
