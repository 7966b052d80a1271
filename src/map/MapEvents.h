#pragma once

#include <string>

// What the parts of the map tell each other. All of these travel on the map's bus with the empty id.

namespace Ruridid {

/// The path that the menu shows has changed.
struct UINavigationBusEvent {
    std::string navigationPath;
};

/// Brackets the wait for the first-run questionnaire.
struct UIStartMenuBusEvent {
    bool isStarting = false;
};

/// Brackets the tutorials and the reward step of an arrival.
struct UITutorialBusEvent {
    bool isRunning = false;
};

struct UIBlackoutBusEvent {
    bool isVisible = false;
};

/// Brackets the opening of a reward.
struct UIDialogBusEvent {
    bool isRunning = false;
};

/// False while a full-screen view covers the menu.
struct MainUIVisibleBusEvent {
    bool visible = true;
};

/// Another lesson may have become the current one.
struct UIRefreshCurrentTrainer {};

/// The questionnaire has been answered again.
struct UIRefreshUserProfile {};

/// Some reward has changed its status.
struct RefreshUIRewardBusEvent {};

/// The lesson panel has begun to slide to another lesson.
struct UITrainerSwitchBusEvent {};

/// The selected lesson has just been finished.
struct UITrainerCompleteBusEvent {};

/// The selected lesson has just got its last star.
struct UITrainerRewardAllStars {};

struct UIClickLockedTrainerBusEvent {
    std::string trainerOrGameId;
};

struct OpenAudioBookBusEvent {
    std::string id;
};

struct CloseAudioBookBusEvent {};

} // namespace Ruridid
