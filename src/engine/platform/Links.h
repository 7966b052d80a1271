#pragma once

#include "engine/base/Event.h"

#include <string>

namespace Ruridid {

/// Links that leave the app for the browser, and links that lead into it.
class Links {
public:
    static Links& Current();

    /// Shows an http, https or mailto address in the user's own program for it. Any other address, an empty one
    /// included, gives a warning and false.
    bool Open(const std::string& url);
    /// An App that does not run in real time starts no program, and only raises this.
    Event<const std::string&> opened;

    /// The last link that the app was opened through; empty when there was none.
    const std::string& AbsoluteUrl() const { return _absoluteUrl; }
    /// Tells the app that it has been opened through a link.
    void Activate(const std::string& url);
    Event<const std::string&> deepLinkActivated;

private:
    std::string _absoluteUrl;
};

} // namespace Ruridid
