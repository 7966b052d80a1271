#pragma once

#include "shell/assets/Factories.h"

namespace Ruridid {

class BoolAnimator;
class Button;
class GamesCategory;
class Text;

struct UIMenuShortcutInitArgs {
    const GamesCategory& category;
};

/// The label of a free-play category, which leads to it and is lit while it is in view.
class UIMenuShortcut : public Component {
public:
    void Init(const UIMenuShortcutInitArgs& args);
    void SetActive(bool value);

    Event<UIMenuShortcut&> click;

private:
    void OnCreate() override;

    Ref<Button> _button;
    Ref<Text> _text;
    Ref<BoolAnimator> _activeAnimator;

    BOOST_DESCRIBE_CLASS(UIMenuShortcut, (Component), (), (), (_button, _text, _activeAnimator))
};

using UIMenuShortcutFactory = PrefabFactoryBehaviour<UIMenuShortcutInitArgs, UIMenuShortcut>;

} // namespace Ruridid
