#pragma once

#include "core/animation/StateAnimator.h"
#include "engine/scene/Config.h"
#include "map/lessons/RuntimeTrainers.h"

// The small texts, bars and pictures that every view of a lesson is put together from.

namespace Ruridid {

class Image;
class Slider;
class SpritesByNameConfig;
class Text;

using UITrainerStateAnimator = StateAnimator<UITrainerState>;

/// Words the letters of a lesson, in the singular or the plural.
class LettersTextBuilder : public Config {
public:
    /// Several letters are told from one by the separator between them.
    std::string Build(const std::string& letters) const;
    std::string Build(const std::vector<Letter*>& letters) const;

private:
    std::string _lettersFormat = "Звуки: {0}", _letterFormat = "Звук: {0}", _lettersSeparator = ",";

    BOOST_DESCRIBE_CLASS(LettersTextBuilder, (Config), (), (), (_lettersFormat, _letterFormat, _lettersSeparator))
};

/// A lesson's number and letters. The builder has a prefix of its own, so a scene leaves out one of the two.
class UITrainerTitleView : public Component {
public:
    void SetTitle(int index, const std::string& title);

private:
    Ref<Text> _lettersText, _lessonText;
    std::string _lettersFormat = "Звук: {0}", _lessonFormat = "Урок <color=#FFD763>{0}</color>";
    Ref<LettersTextBuilder> _lettersTextBuilder;

    BOOST_DESCRIBE_CLASS(UITrainerTitleView, (Component), (), (),
                         (_lettersText, _lettersFormat, _lessonText, _lessonFormat, _lettersTextBuilder))
};

class UITrainerLettersView : public Component {
public:
    void SetLetters(const std::string& title);

private:
    Ref<Text> _lettersText;
    std::string _lettersFormat = "{0}";
    Ref<LettersTextBuilder> _lettersTextBuilder;

    BOOST_DESCRIBE_CLASS(UITrainerLettersView, (Component), (), (), (_lettersText, _lettersFormat, _lettersTextBuilder))
};

class UITrainerLessonView : public Component {
public:
    void SetLesson(int index);

private:
    Ref<Text> _lessonText;
    std::string _lessonFormat = "Урок <color=#FFD763>{0}</color>";

    BOOST_DESCRIBE_CLASS(UITrainerLessonView, (Component), (), (), (_lessonText, _lessonFormat))
};

class UITrainerStarsView : public Component {
public:
    void SetStars(int stars, int count);

private:
    Ref<Text> _stars;
    std::string _starsFormat = "{0}/{1} <sprite index=0 tint>";

    BOOST_DESCRIBE_CLASS(UITrainerStarsView, (Component), (), (), (_stars, _starsFormat))
};

class UITrainerButtonStarsView : public UITrainerStarsView {
    BOOST_DESCRIBE_CLASS(UITrainerButtonStarsView, (UITrainerStarsView), (), (), ())
};

class UITrainerButtonTitleView : public Component {
public:
    void SetTitle(int index);

private:
    Ref<Text> _title;
    std::string _titleFormat = "Урок {0}";

    BOOST_DESCRIBE_CLASS(UITrainerButtonTitleView, (Component), (), (), (_title, _titleFormat))
};

class UITrainerStarsProgress : public Component {
public:
    /// Empty when there are no stars to be had.
    void SetStars(int stars, int count);

private:
    Ref<Slider> _slider;

    BOOST_DESCRIBE_CLASS(UITrainerStarsProgress, (Component), (), (), (_slider))
};

/// A lesson's letters and stars together.
class UITrainerView : public Component {
public:
    void SetTitle(const std::string& title) { _lettersView->SetLetters(title); }
    void SetStars(int stars, int count);

private:
    Ref<UITrainerStarsProgress> _starsProgress;
    Ref<UITrainerStarsView> _starsView;
    Ref<UITrainerLettersView> _lettersView;
    std::string _titleFormat = "Урок {0}";

    BOOST_DESCRIBE_CLASS(UITrainerView, (Component), (), (), (_starsProgress, _starsView, _lettersView, _titleFormat))
};

/// The picture that stands for a lesson.
class UITrainerHero : public Component {
public:
    void SetSprite(const std::string& name);

private:
    Ref<Image> _preview;
    Ref<SpritesByNameConfig> _previews;

    BOOST_DESCRIBE_CLASS(UITrainerHero, (Component), (), (), (_preview, _previews))
};

class UITrainersTotalProgressView : public Component {
public:
    void SetProgress(float value, bool isComplete);

private:
    Ref<Slider> _slider;

    BOOST_DESCRIBE_CLASS(UITrainersTotalProgressView, (Component), (), (), (_slider))
};

class UITrainerTimerView : public Component {
public:
    void SetTimer(TimeSpan span);

private:
    Ref<Text> _timerText;
    /// As FormatTime takes it.
    std::string _timerFormat = R"({0:hh\:mm\:ss})";

    BOOST_DESCRIBE_CLASS(UITrainerTimerView, (Component), (), (), (_timerText, _timerFormat))
};

void RegisterTrainerViews(Registry& registry);

} // namespace Ruridid
