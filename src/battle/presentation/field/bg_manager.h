#pragma once

#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace drevan {

class Camera;
class Mesh;

/// Loads and unloads the stage and the sky that 3D units stand in. A failed load counts as loaded: asking for the same
/// number again does nothing.
class BgManager {
public:
    enum class Error { None, SceneLoadFailure, BgRootNotFound, MeshTreeNotFound, BgIdOutOfRange, SkyboxIdOutOfRange };

    static constexpr const char* SkyBoxSphereName = "SkyboxSphere";
    static constexpr const char* HalfSphereName = "HalfSpherePrefab";

    /// The one in use, or null; the battle and the viewer assign it.
    static std::shared_ptr<BgManager>& instance();

    /// `meshTransform` places the floor that shadows fall on.
    explicit BgManager(Ref<SceneObject> meshTransform = nullptr) : _bgMeshTransform(meshTransform) {}

    /// Of the last load.
    Error error = Error::None;
    /// After a stage has loaded or failed, and for a sky number out of range.
    Callback<void()> OnLoad;

    /// The stage becomes the active scene. Both loads keep their archives open: release them right afterwards.
    Routine LoadBg(int bgId);
    Routine LoadSkybox(int skyBoxId);
    void UnloadBgAssetBundle() const;
    void UnloadSkyBoxAssetBundle() const;
    void UnloadBg();
    void UnloadSkybox();
    void UnloadAll();

    int bgId() const { return _bgId; }
    int skyboxId() const { return _skyboxId; }
    const std::string& bgSceneName() const { return _bgSceneName; }
    Ref<SceneObject> bgRoot() const { return _bgRoot; }
    Ref<SceneObject> bgMeshTransform() const { return _bgMeshTransform; }
    const std::shared_ptr<Mesh>& bgMeshTree() const { return _bgMeshTree; }
    bool isLoadBg() const { return _isLoadBg; }
    bool isEnable() const { return _isEnable; }
    /// Shows or hides the stage and the sky.
    void SetEnable(bool enable);

    /// Makes the camera clear to the fog's colour, or to the sky when there is no fog.
    static void SetSkybox(Camera& camera);
    /// Turns the sky between two sets of Euler angles, over and over.
    void SetRotateAnimation(Vec3 from, Vec3 to, float duration);

    static std::string GetBgAssetBundleName(int bgId);
    static std::string GetBgSceneName(int bgId);
    static std::string GetSkyBoxName(int skyBoxId);
    static std::string GetSkyBoxAssetBundleName(const std::string& skyBoxName);
    static std::string GetSkyBoxAssetBundleName(int skyBoxId);

private:
    void FinishLoad(Error result);

    int _bgId = -1;
    std::string _bgSceneName;
    Ref<SceneObject> _bgRoot;
    Ref<SceneObject> _skyboxObject;
    Ref<SceneObject> _bgMeshTransform;
    std::shared_ptr<Mesh> _bgMeshTree;
    bool _isLoadBg = false;
    bool _isEnable = true;
    int _skyboxId = -1;
    /// How often the shared sky archive was opened for this sky.
    int _skyBoxRefCount = 0;
};

} // namespace drevan
