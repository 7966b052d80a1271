/*
 * Feeds wanted positions to a lerp entry, which moves the item a little on each update. The entry
 * is made on first use, and the virtual MakeClient decides what it moves.
 */
#include "kit/dragdrop/DragDropPosition.h"

#include "engine/scene/App.h"

namespace Ruridid {

void DragDropGlide::OnEnable() {
    // Named with its class to bypass the override in DragDropLerpSnapPosition, which would blend
    // the current position towards the snap point.
    DragDropGlide::SetPosition(Entry().GetClient().GetLerpPosition());
}

void DragDropGlide::OnUpdate() {
    Entry().Update(Time::Delta());
}

LerpEntry<Vec3>& DragDropGlide::Entry() const {
    return _entry ? *_entry : _entry.emplace(MakeClient(), _lerpConfig);
}

std::shared_ptr<ILerpClient<Vec3>> DragDropGlide::MakeClient() const {
    return std::make_shared<LerpClientTransform>(Object());
}

std::shared_ptr<ILerpClient<Vec3>> UIDragDropLerpPosition::MakeClient() const {
    return std::make_shared<LerpClientRectTransform>(Object());
}

void DragDropLerpSnapPosition::OnEnable() {
    DragDropGlide::OnEnable();
    // Read after the base has set the glide's target to the item's present place.
    _target = GetPosition();
}

void DragDropLerpSnapPosition::SetTarget(Vec3 value) {
    _target = value;
    // With level 0.25, a wanted x of 10 and a snap at 20 give 12.5. `_target` keeps the 10, so
    // SetSnap can blend afresh or, without a snap, go back to it.
    DragDropGlide::SetPosition(_snap ? Lerp(value, _snap->Position(), _snapLevel) : value);
}

void DragDropLerpSnapPosition::SetSnap(Ref<SceneObject> snap) {
    _snap = snap;
    SetTarget(_target);
}

void DragDropLerpGroup::Switch(bool enabled) {
    // Other kinds of DragDropGlide do not derive from DragDropLerpPosition and are left alone.
    for (auto* child : Object().FindAllInChildren<DragDropLerpPosition>())
        child->SetEnabled(enabled);
}

} // namespace Ruridid
