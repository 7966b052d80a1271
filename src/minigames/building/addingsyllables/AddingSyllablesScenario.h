#pragma once

#include "data/queries/ContentList.h"
#include "minigames/framework/rounds/MinigameContentScenario.h"

namespace Ruridid {
class AssetBundleConfig;
class AudioClip;
class MotionResolver;
class TaskSpeaker;
struct MotionResolverJointEventArgs;
} // namespace Ruridid

namespace Ruridid::Minigames::AddingSyllables {

class ChooseSyllableScenario;
class HouseController;
class HouseControllerFactory;
class SyllablesHistoryController;
class VehiclesController;
class VehiclesControllerFactory;

/// The templates of one run: where it is, its vehicles and its house.
struct AddingSyllablesFactoryConfig {
    std::string locationPrefab, vehiclePrefab, housesPrefab;
};

/// One place to play in, with its vehicles and the houses that may stand there.
struct AddingSyllablesLocationPrefabs {
    std::string _locationPrefab;
    std::string _vehiclePrefab;
    std::vector<std::string> _housePrefabs;

    /// With a house chosen at random.
    AddingSyllablesFactoryConfig CreateConfig() const;
};
BOOST_DESCRIBE_STRUCT(AddingSyllablesLocationPrefabs, (), (_locationPrefab, _vehiclePrefab, _housePrefabs))

/// Chooses a run's place at random.
class AddingSyllablesFactoriesConfigurator : public Component {
public:
    AddingSyllablesFactoryConfig CreateConfig() const;

private:
    std::vector<AddingSyllablesLocationPrefabs> _locations;

    BOOST_DESCRIBE_CLASS(AddingSyllablesFactoriesConfigurator, (Component), (), (), (_locations))
};

/// Copies the location of that name under its root.
class LocationsFactory : public Component {
public:
    SceneObject& Instantiate(const std::string& assetName);

private:
    std::vector<Ref<SceneObject>> _prototypes;
    Ref<SceneObject> _root;

    BOOST_DESCRIBE_CLASS(LocationsFactory, (Component), (), (), (_prototypes, _root))
};

/// The child joins syllables from their halves by pushing two vehicles together, and a house grows a storey for each.
/// Then three times the child picks which of the built syllables was heard.
class AddingSyllablesScenario : public MinigameContentScenario<GameContentList> {
public:
    /// For tests: the syllables of the run.
    const std::vector<Syllable*>& GetSyllables() const { return _syllables; }
    /// The heard syllables of the last stage, and the answers of each.
    static std::vector<std::vector<Syllable*>> BuildStage2(std::vector<Syllable*> syllables, int choicersCount);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Promise<> OnLoad() override;
    Promise<> OnRunScenario() override;
    void TovuResolverOnJointCreate(MotionResolver& resolver, const MotionResolverJointEventArgs& e);
    void SetDragging(bool value);

    Ref<AddingSyllablesFactoriesConfigurator> _factoriesConfigurator;
    Ref<LocationsFactory> _locationFactory;
    Ref<HouseControllerFactory> _houseControllerFactory;
    Ref<VehiclesControllerFactory> _vehiclesFactory;
    Ref<AssetBundleConfig> _assetBundleConfig;
    Ref<SyllablesHistoryController> _historyController;
    Ref<TaskSpeaker> _taskSpeaker;
    std::shared_ptr<AudioClip> _finishAudio, _danceAudio;
    Ref<ChooseSyllableScenario> _chooseSyllableScenario;
    float _waitForStage2 = 2;
    Ref<MotionResolver> _tovuResolver;

    Ref<HouseController> _houseController;
    Ref<VehiclesController> _vehiclesController;
    std::vector<Syllable*> _syllables;

    BOOST_DESCRIBE_CLASS(AddingSyllablesScenario, (MinigameContentScenario), (), (),
                         (_factoriesConfigurator, _locationFactory, _houseControllerFactory, _vehiclesFactory,
                          _assetBundleConfig, _historyController, _taskSpeaker, _finishAudio, _danceAudio,
                          _chooseSyllableScenario, _waitForStage2, _tovuResolver))
};

} // namespace Ruridid::Minigames::AddingSyllables
