#pragma once

#include "data/content/Content.h"
#include "minigames/MinigameFixture.h"

#include <algorithm>

namespace Ruridid {

/// Enters a game about letters, keeps what it sends on its bus, and has a finger to play it with.
class LetterGameFixture : public MinigameFixture {
protected:
    struct Traffic {
        int rounds = 0, questions = 0, round = -1, mistakes = 0;
        /// For each success, whether it may be praised.
        std::vector<bool> praised;
        bool isOver = false;
    };

    LetterGameFixture() { World::Current().sceneLoaded += Bind(this, &LetterGameFixture::Listen); }

    static RunMinigameArgs FreePlay(int position) {
        ContentIndex index("game");
        index.MoveIndex(position);
        return {"game", "Game", "Letters", {}, index, MinigameMode::Minigame, MinigameContentMode::Letters};
    }

    /// In teaching order and lower case, without the letters that the game leaves out of free play.
    static std::vector<std::string> FreePlayLetters(const std::vector<std::string>& exceptions = {"Ъ"}) {
        std::vector<std::string> letters;
        for (const std::string& letter : Content::GetLettersOrder())
            if (std::ranges::find(exceptions, letter) == exceptions.end())
                letters.push_back(Utf8::ToLower(letter));
        return letters;
    }

    /// Presses at the first point of the world, and lets go at the last.
    void Swipe(const std::vector<Vec3>& way) {
        const auto onScreen = [](Vec3 point) { return View::Current().WorldToScreen(point); };
        Input::Current().PointerDown(0, onScreen(way.front()));
        for (const Vec3& point : way) {
            Input::Current().PointerMove(0, onScreen(point));
            app.Step(2);
        }
        app.Run(0.3f);
        Input::Current().PointerUp(0, onScreen(way.back()));
        app.Run(0.5f);
    }

    Traffic sent;

private:
    void Listen() {
        if (!World::Current().Find<MinigameScenario>())
            return;
        sent = {};
        spoken.clear();
        Bus().Subscribe<StartMinigameArgs>(Bind(this, [this](const StartMinigameArgs& event) {
            sent.rounds = event.roundsCount;
            sent.questions = event.questionsCount;
        }));
        Bus().Subscribe<StartRoundArgs>(Bind(this, [this](const StartRoundArgs& e) { sent.round = e.roundIndex; }));
        Bus().Subscribe<SuccessArgs>(
            Bind(this, [this](const SuccessArgs& event) { sent.praised.push_back(event.allowGratters); }));
        Bus().Subscribe<MistakeArgs>(Bind(this, [this] { ++sent.mistakes; }));
        Bus().Subscribe<CompleteMinigameArgs>(Bind(this, [this] { sent.isOver = true; }));
    }
};

} // namespace Ruridid
