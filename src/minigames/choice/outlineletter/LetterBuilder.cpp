/*
 * Paints a letter in one colour scheme by matching the names of its child objects: sprites get the
 * thumb picture, meshes the material for their role.
 */
#include "minigames/choice/outlineletter/LetterBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace Ruridid::Minigames::OutlineLetter {

std::shared_ptr<Material> LetterBuilderArgs::CopyOf(const std::shared_ptr<Material>& material) {
    return material ? std::make_shared<Material>(*material) : nullptr;
}

void LetterBuilder::Build(const LetterBuilderArgs* args) {
    if (!args)
        return;
    // A thumb is switched off until its stroke's turn.
    for (Sprite* sprite : Object().FindAllInChildren<Sprite>(Inactive::Include))
        if (sprite->Object().Name() == _thumb)
            sprite->image = args->Thumb();

    for (MeshRenderer* mesh : Object().FindAllInChildren<MeshRenderer>()) {
        const std::string& name = mesh->Object().Name();
        // Each call returns a new copy, so no two strokes share a material and a change to one
        // leaves the others alone. A material missing from the scheme comes back as null.
        if (name == _progress)
            mesh->material = args->Progress();
        else if (name == _back)
            mesh->material = args->Back();
        else if (name == _outline)
            mesh->material = args->Outline();
    }
}

} // namespace Ruridid::Minigames::OutlineLetter
