/*
 * Hands web and mail addresses to the system and announces links in both directions through
 * events.
 */
#include "engine/platform/Links.h"

#include "engine/base/Log.h"
#include "engine/scene/App.h"

#include <SDL.h>

namespace Ruridid {

Links& Links::Current() {
    return App::Current().Get<Links>();
}

bool Links::Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Cannot open \"{0}\": it is not a web or mail address", url);
        return false;
    }
    // Without real time the launch is skipped, yet the event and the result are those of a
    // success.
    if (App::Current().Options().realTime && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
        return false;
    }
    opened(url);
    return true;
}

void Links::Activate(const std::string& url) {
    // Stored first, so that handlers of the event already find it in AbsoluteUrl.
    _absoluteUrl = url;
    deepLinkActivated(url);
}

} // namespace Ruridid
