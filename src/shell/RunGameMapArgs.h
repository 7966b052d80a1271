#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Ruridid {

/// Describes an arrival on the game map: which menu to open and which game has just been played.
class RunGameMapArgs {
public:
    RunGameMapArgs() = default;
    RunGameMapArgs(std::string navigationPath, std::string gameId, bool allowPromo = false)
        : _gameId(std::move(gameId)), _navigationPath(std::move(navigationPath)), _allowPromo(allowPromo) {}

    /// The game just played; empty when the map is reached from anything else.
    const std::string& GetGameId() const { return _gameId; }
    /// Menu state names joined by "/", outermost first. Empty leaves the menu as the scene has it.
    const std::string& GetNavigationPath() const { return _navigationPath; }
    void SetNavigationPath(std::string navigationPath) { _navigationPath = std::move(navigationPath); }
    /// Whether this visit may force the cross-promotion.
    bool AllowPromo() const { return _allowPromo; }
    /// A map tutorial to run whatever its stored state. Only a configuration can set it.
    const std::string& GetForceTutorial() const { return _forceTutorial; }
    /// Whether the first-run questionnaire runs although the profile is complete. Only a configuration can set it.
    bool ForceUserProfile() const { return _forceUserProfile; }

private:
    std::string _gameId;
    std::string _navigationPath;
    bool _allowPromo = false;
    std::string _forceTutorial;
    bool _forceUserProfile = false;

    BOOST_DESCRIBE_CLASS(RunGameMapArgs, (), (), (),
                         (_gameId, _navigationPath, _allowPromo, _forceTutorial, _forceUserProfile))
};

} // namespace Ruridid
