#pragma once

#include "battle/presentation/effects/ui_vfx_instance.h"

#include <map>

namespace drevan {

class Camera;
class ObjectTemplate;

/// Places the effects that are built in, and so can be shown before anything is downloaded: the one under a finger.
/// An unknown name creates nothing.
class UIVFXManager final : public Component {
public:
    struct BuildInResources {
        std::string name;
        std::shared_ptr<ObjectTemplate> _template;

        RECORD(BuildInResources);
    };

    void Initialize();
    /// Adds a downloadable template under its name.
    Routine LoadAsync(std::string effectName);

    Ref<LumoInstance> CreateEffect(const std::string& effectName, const Camera& camera, const UiRect& target,
                                   UIVFXLayer targetLayer, float size, bool isLoop);
    Ref<UIVFXInstanceLumo> CreateLumo(UIVFXLayer layer, const std::string& vbxName, Ref<SceneObject> parent,
                                      Vec3 localPosition, Quat localRotation, Vec3 localScale);
    Ref<UIVFXInstanceTemplate> CreateTemplate(const std::string& vbxName, Ref<SceneObject> parent, Vec3 localPosition,
                                              Quat localRotation, Vec3 localScale);

    /// Those that have not finished.
    std::vector<Ref<UIVFXInstanceBase>> instances;

private:
    COMPONENT(UIVFXManager, Component);
    void OnFrame() override;
    Ref<SceneObject> Find(const std::string& name) const;

    std::vector<BuildInResources> buildInResources;
    std::map<std::string, std::shared_ptr<ObjectTemplate>> templates;
    /// The scene change after which the built-in effects' pictures were last prepared.
    std::optional<int> _picturesPreparedFor;
};

} // namespace drevan
