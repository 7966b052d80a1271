/*
 * Dresses a category's label with its title and theme, and passes a button click on with the
 * shortcut itself, so that one listener can tell several shortcuts apart.
 */
#include "map/menu/UIMenuShortcut.h"

#include "core/animation/BoolAnimator.h"
#include "data/catalogue/GamesData.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "map/ui/Decoration.h"

namespace Ruridid {

void UIMenuShortcut::OnCreate() {
    _button->click += Bind(this, [this] { click(*this); });
}

void UIMenuShortcut::Init(const UIMenuShortcutInitArgs& args) {
    _text->SetText(args.category.title);
    ThemedDecoration::Dress(Object(), args.category.id);
}

void UIMenuShortcut::SetActive(bool value) {
    _activeAnimator->SetValue(value);
}

} // namespace Ruridid
