#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorvex {

/// The names under which screens and dialogs register as open windows.
struct SceneData {
    static constexpr std::string_view BasicBasicQuestionString = "basicBasicQuestion";
    static constexpr std::string_view BasicBasicMoznostiSumarString = "basicBasicMoznostiSumar";
    static constexpr std::string_view SpecialMinihraSumarString = "specialMinihraSumar";
    static constexpr std::string_view ModalGenericOznamString = "modalGenericOznam";
    static constexpr std::string_view ModalYesNoOznamString = "modalYesNoOznam";
    static constexpr std::string_view ModalUserPlatbaOznamString = "modalUserPlatbaOznam";
    static constexpr std::string_view ModalUserPlatbaExtendedOznamString = "modalUserPlatbaExtendedOznam";
    static constexpr std::string_view AchievementyString = "achievementy";
    static constexpr std::string_view SpecialBasicQuestionString = "specialBasicQuestion";
    static constexpr std::string_view BonusString = "bonus";
    static constexpr std::string_view MenuString = "menu";
    static constexpr std::string_view NastaveniaString = "nastavenia";
    static constexpr std::string_view ObchodString = "obchod";
    static constexpr std::string_view PexesoQuestionString = "pexesoQuestion";
    static constexpr std::string_view SumarString = "sumar";
    static constexpr std::string_view TFQuestionString = "tfQuestion";
    static constexpr std::string_view TravelQuestionString = "travelQuestion";
    static constexpr std::string_view UniverzitaString = "univerzita";
};

/// The game's bookkeeping of scenes, of the loaded block and its pieces, and of the open windows.
class SceneManager : public Singleton<SceneManager> {
public:
    SceneManager();

    // Scenes. They load beside those already there, by routines that the caller starts.
    static std::string BlockSceneName(int block);
    bool SceneExists(const std::string& sceneName) const { return allSceneNames.contains(sceneName); }
    /// The highest block that the game has, from `block` downwards.
    std::optional<int> HighestBlockUpTo(int block) const;
    static Routine LoadSceneAsyncC(std::string sceneName, Action func);
    static Routine UnloadSceneAsyncC(std::string sceneName, Action func);
    static Routine UnloadUnusedAssets();

    // The loaded block, and the range in which the camera's centre may stand on it.
    int AktualnyTrojlevel() const { return aktualnyTrojlevel; }
    float LavyLimitTrojlevelu() const { return lavyLimitTrojlevelu; }
    void SetLavyLimitTrojlevelu(float x) { lavyLimitTrojlevelu = x; }
    float PravyLimitTrojlevelu() const { return pravyLimitTrojlevelu; }
    void SetPravyLimitTrojlevelu(float x) { pravyLimitTrojlevelu = x; }
    float ClampToLimits(float x) const;
    /// The block after or before the loaded one, when the game has it.
    std::optional<int> Neighbour(bool higher) const;
    /// Swaps the loaded block for the next or the previous one behind the loading overlay. At either end of the road
    /// it changes nothing.
    void SwitchToNeighbour(bool higher);
    /// Load a neighbouring block, put the camera at its near end and stop the loading overlay: the end of a switch.
    void NacitajVyssiTrojlevel();
    void NacitajNizsiTrojlevel();

    // The block's basic fields, which are named by their numbers.
    void PripojSaDoZoznamuBasicPoli(SceneObject& field);
    void OdpojSaZoZoznamuBasicPoli(const SceneObject& field);
    bool JeBasicPoleNacitane(int number) const { return nacitaneBasicPolia.contains(number); }
    /// Null for a field that is not loaded.
    SceneObject* ZiskajTransformBasicPola(int number) const;
    /// 0 while no field is loaded.
    int NajvyssieNacitaneBasicPole() const;
    int NajnizsieNacitaneBasicPole() const;

    // The block's pulley and its arrow to the next block; null between blocks.
    SceneObject* AktualnaKladka() const { return aktualnaKladka; }
    void PripojKladku(SceneObject& object) { aktualnaKladka = &object; }
    void OdpojKladku(const SceneObject& object);
    SceneObject* AktualnyPrechodDoDalsiehoLevelu() const { return aktualnyPrechodDoDalsiehoLevelu; }
    void PripojPrechodDoDalsiehoLevelu(SceneObject& object) { aktualnyPrechodDoDalsiehoLevelu = &object; }
    void OdpojPrechodDoDalsiehoLevelu(const SceneObject& object);

    // Open windows.
    void AddActiveWindow(std::string_view name);
    void RemoveActiveWindow(std::string_view name) { std::erase(activeWindows, name); }
    const std::vector<std::string>& ActiveWindows() const { return activeWindows; }
    bool AreAnyWindowsActive() const { return !activeWindows.empty(); }
    bool IsModalWindowShowing() const { return IsModalShowing(""); }
    bool IsGenericModalWindowShowing() const { return IsModalShowing("GENERIC"); }
    bool IsYesNoModalWindowShowing() const { return IsModalShowing("YESNO"); }
    bool IsUserPlatbaModalWindowShowing() const { return IsModalShowing("USERPLATBA"); }

private:
    void LoadBlock(std::optional<int> block, const float& cameraX);
    static Routine StopLoadingOncePrepared();
    bool IsModalShowing(std::string_view upperCaseKind) const;

    std::set<std::string> allSceneNames;
    std::map<int, SceneObject*> nacitaneBasicPolia;
    int aktualnyTrojlevel = 0;
    float pravyLimitTrojlevelu = 0;
    float lavyLimitTrojlevelu = 0;
    std::vector<std::string> activeWindows;
    SceneObject* aktualnaKladka = nullptr;
    SceneObject* aktualnyPrechodDoDalsiehoLevelu = nullptr;
    Subscription sceneLoads;
};

/// Runs the routines that must outlast the block they unload.
class SceneManagerGO : public Component, public ComponentSingleton<SceneManagerGO> {
public:
    static SceneManager& Manager() { return SceneManager::Instance(); }
};

} // namespace quorvex
