#pragma once

#include "core/async/Promise.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Container.h"

namespace Ruridid {

class AudioClip;
class AudioConfig;
class BoolAnimator;
class IContentUnit;
class Text;
class TovuAudio;
class TriggerAnimator;

/// A label with the letter or syllable that the child is asked for. A tap says it again, unless it is being said.
class TaskView : public Component, public IPointerClickHandler {
public:
    /// Neither shows the label nor says anything.
    void SetTask(const IContentUnit& contentUnit);
    Promise<> ShowAnimation();
    void HideAnimation();
    /// Lets a line heard finish first: the game asks for the letter by itself.
    Promise<> SayTaskAsync();
    /// Starts over when called again.
    void SayTask();

    void OnPointerClick(const PointerEvent& event) override;

private:
    Promise<> PlayVoiceAsync();

    /// Optional.
    Ref<Text> _textMesh;
    Ref<BoolAnimator> _animator;
    Ref<TriggerAnimator> _clickAnimator;
    Ref<AudioConfig> _showSound;
    bool _interactive = true;
    std::shared_ptr<AudioClip> _contentAudio;
    Inject<TovuAudio> _tovuAudio;

    BOOST_DESCRIBE_CLASS(TaskView, (Component), (), (), (_textMesh, _animator, _clickAnimator, _showSound, _tovuAudio))
};

class TaskViewInstaller : public Installer {
    void InstallBindings(Container& container) override { container.BindInstance(*_taskView); }

    Ref<TaskView> _taskView;

    BOOST_DESCRIBE_CLASS(TaskViewInstaller, (Installer), (), (), (_taskView))
};

} // namespace Ruridid
