/*
 * Ends the scenario at the first click on the finish button.
 */
#include "minigames/framework/placeholder/EmptyGameScenario.h"

#include "core/async/UiAwaiting.h"

namespace Ruridid {

Promise<> EmptyGameScenario::OnRunScenario() {
    co_await WaitClickAsync(_finishGame);
}

} // namespace Ruridid
