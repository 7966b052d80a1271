#pragma once

#include "play/driver/Player.h"

#include <set>

namespace Ruridid {
struct PlayingSound;
}

namespace Ruridid::Play {

/// Listens to the voices for as long as it lives, over every launch of the app: two heard at once for more than a
/// moment, and a line that the app stops before its end with no tap, press, drag or key of the child's just before.
class VoiceWitness : public Tracked {
public:
    explicit VoiceWitness(Player& player);
    ~VoiceWitness() override;

    /// Fails on two voices at once. Prints every cut line, and fails on them too for a careful child: the clumsy and
    /// the monkey tap everything, so their cuts may well be skips.
    void ExpectNoTalkingOver() const;
    /// Fails on two voices at once only, and prints every cut line.
    void ExpectNoTwoVoices() const;
    /// Prints the cut lines that have not been printed yet.
    void ReportCuts() const;

private:
    struct Cut {
        std::string line, scene, next;
        float position = 0, seconds = 0;
        bool printed = false;

        std::string Describe() const;
    };

    void Listen();
    void OnFrame();
    void OnStarted(const PlayingSound& sound);
    void OnStopped(const PlayingSound& sound);
    void Print(Cut& cut) const;

    Player& _player;
    std::string _scene;
    bool _switching = false, _switchedByChild = false;
    int _clashFrames = 0;
    std::set<std::string> _clashes;
    mutable std::vector<Cut> _cuts;
};

} // namespace Ruridid::Play
