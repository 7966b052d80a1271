/*
 * Fills a chapter's container from its installer's four tables, row by row, and stops with a
 * content error at the first row whose reference is empty.
 */
#include "story/engine/chapter/StoryChapterKit.h"

#include "core/animation/TriggerAnimator.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "story/engine/objects/StoryHero.h"
#include "story/engine/objects/StoryMenu.h"

namespace Ruridid::Story {
namespace {

// Checks the reference before it is dereferenced; the id and the installer serve only to name the
// row in the error.
template <class T>
T& Bound(const Ref<T>& target, const std::string& id, const Installer& installer) {
    if (!target)
        throw ContentError(Format("{0} binds nothing under '{1}'", installer.Object().Path(), id));
    return *target;
}

} // namespace

// Rows ahead of an empty one are already bound when the error is thrown.
void StoryChapterInstaller::InstallBindings(Container& container) {
    for (const StoryPhraseBinding& entry : _phrases)
        container.BindInstance(Bound(entry.phrase, entry.id, *this), entry.id);
    for (const StoryCloseViewObjectBinding& entry : _closeViewObjects)
        container.BindInstance(Bound(entry.object, entry.id, *this), entry.id);
    for (const StoryObjectBinding& entry : _objects)
        container.BindInstance(Bound(entry.object, entry.id, *this), entry.id);
    for (const StoryAnimatorBinding& entry : _animators)
        container.BindInstance(Bound(entry.animator, entry.id, *this), entry.id);
}

} // namespace Ruridid::Story
