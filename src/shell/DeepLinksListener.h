#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Links.h"
#include "engine/scene/Component.h"

namespace Ruridid {

/// Logs the links that the app is opened through. They lead nowhere in it.
class DeepLinksListener : public Component {
    void OnCreate() override {
        Links& links = Links::Current();
        links.deepLinkActivated += Bind(this, &DeepLinksListener::ApplicationOnDeepLinkActivated);
        if (!links.AbsoluteUrl().empty())
            ApplicationOnDeepLinkActivated(links.AbsoluteUrl());
    }

    void ApplicationOnDeepLinkActivated(const std::string& url) {
        Log::Info("ApplicationOnDeepLinkActivated");
        Log::Info(url);
    }

    BOOST_DESCRIBE_CLASS(DeepLinksListener, (Component), (), (), ())
};

} // namespace Ruridid
