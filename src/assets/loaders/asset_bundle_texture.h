#pragma once

#include "engine/scene/component.h"

namespace drevan {

class RawImage;
class Texture;

/// Shows the picture of an archive, named as the archive's last element, on a raw image that is hidden until it comes.
class AssetBundleTexture : public Component {
public:
    /// A `Text` picture's archive lies in the language's folder.
    NESTED_ENUM(Type, Normal, Text);

    /// Starts the load afresh.
    void Init();
    /// Loads another picture, unless it is the present one.
    void ChangeAssetBundleName(std::string name);
    /// Sets the name and nothing else.
    void SetAssetBundleName(std::string name) { m_AssetBundleName = std::move(name); }
    bool CheckAssetBundleName(const std::string& name) const { return m_AssetBundleName == name; }
    std::string GetAssetBundleName() const;
    bool IsType(Type type) const { return m_Type == type; }
    /// Whether the manifest is there, which a load waits for.
    static bool IsReady();

    Ref<RawImage> GetImage() const;
    void SetVisible(bool visible);
    /// Also gives the image the picture's size.
    void SetTexture(std::shared_ptr<Texture> texture);
    void Unload();

private:
    COMPONENT(AssetBundleTexture, Component);
    void OnCreate() override { Init(); }
    void OnFrame() override { _loader.Poll(); }
    void OnDestroy() override;
    Routine LoadAssetBundle();
    RawImage& image();

    Type m_Type = Type::Normal;
    bool m_AutoRelease = true;
    std::string m_AssetBundleName;
    Ref<RawImage> m_RawImage;
    Routine _loader;
};

} // namespace drevan
