/*
 * Enters the interaction kit's classes in a Registry, in batches of types passed as template
 * arguments. RegisterKit is the way in: it runs one helper for each of five areas, adds the
 * classes that belong to none of them, and ends with the developer scenes. The helpers share
 * nothing but the registry they are given. A new class needs both its header included here and a
 * place in one of the lists.
 */
#include "kit/Kit.h"

#include "kit/PressSound.h"
#include "kit/TapRelay.h"
#include "kit/demo/KitDemos.h"
#include "kit/dragdrop/DragDropReactions.h"
#include "kit/graph/TovuSplineGraph.h"
#include "kit/imageerase/ImageView.h"
#include "kit/learnwrite/WriteTarget.h"
#include "kit/learnwrite/WriteTargetPart.h"
#include "kit/motions/MotionResolver.h"
#include "kit/movers/LerpMoverService.h"
#include "kit/puzzle/Puzzle.h"
#include "kit/puzzle/PuzzleData.h"
#include "kit/puzzle/PuzzleExploder.h"
#include "kit/splines/SplineMeshes.h"
#include "shell/audio/TovuAudio.h"

namespace Ruridid {
namespace {

void RegisterDragDrop(Registry& registry) {
    registry.Add<DragDrop, DragDropLerpPosition, UIDragDropLerpPosition, DragDropLerpSnapPosition, DragDropLerpGroup>();
    registry.Add<DragDropReceiver, DragDropSnapReceiver, DragDropRaycastReceivers2d, DragDropColliderReceivers2d,
                 DragDropCorrectReceiver>();
    registry
        .Add<DragDropSnapToReceiver, DragDropLerpScale, DragDropTweens, DragDropOrder, DragDropSortingOrderOnReceiver,
             DragDropPositionOnApplyReceiver, DragDropPositionOnCancel, DragDropPositionOnCancelReceiver>();
}

// LerpMoverService is added here too, although its header lies with the movers.
void RegisterMotions(Registry& registry) {
    registry
        .Add<LerpMoverService, MotionEvents, MotionEventsProxy, MotionRaycaster, MotionEventTransform, MotionInstaller,
             MotionResolver, MotionResolverInstaller, PointerJointEvents, PointerJointsPoolProxy>();
}

// Covers the curves, the meshes built on them and the graph; the sliced and tiled spline meshes
// are in RegisterLearnWrite instead.
void RegisterSplines(Registry& registry) {
    registry.Add<TovuSpline, TovuSplinePath, TovuSplinesPoly, Tovu2SplineMesh, TovuConvexSpline2Mesh,
                 TovuConvexSpline2RingMesh, TovuGrid, TovuSplineGraph>();
}

// WriteTargetPresenter is not listed: the tracing demo gets it from a WriteTargetView, which is.
void RegisterLearnWrite(Registry& registry) {
    registry.Add<SplineSlicedMesh, SplineTiledMesh, SplineSlicedMeshAmount, SplineSlicedMeshChildAmountController>();
    registry.Add<SplineSlider, SplineSliderThumb, SplineSliderOneClick, SplineSliderThumbDirectionCorrection,
                 SplineSliderAutoComplete>();
    registry.Add<WriteTargetView, WriteTargetAnimator, WriteTargetName, WriteTargetPartView, WriteTargetPartAnimator,
                 SortGroupTrigger>();
}

void RegisterPuzzle(Registry& registry) {
    registry.Add<PuzzleView, PuzzleAnimator, PuzzlePartView, LetterPuzzleScenario>();
    registry.Add<PuzzleImmediateExploder, PuzzleAnimatorExploder, PuzzleExploderLayer, PuzzleExploderSlot,
                 PuzzleExploderAnimator, PuzzleExploderAnimatorAmount>();
    // These are the puzzle's configuration, data and import classes, kept apart from the views and
    // exploders above.
    registry.Add<PuzzleConfig, PuzzleData, PuzzlePartData, PuzzleImportDefaultNamingRules, PuzzleImportPipeline>();
}

} // namespace

void RegisterKit(Registry& registry) {
    RegisterDragDrop(registry);
    RegisterMotions(registry);
    RegisterSplines(registry);
    RegisterLearnWrite(registry);
    RegisterPuzzle(registry);
    registry.Add<ImageView, ImageAnimator, ImageText, ImageMeshView, ImageMeshAutoComplete>();
    // PointerHandler is added, but its base TapRelay is not.
    registry.Add<TextCharacterHighlight, TextSyllableHighlight, PressSound, PointerHandler>();
    // The labyrinth's classes are added in this call as well, so leaving it out would drop more
    // than the demos themselves.
    RegisterKitDemos(registry);
}

} // namespace Ruridid
